// Time scale rules, sessions and the level timer.
#include <gtest/gtest.h>

#include "GameControllerTestSupport.h"
#include "engine/app/Input.h"

namespace Nivra::testing {
namespace {

using In = GameController::TimeScaleInputs;

// Only the drawing switch differs from the defaults of the inputs. The table relies on those
// defaults: unchanged they mean that nobody is drawing and that the scale is 1.
In Base() {
    In in;
    in.reduceTimeWhenDrawing = true;
    return in;
}

TEST(GameControllerTimeScale, RulesTable) {
    struct Case {
        const char* what;
        In in;
        std::optional<float> scale;
    };
    std::vector<Case> cases;
    // Each case starts from a new Base(), so a change made for one row cannot leak into the next.
    // The auto parameter takes each lambda as it is.
    auto add = [&](const char* what, auto change, std::optional<float> scale) {
        In in = Base();
        change(in);
        cases.push_back({what, in, scale});
    };
    // An empty result means that the engine's scale is left alone, which differs from setting it
    // to 1. The pointer is held in both rows so that the drawing rule would win if it were tested
    // first.
    add("no ad service: untouched", [](In& i) { i.adServiceExists = false; i.pointerHeld = true; }, std::nullopt);
    add("during an ad: untouched", [](In& i) { i.inAd = true; i.pointerHeld = true; }, std::nullopt);
    add("not drawing: normal", [](In&) {}, 1.0f);
    add("normal follows CurrentTimeScale", [](In& i) { i.currentTimeScale = 0.3f; }, 0.3f);
    add("drawing", [](In& i) { i.pointerHeld = true; }, 0.8f);
    add("drawing in boost", [](In& i) { i.pointerHeld = true; i.inBoost = true; }, 0.9f);
    add("drawing without the switch", [](In& i) { i.pointerHeld = true; i.reduceTimeWhenDrawing = false; }, 1.0f);
    add("drawing past the end line", [](In& i) { i.pointerHeld = true; i.endReached = true; }, 1.0f);
    add("drawing under the tutorial clip", [](In& i) { i.pointerHeld = true; i.tutoVideoShowing = true; }, 1.0f);
    add("tutorial level outside zones, drawing", [](In& i) { i.pointerHeld = true; i.tutoLevel = true; }, 1.0f);
    // In a zone the roles are reversed: waiting is slowed to 0.1 and drawing speeds the game up to
    // 0.8, whereas outside a zone drawing slows it down. With the switch off, drawing changes
    // nothing and 0.1 remains.
    add("tutorial zone, not drawing", [](In& i) { i.tutoLevel = true; i.inTutoZone = true; }, 0.1f);
    add("tutorial zone, drawing", [](In& i) { i.tutoLevel = true; i.inTutoZone = true; i.pointerHeld = true; }, 0.8f);
    add("tutorial zone, drawing in boost",
        [](In& i) { i.tutoLevel = true; i.inTutoZone = true; i.pointerHeld = true; i.inBoost = true; }, 0.9f);
    add("tutorial zone, switch off",
        [](In& i) { i.tutoLevel = true; i.inTutoZone = true; i.pointerHeld = true; i.reduceTimeWhenDrawing = false; },
        0.1f);
    for (const Case& c : cases) {
        std::optional<float> got = GameController::ComputeTimeScale(c.in);
        // This has to stop the test on a mismatch, because the comparison below dereferences the
        // expected value once there is a result.
        ASSERT_EQ(got.has_value(), c.scale.has_value()) << c.what;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.scale) << c.what;
        }
    }
}

class GameControllerMainLoopTest : public GameRunTest {};

TEST_F(GameControllerMainLoopTest, TheLoopSetsTheTimeScaleWhileTheFingerIsDown) {
    GameController& game = StartedGame();
    game.ReduceTimeWhenDrawing = true;
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    game.StartLevel(false);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    engine::ScriptedInput hold;
    const int now = engine::Input::frameNumber();
    // The finger is down from the next frame until the fourth. Two frames later the slow scale
    // applies; after four more, six in all, the release has passed and the scale is back at 1.
    hold.Press(now + 1, {300, 900}).Release(now + 4);
    engine::Input::SetScript(std::move(hold));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
    Frames(4);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameControllerMainLoopTest, NothingRunsBeforeALevelPlays) {
    GameController& game = StartedGame();
    // 0.5 is a value that the loop would replace by 1 if it got as far as setting the scale, so
    // finding it unchanged shows that it did not.
    engine::Time::SetTimeScale(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "no level playing: the loop stops before the time scale";
    EXPECT_FALSE(game.EndReached);
}

TEST_F(GameControllerMainLoopTest, SessionsAreCountedAndQuitWritesTheSave) {
    GameController& game = StartedGame();
    (void)game;
    bool started = false;
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        started |= r.name == "Session:0:Started" && r.value.has_value();
    EXPECT_TRUE(started);
    // The start screen may have written the new daily reward cycle already; the session is counted at quit.
    EXPECT_EQ(dir.Read("save.json").find("\"SessionNumber\":1"), std::string::npos);
    // Stopping the engine is the quit under test. The same directory stays in use, which lets the
    // second start below read the number written here.
    StopEngine();
    ASSERT_TRUE(dir.Has("save.json")) << "quit writes the save";
    EXPECT_NE(dir.Read("save.json").find("\"SessionNumber\":1"), std::string::npos);
    bool played = false;
    for (const AnalyticsRecord& r : GameAnalytics::Recorded()) played |= r.name == "Session:0:Played";
    EXPECT_TRUE(played);

    // The records outlive the engine, so they are emptied to make sure that Session:1 can only
    // come from the second start.
    GameAnalytics::ClearRecorded();
    engine::DebugConsole::Main().Clear();
    StartedGame();
    bool second = false;
    for (const AnalyticsRecord& r : GameAnalytics::Recorded()) second |= r.name == "Session:1:Started";
    EXPECT_TRUE(second);
}

TEST_F(GameControllerMainLoopTest, LevelTimerRunsFromStartAndAPauseVoidsIt) {
    GameController& game = StartedGame();
    EXPECT_EQ(game.StopLevelTimer().Ticks(), 0) << "no segment before a level";
    engine::DateTime start = engine::DateTime(2026, 3, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    {
        ClockGuard clock(start, engine::TimeSpan::FromHours(1));
        game.StartLevel(false);
        // Moving the fixed clock replaces waiting: the segment is the difference of two clock
        // readings, exactly 42 seconds apart.
        engine::WallClock::SetFixedForTests(start.AddSeconds(42), engine::TimeSpan::FromHours(1));
        EXPECT_NEAR(game.StopLevelTimer().TotalSeconds(), 42, 1e-6);
        EXPECT_NEAR(game.StopLevelTimer().TotalSeconds(), 42, 1e-6) << "reading does not end the segment";
        // A pause discards the 42 seconds instead of holding them, and resuming opens no new
        // segment, so a paused level reports zero and not a time that is too short.
        engine_->SetPaused(true);
        EXPECT_EQ(game.StopLevelTimer().Ticks(), 0);
        engine_->SetPaused(false);
        EXPECT_EQ(game.StopLevelTimer().Ticks(), 0) << "no restart until the next level start";
    }
}

}  // namespace
}  // namespace Nivra::testing
