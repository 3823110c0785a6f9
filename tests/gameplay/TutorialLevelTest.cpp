// The tutorial level of a fresh save in the shipped scene: its zones, the
// clip pop-up, strokes drawn through the pointer, the respawn, the events.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VideoPlayer.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/TutoZone.h"
#include "gameplay/WorldBuilder.h"
#include "services/GameAnalytics.h"
#include "ui/tutorial/TutoHand.h"
#include "ui/tutorial/TutoPopUp.h"
#include "ui/tutorial/TutorialManager.h"

using namespace Nivra;

namespace {

// Plays the tutorial through real frames and reads the outcome from the controller, the save, the
// time scale, the hand, the guide lines and the recorded events. Pointer input is a script keyed
// by frame number: a helper projects world points to the screen, installs the script, then runs
// enough frames to use it up. The steps depend on each other, so a test starts the level, waits
// for a zone, closes its clip and only then draws.
engine::Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

class TutorialLevelTest : public Nivra::testing::GameRunTest {
protected:
    // Dereferences the instance unchecked, so this and the helpers built on it need a scene that
    // already holds a manager.
    TutorialManager& Manager() { return *TutorialManager::Instance(); }
    TutoPopUp& PopUp() { return *Manager().TutoPopUp.Get(); }
    // `at` throws for an index past the end, and a negative `i` turns into a huge one and throws
    // too.
    TutoZone* Zone(int i) { return Manager().TutoZones.at(static_cast<size_t>(i)).Get(); }

