// The game scene gives every named sound a source and the controller its loops,
// so the running game is heard (the audio system records what plays).
#include <gtest/gtest.h>

#include "GameControllerTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneLibrary.h"
#include "services/SimpleSoundManager.h"
#include "services/SoundManager.h"

namespace Nivra::testing {
namespace {

class GameSceneSoundsTest : public GameRunTest {};

TEST_F(GameSceneSoundsTest, NamedSoundsPlayThroughTheEffectsGroup) {
    StartedGame();
    SimpleSoundManager* sounds = SimpleSoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    for (const char* name : {"Collect", "GetKey", "Crash", "IceBreak", "BreakStack", "RestartTimer"})
        EXPECT_TRUE(sounds->Has(name)) << name;
    // Drops what start-up has played, so the exact count below belongs to this one Play call.
    engine::AudioSystem::Main().ClearRecords();
    sounds->Play("Crash");
    auto plays = engine::AudioSystem::Main().PlaysOf("Crash");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].group, "FX");
    EXPECT_FALSE(plays[0].loop);
}

TEST_F(GameSceneSoundsTest, TheSettingsLevelsAndTheGpeSound) {
    StartedGame();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->mixer);
    // Filled by GetFloat each time. Reading the mixer's parameter back tests what the mixer
    // received, not what the manager remembers.
    float db = 0;
    sound->MuteSound();
    sound->mixer->GetFloat(SoundManager::kEffectsParameter, db);
    EXPECT_EQ(db, SoundManager::kMutedDb);
    sound->UnmuteSound();
    sound->mixer->GetFloat(SoundManager::kEffectsParameter, db);
    // Unmuting has to bring back the configured effects volume and not a fixed level.
    EXPECT_FLOAT_EQ(db, sound->SFXMasterVolume);
    engine::AudioSystem::Main().ClearRecords();
    sound->PlayGPESound();
    EXPECT_EQ(engine::AudioSystem::Main().PlaysOf("NivraGPE").size(), 1u);
}

TEST_F(GameSceneSoundsTest, StartingTheGameSynthesisesNoSoundUntilItPlays) {
    // Clips are cached beyond a single test, so one made by an earlier test would already count as
    // made and spoil the check.
    engine::ToneLibrary::ClearCache();
    GameController& game = StartedGame();
    ASSERT_NE(game.DrawSound.Get(), nullptr);
    EXPECT_FALSE(game.DrawSound->clip()->isMade()) << "start-up does not wait for sound synthesis";
    // The length is known before any samples exist, so code that needs only the duration does not
    // trigger the synthesis.
    EXPECT_GT(game.DrawSound->clip()->length(), 0.0f);
}

TEST_F(GameSceneSoundsTest, TheControllersLoopsSoundWhileALevelPlays) {
    GameController& game = StartedGame();
    ASSERT_NE(game.DrawSound.Get(), nullptr);
    // The drawing part has to hold the very same source as the controller, otherwise starting and
    // stopping the loop could act on two different ones.
    EXPECT_EQ(game.Drawing().DrawSound.Get(), game.DrawSound.Get());
    EXPECT_EQ(game.DrawSound->outputAudioMixerGroup()->name(), "DrawFX");
    EXPECT_EQ(game.SlideSound->outputAudioMixerGroup()->name(), "SlideFX");
    engine::AudioSystem::Main().ClearRecords();
    game.StartLevel(false);
    // Waits for the event with a limit of 600 frames instead of a fixed delay, so the test does
    // not depend on the exact frame in which walking begins.
    EXPECT_TRUE(FramesUntil([] { return !engine::AudioSystem::Main().PlaysOf("Walk").empty(); }, 600));
    auto walk = engine::AudioSystem::Main().PlaysOf("Walk");
    // Guards the access to the first element, since the expectation above does not end the test
    // when the wait runs out.
    ASSERT_FALSE(walk.empty());
    EXPECT_TRUE(walk[0].loop);
    EXPECT_FALSE(engine::AudioSystem::Main().PlaysOf("Ambience").empty());
}

}  // namespace
}  // namespace Nivra::testing
