// Sound levels, the named-sound registry and the vibrator calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/AndroidTriggerHaptics.h"
#include "services/SimpleSoundManager.h"
#include "services/SoundManager.h"

namespace Nivra {
namespace {

using engine::GameObject;

// Plays are counted by the clip's name, so each source gets a clip name of its own; no test here
// looks at the samples.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Create(name, std::vector<float>(4410, 0.1f), 44100);
}

// The object's name and the clip's name are separate arguments. That is how a test can tell which
// of two sources called "Click" was played.
engine::AudioSource* Source(const std::string& name, engine::Transform* parent, const std::string& clip) {
    auto* source = GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->SetClip(Clip(clip));
    return source;
}

class SoundServicesTest : public ::testing::Test {
protected:
    // Earlier play records are cleared as well, because the counts in the tests start from zero.
    // The scene is registered before Start, and one frame runs before a test asks for either
    // manager's Instance().
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        engine::DebugConsole::Main().Clear();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("sound-services"), SORVELO_CONTENT_DIR);
        engine::AudioSystem::Main().ClearRecords();
        engine::SceneManager::RegisterScene(0, "Sound", [](engine::Scene&) {
            auto* services = GameObject::Create("Services");
            auto* sound = services->AddComponent<SoundManager>();
            sound->mixer = engine::AudioMixer::CreateDefault();
            sound->GPEAudioSource = Source("GPE", services->transform(), "gpe");
            // The sources are created before SimpleSoundManager is added below them, so they are
            // in place whenever it gathers them. Two share the name "Click" to exercise the rule
            // for duplicates.
            auto* sounds = GameObject::Create("Sounds");
            Source("Click", sounds->transform(), "click-first");
            Source("Click", sounds->transform(), "click-second");
            Source("Coins", sounds->transform(), "coins");
            // Only the parent is switched off; "Wave" itself is left as created, so the test
            // covers a source that is inactive through its parent.
            GameObject* hidden = GameObject::Create("Off", sounds->transform());
            hidden->SetActive(false);
            Source("Wave", hidden->transform(), "wave");
            sounds->AddComponent<SimpleSoundManager>();
        });
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        engine_->RunFrame();
    }
    void TearDown() override {
        engine_->Shutdown();
        engine_.reset();
        engine::SceneManager::ResetForTests();
    }
    // The odd starting value matches no expected level, so a parameter the mixer doesn't fill in
    // fails the comparison. Needs a SoundManager with a mixer: don't call it once a test has set
    // the mixer to null.
    static float Level(const char* parameter) {
        float db = 12345;
        SoundManager::Instance()->mixer->GetFloat(parameter, db);
        return db;
    }
    static size_t PlaysOf(const std::string& clip) { return engine::AudioSystem::Main().PlaysOf(clip).size(); }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SoundServicesTest, MuteAndUnmuteLevels) {
    SoundManager& sound = *SoundManager::Instance();
    sound.MuteSound();
    sound.MuteMusic();
    EXPECT_EQ(Level("SFXVolume"), -140.0f);
    EXPECT_EQ(Level("MusicVolume"), -140.0f);
    sound.UnmuteSound();
    sound.UnmuteMusic();
    EXPECT_FLOAT_EQ(Level("SFXVolume"), 8.6f);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), 0.0f);
    // The level is read when unmuting, so changing the field has no effect on the mixer until
    // UnmuteSound runs again.
    sound.SFXMasterVolume = -3;
    sound.UnmuteSound();
    EXPECT_FLOAT_EQ(Level("SFXVolume"), -3.0f) << "the scene's own level";
    // Without a mixer the flags change and nothing fails.
    sound.mixer = nullptr;
    sound.MuteSound();
    EXPECT_TRUE(sound.IsSoundMuted());
    // Muting does not stop a sound from being started: the play is still recorded while the muted
    // flag is set.
    sound.PlayGPESound();
    EXPECT_EQ(PlaysOf("gpe"), 1u);
}

TEST_F(SoundServicesTest, TheLaterSourceOfANameWinsAndInactiveOnesDoNotCount) {
    SimpleSoundManager& sounds = *SimpleSoundManager::Instance();
    EXPECT_TRUE(sounds.Has("Click"));
    EXPECT_TRUE(sounds.Has("Coins"));
    EXPECT_FALSE(sounds.Has("Wave")) << "on an inactive object";
    // Both "Click" sources are active, and the second one created is the one the name leads to.
    engine::AudioSource* played = sounds.Play("Click");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->clip()->name(), "click-second");
    // An unknown name gives null from Play and is ignored by Stop, so callers have to check what
    // Play returns.
    EXPECT_EQ(sounds.Play("Nothing"), nullptr);
    sounds.Stop("Nothing");
}

