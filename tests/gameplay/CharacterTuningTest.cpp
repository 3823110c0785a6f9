// The character's design-time values: a value outside its range is reported
// with the file and field and the code value stands; the shipped scene runs
// at the content file's speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../frame/GameControllerTestSupport.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TuningRange.h"
#include "gameplay/CharacterTuning.h"
#include "gameplay/PlayerController.h"

namespace Nivra::testing {
namespace {

// One valid field sits among four bad ones, so the test shows both halves of the rule: Reload
// returns false, and yet the valid value is applied.
TEST(CharacterTuningFile, ValuesOutsideTheirRangesKeepTheCodeValues) {
    const std::string content = sorvelo_test::ProcessTempPath("character-tuning");
    std::filesystem::create_directories(content + "/gameplay");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Reload reads it.
    std::ofstream(content + "/gameplay/Character.json")
        << R"({"RunningSpeed": -12, "GravityY": 1e300, "Mass": -2, "SlidingSpeed": 9, "RecoverSeconds": 1e9})";
    engine::Application::ConfigureForTests(content, content);
    engine::LogCapture log;
    EXPECT_FALSE(CharacterTuning::Reload());
    // A default-constructed object carries the code values, so the comparisons below keep up when
    // those values change.
    const CharacterTuning defaults;
    const CharacterTuning& t = CharacterTuning::Get();
    EXPECT_FLOAT_EQ(t.RunningSpeed, defaults.RunningSpeed);
    EXPECT_FLOAT_EQ(t.GravityY, defaults.GravityY);
    EXPECT_FLOAT_EQ(t.Mass, defaults.Mass);
    EXPECT_FLOAT_EQ(t.RecoverSeconds, defaults.RecoverSeconds);
    EXPECT_FLOAT_EQ(t.SlidingSpeed, 9) << "a good value next to bad ones is taken";
    // The space after the field name ends the match there, so a longer name that starts with the
    // same letters is not counted.
    for (const char* field : {"RunningSpeed", "GravityY", "Mass", "RecoverSeconds"})
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("gameplay/Character.json: ") + field + " "), 1u)
            << field;
    // The tuning is static state, so the 9 loaded here would otherwise outlast this test.
    CharacterTuning::ResetForTests();
    std::filesystem::remove_all(content);
}

class CharacterSpeedTest : public GameRunTest {};

TEST_F(CharacterSpeedTest, TheShippedCharacterRunsAtTheCharacterFilesSpeed) {
    CharacterTuning::Reload();
    GameController& game = StartedGame();
    game.SetSaveLevel(1);
    game.StartLevel(false);
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->RunningSpeed, CharacterTuning::Get().RunningSpeed);
    // This literal pins the value in the content file. Changing the speed there means changing it
    // here and in the distance below.
    EXPECT_FLOAT_EQ(player->RunningSpeed, 5);
    // Measuring starts once the character is walking on the ground, so the time spent getting
    // there does not count against the distance.
    ASSERT_TRUE(FramesUntil([&] { return player->GetState() == CharacterState::Walking && player->IsGrounded(); }, 120));
    const float x0 = player->transform()->position().x;
    Frames(60);
    // Sixty frames of 1/60 s at 5 units a second cover 5 units.
    EXPECT_NEAR(player->transform()->position().x - x0, 5, 0.5f);
}

TEST_F(CharacterSpeedTest, APatchedHugeSpeedIsClampedWhereItIsUsed) {
    // The warning is given once and then held back in static state, so it is reset before the
    // count of exactly one is expected.
    engine::TuningRange::ResetWarningsForTests();
    GameController& game = StartedGame();
    game.SetSaveLevel(1);
    game.StartLevel(false);
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(FramesUntil([&] { return player->GetState() == CharacterState::Walking; }, 120));
    engine::LogCapture log;
    // Writing to the player directly goes round the range check on the file, which leaves the
    // clamp at the point of use as the only limit.
    player->RunningSpeed = 1e30f;
    const float x0 = player->transform()->position().x;
    Frames(30);
    const float moved = player->transform()->position().x - x0;
    // The bound comes to 1.05 times kMaxSpeed. Without a clamp, 1e30 would pass it in the first
    // frame.
    EXPECT_LE(moved, CharacterTuning::kMaxSpeed * 0.5f * 2.1f) << "half a second at the cap at most";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Character.RunningSpeed"), 1u) << "one warning, not one per frame";
    EXPECT_EQ(Save().LevelIdx, 1) << "the level is not crossed in a step";
}

}  // namespace
}  // namespace Nivra::testing
