/*
 * Checks the per-frame answers of Input, fed by a prepared ScriptedInput or by direct Feed calls,
 * along with Screen sizes and key names. Changes wait until BeginFrame, which fixes the answers
 * for that frame. Small helpers turn those answers into one letter per frame, so a whole run
 * compares as a string such as "--DHHU--". The rule behind many cases is that a press and its
 * release never share a frame: the release waits for the next one. Input and Screen keep static
 * state, so tests reset it around their work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/app/KeyCode.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptedInput.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// One frame of pointer answers, written "D" (down), "H" (held), "U" (up), "-".
std::string PointerState() {
    // An edge must agree with the held state: down implies held, up implies not held. A
    // contradiction gives "?", which no expected string contains, so the comparison fails.
    if (Input::GetMouseButtonDown(0)) return Input::GetMouseButton(0) ? "D" : "?";
    if (Input::GetMouseButtonUp(0)) return Input::GetMouseButton(0) ? "?" : "U";
    return Input::GetMouseButton(0) ? "H" : "-";
}

// Applies the same consistency check to one key, so several keys can be followed side by side over
// the same frames.
std::string KeyState(KeyCode key) {
    if (Input::GetKeyDown(key)) return Input::GetKey(key) ? "D" : "?";
    if (Input::GetKeyUp(key)) return Input::GetKey(key) ? "?" : "U";
    return Input::GetKey(key) ? "H" : "-";
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // TopLeftCoordinatesFlip changes the size and does not put it back, so the default is
        // restored before each test of this fixture.
        Screen::ResetForTests();
    }
    void TearDown() override { Input::Reset(); }

    // Runs frames 0..count-1 and records the pointer answers of each.
    static std::string RunFrames(int count) {
        std::string states;
        for (int f = 0; f < count; ++f) {
            // Must come before the read, since this call applies the steps due at frame f.
            Input::BeginFrame(f);
            states += PointerState();
        }
        return states;
    }
};

}  // namespace

TEST_F(InputTest, ScriptedPressHoldRelease) {
    // Frames 0 and 1 are idle, 2 is the press, 3 and 4 are held, 5 is the release, and the last
    // two are idle again.
    Input::SetScript(ScriptedInput().Press(2, {10, 20}).Release(5));
    EXPECT_EQ(RunFrames(8), "--DHHU--");
}

struct ScriptCase {
    // Used as the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as gtest requires.
    const char* name;
    ScriptedInput script;
    const char* frames;  // pointer answers for frames 0..n-1
};

class ScriptedInputTable : public ::testing::TestWithParam<ScriptCase> {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(ScriptedInputTable, FramesReadAsWritten) {
    const ScriptCase& c = GetParam();
    Input::SetScript(c.script);
    std::string states;
    // The expected text also sets how many frames run: "-DHHHHU-" has eight letters and runs
    // frames 0 to 7.
    for (int f = 0; f < static_cast<int>(std::string(c.frames).size()); ++f) {
        Input::BeginFrame(f);
        states += PointerState();
    }
    EXPECT_EQ(states, c.frames);
}

// A drag presses by itself at its first frame and stays down after its last: Drag(1, 4) with
// Release(6) is still held at frame 5. A release is delayed only if its press is new in that same
// frame, so Release(2) after a drag begun at 0 takes effect at 2. A release without a press gives
// no up edge at all.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptedInputTable,
    ::testing::Values(
        ScriptCase{"PressAtZero", ScriptedInput().Press(0, {}).Release(1), "DU--"},
        ScriptCase{"Tap", ScriptedInput().Tap(1, {5, 5}), "-DU-"},
        // Down and up in the same frame: never lost, the release waits a frame.
        ScriptCase{"SameFrame", ScriptedInput().Press(1, {}).Release(1), "-DU-"},
        ScriptCase{"TwoTaps", ScriptedInput().Tap(0, {}).Tap(3, {}), "DU-DU-"},
        ScriptCase{"DragPresses", ScriptedInput().Drag(1, 4, {0, 0}, {30, 0}).Release(6), "-DHHHHU-"},
        ScriptCase{"DragThenReleaseSameFrame", ScriptedInput().Drag(0, 2, {}, {}).Release(2), "DHU-"},
        ScriptCase{"PressTwiceIsOnePress", ScriptedInput().Press(0, {}).Press(1, {1, 1}).Release(2), "DHU-"},
        ScriptCase{"ReleaseWithoutPress", ScriptedInput().Release(1), "----"},
        ScriptCase{"Empty", ScriptedInput(), "---"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, DragInterpolatesPositionsPerFrame) {
    Input::SetScript(ScriptedInput().Drag(2, 6, {100, 200}, {500, 1000}).Release(8));
    std::vector<Vector2> positions;
    // The drag covers (400, 800) in four frames, so each adds (100, 200): frame 3 gives (200, 400)
    // and frame 4 gives (300, 600). Frame 8 is included so that the release runs and the script
    // can finish.
    for (int f = 0; f <= 8; ++f) {
        Input::BeginFrame(f);
        positions.push_back(Input::mousePosition());
    }
    EXPECT_EQ(positions[2], Vector2(100, 200));
    EXPECT_EQ(positions[3], Vector2(200, 400));
    EXPECT_EQ(positions[4], Vector2(300, 600));
    EXPECT_EQ(positions[6], Vector2(500, 1000));
    EXPECT_EQ(positions[7], Vector2(500, 1000)) << "held still after the drag";
    EXPECT_EQ(positions[8], Vector2(500, 1000)) << "released where it was";
    EXPECT_TRUE(Input::script()->Finished());
}

TEST_F(InputTest, SkippedFramesApplyTheirSteps) {
    Input::SetScript(ScriptedInput().Press(2, {1, 1}).Move(3, {7, 9}).Release(4));
    Input::BeginFrame(0);
    // All three steps are overdue here. The press and the move are applied together, but the
    // release is held back to frame 6, or the press would never be seen.
    Input::BeginFrame(5);  // frames 1..4 never ran
    EXPECT_EQ(PointerState(), "D");
    EXPECT_EQ(Input::mousePosition(), Vector2(7, 9)) << "the move after the press is applied with it";
    Input::BeginFrame(6);
    EXPECT_EQ(PointerState(), "U");
    EXPECT_EQ(Input::mousePosition(), Vector2(7, 9));
}

TEST_F(InputTest, FedChangesBetweenFrames) {
    // Without an argument the frames are numbered from 0, so the five calls in this test end at
    // frame 4.
    Input::BeginFrame();
    EXPECT_EQ(Input::frameNumber(), 0);
    Input::FeedPointer(false, {1, 1});  // a move while up
    Input::BeginFrame();
    EXPECT_EQ(PointerState(), "-");
    EXPECT_EQ(Input::mousePosition(), Vector2(1, 1));

    // Down, moves and up all between two frames.
    Input::FeedPointer(true, {10, 10});
    // FeedPointer takes the current state, not an event: a second "true" while the pointer is down
    // is a move, not another press.
    Input::FeedPointer(true, {20, 20});
    Input::FeedPointer(true, {30, 30});
    Input::FeedPointer(false, {40, 40});
    // Applies the queue up to the release: down at 10, moves to 20 and 30, then a stop. The
    // release and its position (40, 40) stay queued for the next frame.
    Input::BeginFrame();
    EXPECT_EQ(PointerState(), "D");
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 30)) << "moves before the release are applied";
    EXPECT_EQ(PointerState(), "D") << "answers do not change within a frame";
    Input::BeginFrame();
    EXPECT_EQ(PointerState(), "U");
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 40));
    Input::BeginFrame();
    EXPECT_EQ(PointerState(), "-");
    EXPECT_EQ(Input::frameNumber(), 4);
    EXPECT_FALSE(Input::GetMouseButton(1)) << "only button 0 exists";
}

TEST_F(InputTest, KeysRepeatsAndBackButton) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, true);  // auto-repeat
    Input::FeedKey(KeyCode::A, true);
    Input::BeginFrame(0);
    EXPECT_EQ(KeyState(KeyCode::Escape), "D");
    EXPECT_TRUE(Input::backButtonDown());
    EXPECT_EQ(KeyState(KeyCode::A), "D");
    // A repeat that arrives in a later frame must not start a new press either; the key simply
    // reads as held.
    Input::FeedKey(KeyCode::Escape, true);
    Input::BeginFrame(1);
    EXPECT_EQ(KeyState(KeyCode::Escape), "H");
    EXPECT_FALSE(Input::backButtonDown());
    // Up, down, up in one gap: each change gets a frame of its own.
    Input::FeedKey(KeyCode::A, false);
    Input::FeedKey(KeyCode::A, true);
    Input::FeedKey(KeyCode::A, false);
    // Queued behind three changes of A, yet due in the very next frame. Changes are held back per
    // key, so the queue is not strictly first in, first out across keys.
    Input::FeedKey(KeyCode::Escape, false);
    std::string a, esc;
    for (int f = 2; f < 6; ++f) {
        Input::BeginFrame(f);
        a += KeyState(KeyCode::A);
        esc += KeyState(KeyCode::Escape);
    }
    EXPECT_EQ(a, "UDU-");
    EXPECT_EQ(esc, "U---") << "other keys are not held back";
    Input::FeedKey(static_cast<KeyCode>(100000), true);  // out of range: ignored
    Input::BeginFrame(6);
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ScriptedKeys) {
    // KeyPress works like a tap: down at frame 1, up at frame 2. Space goes down in that same
    // frame 2, so an up edge and a down edge of different keys can coincide.
    Input::SetScript(ScriptedInput().KeyPress(1, KeyCode::Escape).KeyDown(2, KeyCode::Space).KeyUp(4, KeyCode::Space));
    std::string esc, space;
    for (int f = 0; f < 6; ++f) {
        Input::BeginFrame(f);
        esc += KeyState(KeyCode::Escape);
        space += KeyState(KeyCode::Space);
    }
    EXPECT_EQ(esc, "-DU---");
    EXPECT_EQ(space, "--DHU-");
}

TEST_F(InputTest, TooManyChangesAreDroppedNotGrown) {
    LogCapture log;
    // Alternates down and up, starting with down at i = 0, so each call is a real change and none
    // is a plain move. The loop runs 50 past the limit.
    for (size_t i = 0; i < Input::kMaxPendingChanges + 50; ++i) Input::FeedPointer(i % 2 == 0, {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too many"));
    // One warning for the whole overflow, not one per dropped change, so a flood of input does not
    // flood the log as well.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Input::BeginFrame(0);
    EXPECT_EQ(PointerState(), "D");
}

TEST_F(InputTest, TopLeftCoordinatesFlip) {
    Screen::SetSize(1080, 1920);
    // Only y is flipped, as height minus y: 1920 - 0 = 1920 and 1920 - 1920 = 0. The top edge maps
    // to the full height, not to height - 1.
    EXPECT_EQ(Input::PixelFromTopLeft({100, 0}), Vector2(100, 1920));
    EXPECT_EQ(Input::PixelFromTopLeft({100, 1920}), Vector2(100, 0));
}

TEST(Screen, DefaultPortraitAndNeverZero) {
    Screen::ResetForTests();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    LogCapture log;
    // Zero and negative sizes both become 1, so a division by the width or height cannot hit zero.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen"));
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    Screen::ResetForTests();
}

TEST(KeyCode, NamesRoundTrip) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::A, KeyCode::Z, KeyCode::Alpha0, KeyCode::F12, KeyCode::BackQuote,
                      KeyCode::LeftShift, KeyCode::UpArrow}) {
        auto back = KeyCodeFromName(KeyCodeName(k));
        ASSERT_TRUE(back.has_value()) << KeyCodeName(k);
        EXPECT_EQ(*back, k);
        // A key's number must stay below the count for it to serve as an index into a table of
        // kKeyCodeCount entries.
        EXPECT_LT(static_cast<int>(k), kKeyCodeCount);
    }
    EXPECT_EQ(KeyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_FALSE(KeyCodeFromName("NoSuchKey").has_value());
    // The letter's value is its lower-case character code, 97, although the enumerator is written
    // in upper case.
    EXPECT_EQ(static_cast<int>(KeyCode::A), 'a');
}