TEST_F(SoundServicesTest, PlayOnceKeepsItsMinimumSpacing) {
    SimpleSoundManager& sounds = *SimpleSoundManager::Instance();
    // The last argument is the minimum spacing in seconds. Only one frame has run by now, less
    // than 0.1 s, yet the first play must not be held back.
    sounds.PlayOnce("Coins", false, 1, 1, 0.1f);
    EXPECT_EQ(PlaysOf("coins"), 1u) << "the first play after launch always sounds";
    // No frame has run since the previous call, so no game time has passed and the request is
    // dropped.
    sounds.PlayOnce("Coins", false, 1, 1, 0.1f);
    EXPECT_EQ(PlaysOf("coins"), 1u) << "within the spacing";
    // Six frames would land right on 0.1 s, where rounding could decide the result; the seventh,
    // at about 0.117 s, is clearly past it.
    for (int i = 0; i < 7; ++i) engine_->RunFrame();  // 7/60 s > 0.1 s
    sounds.PlayOnce("Coins", false, 1, 1, 0.1f);
    EXPECT_EQ(PlaysOf("coins"), 2u);
    engine::LogCapture log;
    sounds.PlayOnce("Unknown", false, 1, 1, 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unregistered sound \"Unknown\""));
}

// Needs no engine or scene. The recorded calls are static and outlive a test, so they are cleared
// at the start and again at the end.
TEST(HapticCallsTest, EveryVibratorCallIsRecorded) {
    AndroidTriggerHaptics::ClearRecorded();
    using Kind = HapticRecord::Kind;
    // One call and the record it must leave. Amplitudes stay empty when the call passes none, and
    // repeat is -1 for the one shots and the cancel, which take no repeat index.
    struct Row {
        const char* name;
        void (*call)();
        Kind kind;
        std::vector<long> timings;
        std::vector<int> amplitudes;
        int repeat;
    };
    const Row rows[] = {
        {"plain one shot", [] { AndroidTriggerHaptics::CreateOneShot(40); }, Kind::OneShot, {40}, {}, -1},
        {"one shot with amplitude", [] { AndroidTriggerHaptics::CreateOneShot(13, 80); }, Kind::OneShot, {13}, {80},
         -1},
        {"waveform without amplitudes", [] { AndroidTriggerHaptics::CreateWaveform({10, 5, 10}, 0); },
         Kind::Waveform, {10, 5, 10}, {}, 0},
        {"waveform with amplitudes", [] { AndroidTriggerHaptics::CreateWaveform({10, 5}, {100, 0}, -1); },
         Kind::Waveform, {10, 5}, {100, 0}, -1},
        {"cancel", [] { AndroidTriggerHaptics::Cancel(); }, Kind::Cancel, {}, {}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.call();
        // Fatal on purpose, since calling back() on an empty list is undefined.
        ASSERT_FALSE(AndroidTriggerHaptics::Recorded().empty());
        const HapticRecord& got = AndroidTriggerHaptics::Recorded().back();
        EXPECT_EQ(got.kind, r.kind);
        EXPECT_EQ(got.timings, r.timings);
        EXPECT_EQ(got.amplitudes, r.amplitudes);
        EXPECT_EQ(got.repeat, r.repeat);
    }
    // The loop only looks at the newest record; the total proves that each call added exactly one.
    EXPECT_EQ(AndroidTriggerHaptics::Recorded().size(), std::size(rows));
    engine::LogCapture log;
    // A negative duration, and a repeat index of 1 where the only valid index is 0. Each is
    // refused with one warning and leaves no record.
    AndroidTriggerHaptics::CreateOneShot(-5);
    AndroidTriggerHaptics::CreateWaveform({10}, 1);
    EXPECT_EQ(AndroidTriggerHaptics::Recorded().size(), std::size(rows)) << "refused, logged";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(AndroidTriggerHaptics::HasVibrator());
    EXPECT_TRUE(AndroidTriggerHaptics::HasAmplituideControl());
    AndroidTriggerHaptics::ClearRecorded();
}

}  // namespace
}  // namespace Nivra
