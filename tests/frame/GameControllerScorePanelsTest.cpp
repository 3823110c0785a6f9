// The score staircase in the shipped scene: the pool and its scrolling, the
// values, flags and chests of the stages, the landing of a finish on the panel
// its score names, the landing wave, and the save after a landing.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Ending.h"
#include "gameplay/EndingPanelsManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra {
namespace {

using testing::GameRunTest;
using M = EndingPanelsManager;

// Checks the staircase of panels behind the finish line in the running game scene, from its layout
// to the coins a landing credits. The tests reach it through the world builder's ending, while the
// panels themselves sit in a static pool of 25 entries that outlives any one ending. The layout
// tests set the camera height and re-lay the pool by hand. The landing tests start a level, put
// the player before the line and step frames until the level stops playing. A game has to be
// started before any helper here is used, since they all look up live singletons.
class GameControllerScorePanelsTest : public GameRunTest {
protected:
    static Ending* CurrentEnding() {
        engine::GameObject* go = WorldBuilder::Instance() ? WorldBuilder::Instance()->Ending.Get() : nullptr;
        return go ? go->GetComponent<Ending>() : nullptr;
    }
    static M* Stairs() {
        Ending* e = CurrentEnding();
        return e ? e->EndingPanelsManager.Get() : nullptr;
    }
    static void CameraAt(float y) {
        engine::Transform* t = CameraRig::Instance()->transform();
        const engine::Vector3 p = t->position();
        t->SetPosition({p.x, y, p.z});
    }
    // A started level `level` with the player just before the line and a short run (no dial).
    GameController& AtTheLine(int level) {
        // The order matters: the save's level is set before the level is generated and started,
        // and the finish later moves that same index on by one. The teleport comes last because it
        // needs the generated end and a level already running.
        GameController& game = StartedGame();
        Save().LevelIdx = level;
        game.GenerateNextLevel(level);
        game.StartLevel(false);
        game.playerReference->IceBucket->Init(0);
        game.TeleportPlayerToEnd(20, 20, 0.5f, false);
        return game;
    }
};

TEST_F(GameControllerScorePanelsTest, TheEndingHoldsTheStaircaseAndItsOrigin) {
    StartedGame();
    Frames(2);
    Ending* e = CurrentEnding();
    ASSERT_NE(e, nullptr) << "the end gate is an ending";
    ASSERT_TRUE(e->RampOrigin);
    EXPECT_EQ(e->RampOrigin->name(), "RampOrigin");
    M* stairs = Stairs();
    ASSERT_NE(stairs, nullptr);
    // Fatal on purpose: the loop below indexes the pool up to 24, so a shorter pool has to end the
    // test here.
    ASSERT_EQ(M::panels.size(), 25u);
    std::set<const EndingPanel*> distinct;
    for (int i = 0; i < M::NB_PANELS; ++i) {
        EndingPanel* p = M::panels[static_cast<size_t>(i)].Get();
        ASSERT_NE(p, nullptr);
        distinct.insert(p);
        EXPECT_EQ(p->transform()->parent(), stairs->transform());
        EXPECT_EQ(p->Value(), 10 * i + 10);
        const engine::Vector3 lp = p->transform()->localPosition();
        // Both axes grow by the same step, so the stairs climb at 45 degrees. Stage 3, for
        // example, sits at x = 41.45 + 31.8195 = 73.2695 and y = 4.75 + 31.8195 = 36.5695,
        // relative to the staircase.
        EXPECT_NEAR(lp.x, 41.45f + 10.6065f * i, 1e-3f);
        EXPECT_NEAR(lp.y, 4.75f + 10.6065f * i, 1e-3f);
        EXPECT_EQ(p->Number->text, std::to_string(10 * i + 10));
    }
    // Counting distinct pointers shows that no panel fills two slots of the pool.
    EXPECT_EQ(distinct.size(), 25u);
}

TEST_F(GameControllerScorePanelsTest, FlagsAndChestsFollowTheValue) {
    StartedGame();
    Frames(2);
    struct Row {
        int stage, value;
        bool flag, chest;
    };
    // Flag and chest are decided separately: 10 has neither, 20 and 40 only a flag, 50 only a
    // chest, 60 and 100 both.
    const Row rows[] = {{0, 10, false, false}, {1, 20, true, false}, {3, 40, true, false},
                        {4, 50, false, true},  {5, 60, true, true},  {9, 100, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EndingPanel* p = Stairs()->GetPanel(r.stage);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Value(), r.value);
        EXPECT_EQ(p->Flag->gameObject()->activeSelf(), r.flag);
        if (r.flag) EXPECT_EQ(p->Flag->Label->text, std::to_string(r.value));
        EXPECT_EQ(p->ChestHolder->gameObject()->activeSelf(), r.chest);
        if (r.chest) {
            Chest* chest = p->ChestHolder->Chest.Get();
            EXPECT_EQ(chest->Step, std::min(100, r.value));
            EXPECT_TRUE(chest->CurrentGem.has_value());
            // The chest sits on the panel's top, the character's spots before it.
            const engine::Vector3 top = p->transform()->position() + engine::Vector3(0, 10.6065f / 2, 0);
            // A panel's position is its centre, so half a step (5.30325) above it is the surface
            // the chest stands on.
            EXPECT_NEAR(chest->transform()->position().y, top.y, 1e-3f);
            EXPECT_LT(p->ChestHolder->PlayerTpSpot->position().x, p->ChestHolder->PlayerHopSpot->position().x);
            EXPECT_LT(p->ChestHolder->ChestOpenerPos->position().x, chest->transform()->position().x);
        }
    }
}

TEST_F(GameControllerScorePanelsTest, ThePoolScrollsWithTheCamera) {
    StartedGame();
    Frames(2);
    M* stairs = Stairs();
    ASSERT_NE(stairs, nullptr);
    struct Row {
        float cameraY;
        int offset, first, last;  // values of pool entries 0 and 24
    };
    // The offset is the number of whole steps the camera is above 150, and never below 0. At 150 +
    // 31.8195 + 0.01 it is 3, so entry 0 shows 10 * 3 + 10 = 40 and entry 24 shows 280. The extra
    // 0.01 keeps float rounding from dropping the camera under the boundary. The rows share one
    // staircase, each starting from the offset the row before left, so their order makes the
    // climbs, the step back and the jumps.
    const Row rows[] = {
        {149.9f, 0, 10, 250},
        {150 + 10.6065f + 0.01f, 1, 20, 260},  // stage 0 re-laid at the top
        {150 + 3 * 10.6065f + 0.01f, 3, 40, 280},
        {150 + 1 * 10.6065f + 0.01f, 1, 20, 260},  // back down
        {150 + 40 * 10.6065f + 0.01f, 40, 410, 650},  // a jump of 39 stages: laid out at once
        {0, 0, 10, 250},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cameraY);
        CameraAt(r.cameraY);
        // Called directly, with no frame in between, so nothing else can move the camera before
        // the checks.
        stairs->UpdateDisplay();
        EXPECT_EQ(stairs->Offset(), r.offset);
        EXPECT_EQ(stairs->OldOffset(), r.offset);
        EXPECT_EQ(M::panels.front()->Value(), r.first);
        EXPECT_EQ(M::panels.back()->Value(), r.last);
        std::set<const EndingPanel*> distinct;
        for (size_t i = 0; i < M::panels.size(); ++i) {
            distinct.insert(M::panels[i].Get());
            // Entries stay sorted by stage after every scroll: entry i shows stage offset + i,
            // whichever panel object was moved there.
            EXPECT_EQ(M::panels[i]->Value(), 10 * (r.offset + static_cast<int>(i)) + 10) << i;
        }
        EXPECT_EQ(distinct.size(), 25u);
        // In view: the stage's own panel; outside: the middle one, never none.
        EXPECT_EQ(stairs->GetPanel(r.offset + 5)->Value(), 10 * (r.offset + 5) + 10);
        // One past the last stage in view. With offset 3 the pool covers stages 3 to 27, so asking
        // for 28 gives entry 12, which then shows stage 15 and the value 160. A caller that needs
        // the exact stage has to compare the value.
        EXPECT_EQ(stairs->GetPanel(r.offset + 25), M::panels[12].Get());
        EXPECT_EQ(stairs->GetPanel(-1), M::panels[12].Get());
    }
}

