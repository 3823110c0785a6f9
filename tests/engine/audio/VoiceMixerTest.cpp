/*
 * Checks how voices become output samples, and when AudioSystem opens a device or stays silent.
 * The mixer tests call Mix by hand on constant clips, so an expected sample is simply value times
 * gain, summed over the voices. The AudioSystem tests change process-wide state, namely the silent
 * and headless flags and SDL_AUDIODRIVER, and end by setting both flags to known values for
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceMixer.h"

using namespace engine;

namespace {

// The default rate equals the 100 that the tests pass to Mix, so at pitch 1 one output frame uses
// up one sample.
std::shared_ptr<const AudioClip> Constant(float value, int samples, int rate = 100) {
    return AudioClip::Create("const", std::vector<float>(static_cast<size_t>(samples), value), rate);
}

}  // namespace

TEST(VoiceMixerTest, VoicesAddWithTheirGainAndStepWithTheirPitch) {
    VoiceMixer voices;
    voices.Start(Constant(0.5f, 10), 0.5f, 1.0f, false, 0);
    voices.Start(Constant(0.5f, 10), 1.0f, 2.0f, false, 0);
    std::vector<float> out(8 * 2, 0.0f);
    voices.Mix(out.data(), 8, 2, 100);
    // 0.5 * 0.5 from the first voice plus 0.5 * 1.0 from the second.
    EXPECT_FLOAT_EQ(out[0], 0.75f);   // both, on both channels
    EXPECT_FLOAT_EQ(out[1], 0.75f);
    // Ten samples at two per frame last frames 0 to 4, so frame 5 has just the first voice. The
    // index is doubled because the two channels are interleaved.
    EXPECT_FLOAT_EQ(out[5 * 2], 0.25f);  // the double-speed one ended after 5 frames
    EXPECT_EQ(voices.Count(), 1u);    // and left
    std::fill(out.begin(), out.end(), 0.0f);
    // The first voice has two of its ten samples left after eight frames, so this call ends it.
    voices.Mix(out.data(), 8, 2, 100);
    EXPECT_EQ(voices.Count(), 0u);
}

TEST(VoiceMixerTest, PausedLoopingAndStoppedVoices) {
    VoiceMixer voices;
    uint32_t loop = voices.Start(Constant(1.0f, 4), 0.5f, 1.0f, true, 0);
    std::vector<float> out(10, 0.0f);
    // Ten frames from a clip of four samples make the voice wrap twice.
    voices.Mix(out.data(), 10, 1, 100);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.5f);  // wraps, keeps sounding
    voices.Update(loop, 0.5f, 1.0f, true, true);   // paused
    // Samples of 0.5 left from the last call would otherwise fail the silence check.
    std::fill(out.begin(), out.end(), 0.0f);
    voices.Mix(out.data(), 10, 1, 100);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);
    voices.Stop(loop);
    EXPECT_EQ(voices.Count(), 0u);
    voices.Stop(12345);  // unknown: harmless
    // Starts five voices more than the limit; the count must stop at kMaxVoices.
    for (size_t i = 0; i < VoiceMixer::kMaxVoices + 5; ++i) voices.Start(Constant(0.1f, 4), 1, 1, true, 0);
    EXPECT_EQ(voices.Count(), VoiceMixer::kMaxVoices);
    // Many loud voices clip instead of wrapping around.
    std::fill(out.begin(), out.end(), 0.0f);
    voices.Start(Constant(1.0f, 4), 1, 1, true, 0);
    voices.Mix(out.data(), 10, 1, 100);
    for (float s : out) EXPECT_LE(s, 1.0f);
}

TEST(AudioSystemTest, HeadlessIsSilentAndAWindowOpensTheDeviceOrFallsBack) {
    AudioSystem& audio = AudioSystem::Main();
    Application::SetHeadless(true);
    EXPECT_EQ(audio.StartVoice(Constant(0.1f, 100), 1, 1, false, 0), 0u);
    EXPECT_FALSE(audio.audible());
    audio.StopVoice(0);  // id 0 is accepted everywhere
    audio.UpdateVoice(0, 1, 1, false, false);

    // In a window the device opens (the dummy driver in tests); without one
    // the system stays silent. Neither may crash.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio.SetSilent(false);
    Application::SetHeadless(false);
    uint32_t id = audio.StartVoice(Constant(0.1f, 100), 1, 1, false, 0);
    std::printf("audio device %s\n", audio.audible() ? "open" : "unavailable");
    // Either outcome passes, but the id must agree with audible(): 0 stands for no voice.
    if (audio.audible()) EXPECT_NE(id, 0u);
    else EXPECT_EQ(id, 0u);
    audio.SetSilent(true);
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(audio.StartVoice(Constant(0.1f, 100), 1, 1, false, 0), 0u);
    audio.SetSilent(false);
    Application::SetHeadless(true);
}

TEST(AudioSystemTest, NoWorkingDeviceFallsBackToSilenceWithAWarning) {
    AudioSystem& audio = AudioSystem::Main();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = before ? before : "";
    audio.SetSilent(true);  // closes a device an earlier test opened
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio.SetSilent(false);
    Application::SetHeadless(false);
    {
        // Capturing starts after the flags are set, so the one warning counted comes from the
        // calls in this block.
        LogCapture cap;
        EXPECT_EQ(audio.StartVoice(Constant(0.1f, 100), 1, 1, false, 0), 0u);
        EXPECT_FALSE(audio.audible());
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "silent"));
        // One warning, not one per play.
        audio.StartVoice(Constant(0.1f, 100), 1, 1, false, 0);
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    }
    Application::SetHeadless(true);
    // A variable that was not set before is removed again, so later tests see the environment as
    // it was.
    if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    audio.SetSilent(false);
}