    // Uses EXPECT rather than ASSERT because a function that returns a value can't contain a fatal
    // gtest assertion.
    GameController& FreshTutorial() {
        GameController& game = StartedGame();
        EXPECT_EQ(Save().LevelIdx, 0) << "a fresh save plays the tutorial level";
        EXPECT_TRUE(game.IsTutoLevel());
        game.StartLevel(false);
        Frames(1);
        return game;
    }
    // Runs until the rider enters zone `i` and its clip shows.
    void EnterZone(GameController& game, int i) {
        // Waits for both conditions, since CloseClip needs the pop-up open and not just the zone
        // entered. A timeout ends this helper but not the calling test.
        ASSERT_TRUE(FramesUntil([&] { return game.CurrentTutoZone.Get() == Zone(i) && PopUp().IsActive; }, 3000))
            << "zone " << i << " not entered";
    }
    // Press and release fall on the next two frames, and a third frame runs after them so the
    // release is handled before the caller looks.
    void TapAt(engine::Vector2 p) {
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        tap.Press(now + 1, p).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
        Frames(3);
    }
    // Waits for the button first, because a tap during the lock after a failed step is ignored.
    void CloseClip() {
        ASSERT_TRUE(FramesUntil([&] { return PopUp().ButtonAvailable(); }, 600));
        // The button's position goes in as screen coordinates, without the camera projection that
        // world points need.
        const engine::Vector3 at = PopUp().Button->transform()->position();
        TapAt({at.x, at.y});
        ASSERT_FALSE(PopUp().IsActive);
    }
    // A stroke through the pointer from `a` to `b`, half a unit a frame.
    void Stroke(engine::Vector3 a, engine::Vector3 b) {
        engine::ScriptedInput s;
        const int now = engine::Input::frameNumber();
        // The added one keeps the count above zero, so the division below holds even when `a`
        // equals `b`. A stroke of 11 units gives 22 + 1 = 23 steps.
        const int steps = static_cast<int>((b - a).Magnitude() / 0.5f) + 1;
        s.Press(now + 1, ScreenOf(a));
        // The last step has a Lerp factor of 1, so the pointer rests on `b` for a frame before the
        // release.
        for (int i = 1; i <= steps; ++i)
            s.Move(now + 1 + i, ScreenOf(engine::Vector3::Lerp(a, b, static_cast<float>(i) / steps)));
        s.Release(now + steps + 2);
        engine::Input::SetScript(std::move(s));
        // The release comes at frame now + steps + 2, which leaves two more frames for the game to
        // judge the stroke.
        Frames(steps + 4);
    }
    // Handles of destroyed ramps give null and are skipped, so a removed ramp lowers the count
    // even while its entry is still listed.
    static int LiveRamps(GameController& game) {
        int n = 0;
        for (const auto& r : game.Drawing()._ramps) n += r.Get() != nullptr;
        return n;
    }
    // Draws straight from the first point of the guide line to the last, ignoring points between
    // them.
    void Trace(TutoZone* zone) { Stroke(zone->_rampLinePoints.front(), zone->_rampLinePoints.back()); }
};

TEST_F(TutorialLevelTest, StrokesOffTheLineAreRemovedAndTracingItTeachesBothStepsToTheEnd) {
    GameController& game = FreshTutorial();
    // Listening starts before zone 0 is entered, so its enter event is caught, while the clear
    // below drops records made by starting the level.
    Nivra::testing::AppEventRecorder apps;
    GameAnalytics::ClearRecorded();
    ASSERT_EQ(Manager().TutoZones.size(), 2u);
    EXPECT_EQ(Manager().CurrentTutoZone(), nullptr) << "no zone entered yet";
    EXPECT_FALSE(Manager().TutoFinished);
    EXPECT_TRUE(Zone(1)->LastTuto);
    EXPECT_FALSE(Zone(0)->LastTuto);

    EnterZone(game, 0);
    EXPECT_EQ(PopUp().Player->clipName(), Zone(0)->Clip);
    EXPECT_TRUE(PopUp().Player->isPlaying());
    // The slowdown lasts beyond the clip: the same scale is expected again after the wrong stroke
    // and ends only with an accepted one.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), game.TutoTimeScale);
    CloseClip();
    EXPECT_TRUE(TutoHand::Instance()->HandShown());
    EXPECT_TRUE(Zone(0)->LineRenderer->enabled());
    EXPECT_EQ(Zone(0)->LineRenderer->positionCount(), 2);

    // Flat, well below the line's rise: removed, the step still waits.
    const engine::Vector3 p0 = Zone(0)->_rampLinePoints.front();
    // Counted before the stroke, so ramps that already exist don't matter to the comparison.
    const int before = LiveRamps(game);
    Stroke(p0, p0 + engine::Vector3(11, 0, 0));
    Frames(1);
    EXPECT_EQ(LiveRamps(game), before) << "the wrong stroke stays";
    EXPECT_EQ(game.CurrentTutoZone.Get(), Zone(0));
    // The controller and the drawing each keep their own reference to the zone. A rejected stroke
    // must leave both set, and an accepted one must clear both.
    EXPECT_TRUE(game.Drawing().CurrentTutoZone.has_value());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), game.TutoTimeScale);

    Trace(Zone(0));
    EXPECT_EQ(game.CurrentTutoZone.Get(), nullptr);
    EXPECT_FALSE(game.Drawing().CurrentTutoZone.has_value());
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TutoHand::Instance()->HandShown());
    EXPECT_FALSE(Zone(0)->LineRenderer->enabled());

    // The accepted stroke only frees the rider; the zone is validated later, once the rider has
    // got past it.
    ASSERT_TRUE(FramesUntil([&] { return Zone(0)->_validated; }, 1200)) << "the rider never got past the first step";
    EnterZone(game, 1);
    CloseClip();
    Trace(Zone(1));
    ASSERT_TRUE(FramesUntil([&] { return Save().LevelIdx == 1; }, 2400)) << "the tutorial level was not completed";
    EXPECT_TRUE(Manager().TutoFinished);
    EXPECT_EQ(apps.Count("tutoFailed"), 0);

    // The events, in order.
    std::vector<std::string> tuto;
    for (const auto& e : apps.events)
        if (e.name == "tutoEnter" || e.name == "tutoPassed") tuto.push_back(e.name + ":" + e.dimensions.at("TutoIndex"));
    // The last zone gives no passed event, so the list ends with its entry.
    EXPECT_EQ(tuto, (std::vector<std::string>{"tutoEnter:0", "tutoPassed:0", "tutoEnter:1"}));
    std::vector<std::string> design;
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        if (r.kind == AnalyticsRecord::Kind::Design && r.name.rfind("Tutorial:", 0) == 0) design.push_back(r.name);
    // These names run one below the zone index: entering zone 0 gives Tutorial:-1:Started, and
    // entering zone 1 gives Tutorial:0:Completed, then Tutorial:0:Started.
    EXPECT_EQ(design, (std::vector<std::string>{"Tutorial:-1:Started", "Tutorial:0:Completed", "Tutorial:0:Started"}));
}