TEST_F(GameControllerScorePanelsTest, ANewLevelKeepsThePoolAndReLaysIt) {
    GameController& game = StartedGame();
    Frames(2);
    std::set<const EndingPanel*> before;
    // The raw addresses are kept only for comparison and are not dereferenced, so they would do no
    // harm if a panel had died.
    for (auto& h : M::panels) before.insert(h.Get());
    Save().LevelIdx = 5;
    game.GenerateNextLevel(5);  // cleans the world: the pool is released, not destroyed
    Frames(3);
    ASSERT_EQ(M::panels.size(), 25u);
    for (auto& h : M::panels) {
        ASSERT_TRUE(h) << "no panel died with the old ending";
        EXPECT_TRUE(before.count(h.Get()));
        EXPECT_EQ(h->transform()->parent(), Stairs()->transform()) << "adopted by the new ending";
    }
    // The console's level change lays the staircase out again at once.
    engine::DebugConsole::Main().Execute("SetSaveLevel 7");
    // No frame has run since the command, so the new layout must already be in place when it
    // returns.
    EXPECT_EQ(Stairs()->OldOffset(), 0);
    EXPECT_EQ(M::panels.front()->transform()->parent(), Stairs()->transform());
}

TEST_F(GameControllerScorePanelsTest, WaveShapeIsClampedByLandingHeight) {
    struct Row {
        float y, size, height, contrast, radius;
    };
    // The rows fit a size of y / 100 capped at 1, from which the rest follows: height 8 * size
    // held within 2 to 6, contrast 0.4 * size and radius 0.8 * size, both at least 0.2. For y = 75
    // that gives 0.75, 6, 0.3 and 0.6.
    const Row rows[] = {
        {10, 0.1f, 2, 0.2f, 0.2f}, {0, 0, 2, 0.2f, 0.2f},       {50, 0.5f, 4, 0.2f, 0.4f},
        {75, 0.75f, 6, 0.3f, 0.6f}, {100, 1, 6, 0.4f, 0.8f},    {400, 1, 6, 0.4f, 0.8f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        const GameController::WaveShape w = GameController::WaveShapeFor(r.y);
        EXPECT_NEAR(w.burstSize, r.size, 1e-5f);
        EXPECT_NEAR(w.height, r.height, 1e-5f);
        EXPECT_NEAR(w.contrast, r.contrast, 1e-5f);
        EXPECT_NEAR(w.radius, r.radius, 1e-5f);
    }
}

TEST_F(GameControllerScorePanelsTest, TheWavePlaysFromTheLandingPointAndResets) {
    GameController& game = StartedGame();
    game.StartWave({12, 100, 0});
    const engine::Vector4 impact = engine::Shader::GetGlobalVector("_ImpactPoint");
    EXPECT_FLOAT_EQ(impact.x, 12);
    EXPECT_FLOAT_EQ(impact.y, 100);
    // The intensity falls again after its peak, so the highest value over the frames is kept
    // instead of one sample.
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, engine::Shader::GetGlobalFloat("_WaveIntensity"));
    }
    EXPECT_NEAR(peak, 6, 0.05f) << "the wave rises to its height within 3 % of its time";
    EXPECT_LT(engine::Shader::GetGlobalFloat("_WavePhase"), 2);
    EXPECT_GT(engine::Shader::GetGlobalFloat("_WaveRadius"), 0);
    // Long enough for the wave to run out. The intensity is then 0, but the other values rest at
    // their end points, such as the radius of 0.8 that belongs to a landing height of 100.
    Frames(60 * 6);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_WaveIntensity"), 0, 1e-3f);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_WavePhase"), -30, 1e-3f);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_WaveRadius"), 0.8f, 1e-3f);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_WaveFrequency"), 150, 1e-3f);
    // Only the reset clears what a finished wave leaves in the global shader values.
    game.ResetWave();
    for (const char* name : {"_WaveIntensity", "_WavePhase", "_WaveRadius", "_WaveContrast"})
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(name), 0) << name;
}

