/*
 * Checks the mixer's decibel parameters, the refusal of bad names and values, the way gains
 * combine along the group tree, and the conversion from decibels to gain. Tests that need a mixer
 * create their own, so no parameter value carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(AudioMixerTest, ExposedParametersKeepWhatWasSetInDecibels) {
    auto mixer = AudioMixer::CreateDefault();
    for (const char* p : {"MasterVolume", "SFXVolume", "MusicVolume", "SlideFXVolume", "DrawFXVolume"}) {
        // Starts away from the expected 0, so a GetFloat that returned true without writing would
        // be noticed.
        float v = 99;
        EXPECT_TRUE(mixer->GetFloat(p, v)) << p;
        EXPECT_FLOAT_EQ(v, 0.0f) << p;
    }
    // Mute and unmute as the sound manager does.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -140.0f));
    float v = 0;
    mixer->GetFloat("SFXVolume", v);
    EXPECT_FLOAT_EQ(v, -140.0f);  // stored as given, heard as silence
    EXPECT_FLOAT_EQ(mixer->GroupGain(mixer->FindGroup("FX").get()), 0.0f);
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", 8.6f));
    mixer->GetFloat("SFXVolume", v);
    EXPECT_FLOAT_EQ(v, 8.6f);
    EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
    mixer->GetFloat("SFXVolume", v);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(AudioMixerTest, BadNamesAndValuesAreRefused) {
    auto mixer = AudioMixer::CreateDefault();
    LogCapture cap;
    EXPECT_FALSE(mixer->SetFloat("NoSuch", -3.0f));
    float v = 42;
    EXPECT_FALSE(mixer->GetFloat("NoSuch", v));
    // A refused read leaves the caller's variable untouched.
    EXPECT_FLOAT_EQ(v, 42.0f);
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    mixer->GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(mixer->ExposeVolume("MusicVolume", "Music"));  // twice
    EXPECT_FALSE(mixer->ExposeVolume("Other", "NoGroup"));
    EXPECT_EQ(mixer->AddGroup("FX"), nullptr);           // duplicate
    EXPECT_EQ(mixer->AddGroup("New", "Nowhere"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Nowhere"), nullptr);
    // Eight calls above fail and at least six must warn; the check leaves open which ones stay
    // quiet.
    EXPECT_GE(cap.Count(LogLevel::Warning), 6u);
}

TEST(AudioMixerTest, GainsMultiplyUpTheGroupTree) {
    auto mixer = AudioMixer::CreateDefault();
    auto slide = mixer->FindGroup("SlideFX");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->parent()->name(), "FX");
    EXPECT_EQ(slide->parent()->parent()->name(), AudioMixer::kMaster);
    mixer->SetFloat("MasterVolume", -20.0f);
    mixer->SetFloat("SFXVolume", -20.0f);
    mixer->SetFloat("SlideFXVolume", 20.0f);
    // -20 dB is a gain of 0.1 and +20 dB is 10, so master, FX and SlideFX give 0.1 * 0.1 * 10 =
    // 0.1. Music is not under FX and gets just the master's 0.1.
    EXPECT_NEAR(mixer->GroupGain(slide.get()), 0.1f, 1e-5f);
    EXPECT_NEAR(mixer->GroupGain(mixer->FindGroup("Music").get()), 0.1f, 1e-5f);
    auto other = AudioMixer::Create("Other");
    EXPECT_FLOAT_EQ(other->GroupGain(slide.get()), 0.0f);  // not its group
    EXPECT_FLOAT_EQ(other->GroupGain(nullptr), 0.0f);
}

TEST(AudioMixerTest, DecibelsToGain) {
    struct Case {
        float db, gain;
    };
    // Gain is 10^(dB / 20), so 20 dB gives 10. By that formula 40 dB would give 100, but the gain
    // is capped at 10.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {20, 10}, {40, 10}, {-80, 0}, {-140, 0}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-4f) << c.db;
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(std::nanf("")), 0.0f);
}