TEST_F(TutorialLevelTest, ADeathRespawnsBeforeTheStepWhichThenLocksItsClipForOneLength) {
    GameController& game = FreshTutorial();
    EnterZone(game, 0);
    CloseClip();
    // Created after the first entry, so only the death and the second entry are recorded.
    Nivra::testing::AppEventRecorder apps;
    GameAnalytics::ClearRecorded();
    const engine::DateTime tutoStart = Save().CurrentTutoStart;
    // Spikes under the rider while it waits at the step.
    auto* go = engine::GameObject::Create("Spikes");
    // A box of size 3 centred one unit above the rider reaches from 0.5 below its position to 2.5
    // above.
    go->transform()->SetPosition(game.playerReference->transform()->position() + engine::Vector3(0, 1, 0));
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({3, 3});
    box->SetIsTrigger(true);
    go->AddComponent<LethalObstacle>()->GPEName = "Spikes";
    ASSERT_TRUE(FramesUntil([&] { return apps.Count("tutoFailed") > 0; }, 60));
    // Removed so that the respawned rider can walk back to the step without dying again.
    engine::Object::Destroy(go);
    EXPECT_EQ(apps.Last("tutoFailed")->dimensions.at("TutoIndex"), "0");
    EXPECT_TRUE(game.IsLevelPlaying);
    EXPECT_EQ(game.PreviousTutoZone.Get(), nullptr);
    EXPECT_FALSE(Zone(0)->_triggered);
    const engine::Vector3 at = game.playerReference->transform()->position();
    EXPECT_NEAR(at.x, Zone(0)->transform()->position().x - LethalObstacle::kTutoRespawnBack, 0.6f);

    // Walking back in: the failed event instead of the completion, the start kept.
    EnterZone(game, 0);
    std::vector<std::string> design;
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        if (r.name.rfind("Tutorial:", 0) == 0) design.push_back(r.name);
    EXPECT_EQ(design, (std::vector<std::string>{"Tutorial:-1:Failed", "Tutorial:-1:Started"}));
    EXPECT_TRUE(Save().CurrentTutoStart == tutoStart);
    EXPECT_EQ(apps.Count("tutoPassed"), 0);

    // Locked for the clip's length in real time; a tap meanwhile does nothing.
    ASSERT_FALSE(PopUp().ButtonAvailable());
    EXPECT_EQ(PopUp().Button->GetComponent<engine::ui::Image>()->color(), PopUp().InactiveColor);
    const engine::Vector3 button = PopUp().Button->transform()->position();
    TapAt({button.x, button.y});
    EXPECT_TRUE(PopUp().IsActive);
    const double length = PopUp().Player->length();
    ASSERT_GT(length, 0.5);
    // Unscaled time is used because the game is slowed here. The clock starts after the tap's
    // three frames, which the tolerance of 0.2 seconds absorbs.
    const float started = engine::Time::unscaledTime();
    ASSERT_TRUE(FramesUntil([&] { return PopUp().ButtonAvailable(); }, 600));
    EXPECT_NEAR(engine::Time::unscaledTime() - started, length, 0.2);
    CloseClip();
    EXPECT_TRUE(TutoHand::Instance()->HandShown());
}

TEST_F(TutorialLevelTest, ANewObstacleShowsItsClipOnceWithTheGameAlmostStoppedThenNormalSpeed) {
    GameController& game = StartedGame();
    int level = -1;
    std::string clip;
    // Setting the save level refreshes the flag, and the loop stops at the first hit, so the save
    // is left on the level to be started.
    for (int l = 1; l < 40 && level < 0; ++l) {
        game.SetSaveLevel(l);
        if (game.NewGpeTuto) {
            level = l;
            clip = WorldBuilder::Instance()->NewGpeTutoClip;
        }
    }
    ASSERT_GT(level, 0) << "no level of the first forty meets a new obstacle";
    // Capturing begins before the level starts, so a clip shown at once is counted too.
    engine::LogCapture log;
    game.StartLevel(false);
    ASSERT_TRUE(FramesUntil([&] { return PopUp().IsActive; }, 120));
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, GameController::kTutoClipTimeScale);
    EXPECT_TRUE(game.IsTutoVideoShowing);
    EXPECT_EQ(PopUp().Player->clipName(), clip);
    const long frame = PopUp().Player->frame();
    Frames(20);
    EXPECT_NE(PopUp().Player->frame(), frame) << "the clip plays while the game is slowed";
    CloseClip();
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1);
    EXPECT_FALSE(game.IsTutoVideoShowing);
    // Gives the clip time to come back, so that the count of one below means something.
    Frames(120);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(PopUp().IsActive);
    int shown = 0;
    for (const engine::LogLine& line : log.Lines()) shown += line.text == "Show video";
    EXPECT_EQ(shown, 1);
}

}  // namespace