TEST_F(GameControllerScorePanelsTest, AFinishLandsOnThePanelItsScoreNames) {
    for (int level : {1, 10, 40}) {
        SCOPED_TRACE(level);
        GameController& game = AtTheLine(level);
        // Read anew in each pass: the data folder is the same for all three levels, so the balance
        // need not start at zero.
        const int coins = Save().CurrencyAmount;
        ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 30));
        Ending* e = CurrentEnding();
        ASSERT_NE(e, nullptr);
        const engine::Vector3 at = game.playerReference->transform()->position();
        // The stage is worked out from the landing position alone, independently of the game's
        // score. A landing 35 units past the origin gives 35 / 10.6065 = 3.3, so stage 3 and a
        // score of 40.
        const int stage = static_cast<int>(std::floor((at.x - e->RampOrigin->position().x) / 10.6065f));
        EXPECT_GE(stage, 0);
        EndingPanel* panel = Stairs()->GetPanel(stage);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(game.LastScore, static_cast<float>(panel->Value()));
        EXPECT_EQ(panel->Value(), 10 * stage + 10);
        // Landed on it: over its top, at its height.
        const engine::Vector3 p = panel->transform()->position();
        // Half a panel's width to either side of its centre, with 0.5 to spare for a landing on
        // the edge.
        EXPECT_LE(std::fabs(at.x - p.x), 10.6065f / 2 + 0.5f);
        EXPECT_NEAR(at.y, p.y + 10.6065f / 2, 3.0f);
        EXPECT_EQ(Save().LevelIdx, level + 1);
        EXPECT_EQ(Save().CurrencyAmount, coins + panel->Value()) << "the panel's coins";
        EXPECT_NE(dir.Read("save.json").find("\"CurrencyAmount\":" + std::to_string(Save().CurrencyAmount)),
                  std::string::npos)
            << "written before any animation";
        EXPECT_GT(engine::Shader::GetGlobalFloat("_WaveRadius"), 0) << "the wave plays";
        // The next pass builds a new engine, which would otherwise be constructed while this one
        // is still alive.
        StopEngine();
    }
}

