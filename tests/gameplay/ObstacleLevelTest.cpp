// The moving obstacles in the shipped game: a late level holds every kind,
// they move, a failed level built again restarts the ones it keeps, and a
// picture sequence shows each kind moving (SORVELO_KEEP_TEST_FILES=1 keeps
// the pictures and prints where).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/CameraRig.h"
#include "gameplay/InversionSpikeChunk.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/PassThroughChunk.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampSkin.h"
#include "gameplay/UpDownFloorChunk.h"

using namespace Nivra;

namespace {

// Level 40 by its seed holds no inversion cell; 47 holds every kind.
constexpr int kLateLevel = 47;

// The live obstacles of the level now built (templates sit under an inactive root).
struct Obstacles {
    // These raw pointers own nothing and go stale once the level they were found in is replaced,
    // so Find has to run again after a new level is built.
    std::vector<MovingSpikeBall*> movingBalls, staticBalls;
    std::vector<BalancingBoulder*> boulders, spikes;
    std::vector<InversionSpikeChunk*> inversions;
    std::vector<UpDownFloorChunk*> upDowns;
    std::vector<PassThroughChunk*> passes;

    static Obstacles Find() {
        Obstacles o;
        // A ball with either axis flag set counts as moving, so static means that both flags are
        // false. Both sorts share one class and one search.
        for (auto* b : engine::GameObject::FindObjectsOfType<MovingSpikeBall>())
            (b->MovingHorizontaly || b->MovingVerticaly ? o.movingBalls : o.staticBalls).push_back(b);
        // The boulder that a ramp can stop and the spiked weight that breaks ramps are the same
        // class too; CanNivra alone decides the list.
        for (auto* p : engine::GameObject::FindObjectsOfType<BalancingBoulder>())
            (p->CanNivra ? o.boulders : o.spikes).push_back(p);
        o.inversions = engine::GameObject::FindObjectsOfType<InversionSpikeChunk>();
        o.upDowns = engine::GameObject::FindObjectsOfType<UpDownFloorChunk>();
        o.passes = engine::GameObject::FindObjectsOfType<PassThroughChunk>();
        return o;
    }
    std::string Counts() const {
        return "moving balls " + std::to_string(movingBalls.size()) + ", static balls " +
               std::to_string(staticBalls.size()) + ", boulders " + std::to_string(boulders.size()) + ", spikes " +
               std::to_string(spikes.size()) + ", inversions " + std::to_string(inversions.size()) + ", up-downs " +
               std::to_string(upDowns.size()) + ", pass-throughs " + std::to_string(passes.size());
    }
    // Both tests assert this before they call front() on the lists, which is undefined on an empty
    // vector. Counts() then tells which kind was lacking.
    bool Complete() const {
        return !movingBalls.empty() && !staticBalls.empty() && !boulders.empty() && !spikes.empty() &&
               !inversions.empty() && !upDowns.empty() && !passes.empty();
    }
};

class ObstacleLevelTest : public Nivra::testing::GameRunTest {
protected:
    // A breakable ramp segment passing one unit under `p`.
    static Ramp* RampThrough(engine::Vector3 p) {
        // The ends are set before Init. For p = (10, 5, 0) the segment runs from (8, 4, 0) to (12,
        // 4, 0).
        auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Ramp>();
        ramp->StartPos = p + engine::Vector3(-2, -1, 0);
        ramp->EndPos = p + engine::Vector3(2, -1, 0);
        ramp->Init(RampSkin::MakeDefault(), 0, false, false, false, false, false);
        return ramp;
    }
};

TEST_F(ObstacleLevelTest, SameLevelBuiltAgainRestartsItsObstaclesAndANewLevelStartsFresh) {
    GameController& game = StartedGame();
    game.SetSaveLevel(kLateLevel);
    Frames(2);
    Obstacles o = Obstacles::Find();
    ASSERT_TRUE(o.Complete()) << o.Counts();

    MovingSpikeBall* ball = o.movingBalls.front();
    BalancingBoulder* boulder = o.boulders.front();
    PassThroughChunk* pass = o.passes.front();
    UpDownFloorChunk* floor = o.upDowns.front();
    const engine::Vector3 ballAt = ball->transform()->position();
    const float floorY = floor->transform()->position().y;
    const float swing = boulder->Angle();
    // 30 frames are half a second, as 105 frames are 1.75 s. A ball doing 1 unit per second covers
    // 0.5 units on a straight stretch, above the 0.3 asked for below.
    Frames(30);
    EXPECT_GT((ball->transform()->position() - ballAt).Magnitude(), 0.3f);
    EXPECT_NE(floor->transform()->position().y, floorY);
    EXPECT_NE(boulder->Angle(), swing);

    // Ramps drawn into a ball and into a spiked pendulum's weight: the ball
    // stops and ices, the ramp at the pendulum breaks.
    BalancingBoulder* breaker = o.spikes.front();
    Ramp* atBall = RampThrough(ball->transform()->position());
    // The weight hangs away from the pendulum's own position, so the ramp is aimed at
    // SphereOrigin.
    Ramp* atWeight = RampThrough(breaker->SphereOrigin->position());
    Frames(2);
    EXPECT_TRUE(ball->IsNivra());
    EXPECT_TRUE(atWeight->Destroyed);
    EXPECT_FALSE(atBall->Destroyed);
    const engine::Vector3 icedAt = ball->transform()->position();
    Frames(30);
    EXPECT_LT((ball->transform()->position() - icedAt).Magnitude(), 1e-4f) << "an iced ball stays";

    // Play, hold the boulder, go through the ghost run, then fail.
    game.StartLevel(false);
    Frames(2);
    // The tween is paused directly, without a ramp, so IsPlaying() after the rebuild can be true
    // only if something restarted it.
    boulder->_movingTween.Pause();
    pass->Activate();
    Frames(20);
    // These two asserts fix the state before the failure. Without them the checks for false after
    // the rebuild would also pass on a ball that was never iced or a run that never appeared.
    ASSERT_TRUE(ball->IsNivra());
    ASSERT_TRUE(pass->Appeared);
    game.LevelFailed();
    Frames(2);
    // A raw pointer cannot tell that its object is gone, while a handle tests false then. They are
    // taken before the rebuild, while the three objects surely exist.
    engine::Handle<MovingSpikeBall> ballH(ball);
    engine::Handle<BalancingBoulder> boulderH(boulder);
    engine::Handle<PassThroughChunk> passH(pass);

    game.GenerateNextLevel(kLateLevel);  // what the end screen does after a failure
    Frames(2);
    // This has to be an ASSERT: the lines below go on using the raw pointers, which are valid only
    // if the rebuild kept the objects.
    ASSERT_TRUE(ballH && boulderH && passH) << "the replay keeps the cells and the obstacles";
    EXPECT_FALSE(ball->IsNivra());
    EXPECT_TRUE(ball->_movingTween.IsPlaying());
    EXPECT_TRUE(boulder->_movingTween.IsPlaying());
    EXPECT_FALSE(pass->Appeared);
    EXPECT_TRUE(pass->TransparentBloc->activeSelf());
    EXPECT_FALSE(pass->OpaqueBloc->activeSelf());
    // Activating one cell can turn a whole run solid, so every cell found is checked and not just
    // the one activated.
    for (auto* p : o.passes) EXPECT_FALSE(p->Appeared);
    const engine::Vector3 resumedAt = ball->transform()->position();
    // Ten frames are a sixth of a second, about 0.17 units of travel against the limit of 0.05.
    Frames(10);
    EXPECT_GT((ball->transform()->position() - resumedAt).Magnitude(), 0.05f) << "the ramp still there stops it no more";
    EXPECT_FALSE(ball->IsNivra());

    // A new level: new obstacles, started on their own.
    game.SetSaveLevel(kLateLevel + 1);
    Frames(3);
    EXPECT_FALSE(ballH) << "the old level's obstacles are gone";
    // From here on the pointers in `o` must not be followed. Level 48 is not asked to hold every
    // kind, so the loops below take whatever it has.
    Obstacles fresh = Obstacles::Find();
    for (auto* b : fresh.movingBalls) {
        EXPECT_FALSE(b->IsNivra());
        EXPECT_TRUE(b->_movingTween.IsActive());
    }
    for (auto* p : fresh.boulders) EXPECT_TRUE(p->_movingTween.IsPlaying());
}

// --- pictures -----------------------------------------------------------------------

class ObstacleLevelPicturesTest : public Nivra::testing::GameRunTest {
protected:
    static constexpr int kW = 360, kH = 640;