TEST_F(GameControllerScorePanelsTest, AChestPanelSendsTheCharacterToOpenIt) {
    GameController& game = AtTheLine(3);
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 30));
    // As if that landing had been on stage 6 (value 70, a chest).
    game.IsLevelPlaying = true;
    // This is stage 6 itself only while the pool's offset is 6 or less; beyond that GetPanel would
    // return the middle panel and the 70 coins below would not match.
    EndingPanel* panel = Stairs()->GetPanel(6);
    ASSERT_TRUE(panel->ChestHolder->gameObject()->activeSelf());
    Chest* chest = panel->ChestHolder->Chest.Get();
    // Taken after the real landing, so the coins that one credited are not counted again.
    const int coins = Save().CurrencyAmount;
    game.OnPlayerEnteredScorePanel(panel);
    EXPECT_EQ(Save().CurrencyAmount, coins + 70);
    EXPECT_NE(dir.Read("save.json").find("\"CurrencyAmount\":" + std::to_string(coins + 70)), std::string::npos)
        << "saved before the hop and the chest";
    EXPECT_FALSE(chest->IsOpen());
    // The first call has used up the landing, so repeating it for the same panel must leave the
    // balance alone.
    game.OnPlayerEnteredScorePanel(panel);
    EXPECT_EQ(Save().CurrencyAmount, coins + 70) << "a second landing credits nothing";
    if (game.playerReference->VisualRoot) EXPECT_TRUE(game.playerReference->VisualRoot->activeSelf()) << "shown for the hop";
    ASSERT_TRUE(FramesUntil([&] { return chest->IsOpen(); }, 60 * 5)) << "hop, walk to the chest, unlock, open";
    const engine::Vector3 at = game.playerReference->transform()->position();
    EXPECT_NEAR(at.x, panel->ChestHolder->ChestOpenerPos->position().x, 0.05f);
    EXPECT_TRUE(chest->DiamondRoot->activeSelf());
    // The camera is aimed at the fixed hop spot, not at the character, who walks on to the chest.
    EXPECT_EQ(CameraRig::Instance()->Target.Get(), panel->ChestHolder->PlayerHopSpot.Get());
    EXPECT_EQ(CameraRig::Instance()->state(), CamState::CollectingChest);
}

TEST_F(GameControllerScorePanelsTest, TheStaircaseAfterALandingInPictures) {
    // Screen and backend get the same size and are ready before the game starts, so the scene is
    // built for the picture's shape.
    engine::Screen::SetSize(540, 960);
    engine::BackendOptions o;
    o.headless = true;
    o.width = 540;
    o.height = 960;
    ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
    GameController& game = AtTheLine(10);
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 30));
    Frames(20);
    const std::filesystem::path out = std::filesystem::path(dir.path()) / "panels.png";
    engine::RenderSystem::Main().RenderFrame();
    EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(out.string()));
    // The screenshot lives in the temporary folder; setting this variable to an existing folder
    // keeps a copy. Without overwrite_existing a second run would throw on the file already there.
    if (const char* keep = std::getenv("SORVELO_KEEP_SHOTS"))
        std::filesystem::copy_file(out, std::filesystem::path(keep) / "panels.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // The engine goes first, while the backend is still open. TearDown stops it again, which does
    // nothing once it is gone.
    StopEngine();
    engine::RenderSystem::Main().Close();
    engine::RenderSettings::Reset();
    engine::Screen::ResetForTests();
}

}  // namespace
}  // namespace Nivra