    void SetUp() override {
        GameRunTest::SetUp();
        // The process id keeps runs at the same time out of each other's folder.
        out_ = std::filesystem::temp_directory_path() / ("sorvelo-obstacles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        GameRunTest::TearDown();
        engine::RenderSystem::Main().Close();
        engine::Screen::ResetForTests();
        // With an error_code, remove_all reports a failed clean-up through `ec` instead of
        // throwing out of TearDown.
        std::error_code ec;
        if (std::getenv("SORVELO_KEEP_TEST_FILES")) std::printf("kept %s\n", out_.c_str());
        else std::filesystem::remove_all(out_, ec);
    }

    // Share of sampled pixels that differ between two pictures.
    static float Difference(const std::string& a, const std::string& b) {
        // A picture that cannot be loaded leaves the share at 0, which reads as no motion and so
        // fails the check for a moving kind.
        SDL_Surface* sa = IMG_Load(a.c_str());
        SDL_Surface* sb = IMG_Load(b.c_str());
        float share = 0;
        if (sa && sb) {
            // Converting both to RGBA32 fixes four bytes per pixel in the order red, green, blue,
            // alpha, which the pointer arithmetic below relies on.
            SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
            int differ = 0, seen = 0;
            // Every third pixel of every third row is read: a 360 by 640 picture gives 120 * 214 =
            // 25680 samples. The bounds of both pictures are tested, so different sizes compare
            // only their common part.
            for (int y = 0; y < ca->h && y < cb->h; y += 3)
                for (int x = 0; x < ca->w && x < cb->w; x += 3) {
                    // Rows are stepped by pitch because a surface may pad its rows beyond w * 4
                    // bytes.
                    const auto* pa = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch + x * 4;
                    const auto* pb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch + x * 4;
                    // The sum is taken before the comparison, so a pixel adds 1 or 0. Channel
                    // differences of 10, 8 and 6 make 24 and do not count; 25 would. Alpha is
                    // ignored.
                    differ += std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 24;
                    ++seen;
                }
            share = seen ? static_cast<float>(differ) / static_cast<float>(seen) : 0;
            SDL_FreeSurface(ca);
            SDL_FreeSurface(cb);
        }
        if (sa) SDL_FreeSurface(sa);
        if (sb) SDL_FreeSurface(sb);
        return share;
    }

    std::filesystem::path out_;
};

TEST_F(ObstacleLevelPicturesTest, EveryKindMovesInALateLevel) {
    engine::BackendOptions o;
    o.headless = true;
    o.width = kW;
    o.height = kH;
    // The backend is opened before the game starts, and nothing below makes sense without it,
    // hence the ASSERT.
    ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
    GameController& game = StartedGame();
    game.SetSaveLevel(kLateLevel);
    Frames(2);
    const Obstacles found = Obstacles::Find();
    ASSERT_TRUE(found.Complete()) << found.Counts();
    // The camera is ours for the pictures.
    if (CameraRig* rig = CameraRig::Instance()) rig->SetEnabled(false);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    // With no rotation the camera looks along +z, so a negative z in SetPosition below puts it in
    // front of the subject.
    cam->transform()->SetRotation(engine::Quaternion::identity());

    struct Shot {
        std::string name;
        engine::Component* subject;
        engine::Vector3 look;  // from the subject's position
        float distance;
    };
    const std::vector<Shot> shots = {
        {"moving_ball", found.movingBalls.front(), {0, 0, 0}, 38},
        {"static_ball", found.staticBalls.front(), {0, 0, 0}, 30},
        {"boulder", found.boulders.front(), {0, -6, 0}, 40},
        {"spikes_pendulum", found.spikes.front(), {0, -6, 0}, 40},
        {"inversion", found.inversions.front(), {0, 0, 0}, 30},
        {"up_down", found.upDowns.front(), {0, 0, 0}, 38},
        {"pass_through", found.passes.front(), {0, 0, 0}, 55},
    };
    for (const Shot& shot : shots) {
        const engine::Vector3 at = shot.subject->transform()->position() + shot.look;
        // The camera is placed once per shot and then left alone, so a difference between pictures
        // does not come from the camera following its subject.
        cam->transform()->SetPosition({at.x, at.y, -shot.distance});
        std::vector<std::string> files;
        float moved = 0;
        // The four pictures span 3 * 1.75 = 5.25 s, longer than the 5 s between two flips of an
        // inversion cell.
        for (int i = 0; i < 4; ++i) {
            // The cells are activated after picture 0, so that one shows the ghosts and picture 1
            // the solid blocks.
            if (i == 1 && shot.name == "pass_through")
                for (auto* p : found.passes) p->Activate();
            Frames(i == 0 ? 1 : 105);  // 1.75 s of game time between pictures: a flip at least
            files.push_back((out_ / (shot.name + "_" + std::to_string(i) + ".png")).string());
            ASSERT_TRUE(engine::RenderSystem::Main().SaveScreenshot(files.back()));
            // The largest change between neighbouring pictures counts, so one pair that differs is
            // enough. At 25680 samples, 0.002 means at least 52 changed ones.
            if (i > 0) moved = std::max(moved, Difference(files[i - 1], files[i]));
        }
        // A static ball does not move: its pictures only show what it looks like.
        if (shot.name != "static_ball") EXPECT_GT(moved, 0.002f) << shot.name << " moves (" << files[0] << ")";
    }
}

}  // namespace
