/*
 * Checks the vibration patterns that HapticPresets::Play hands to AndroidTriggerHaptics, by
 * reading back the recorded calls. The records and the default amplitude are static, so the
 * fixture clears the records around each test and returns the amplitude to 0 afterwards. A table
 * covers the named patterns, and the other tests cover None, an unknown value, the off switch and
 * how two waveforms relate.
 */
#include <gtest/gtest.h>

#include "gameplay/HapticPresets.h"
#include "services/AndroidTriggerHaptics.h"

using namespace Nivra;

namespace {

class HapticPresetsTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidTriggerHaptics::ClearRecorded(); }
    void TearDown() override {
        AndroidTriggerHaptics::ClearRecorded();
        AndroidTriggerHaptics::defaultAmplitude = 0;
    }
};

// Timings and amplitudes pair up by index, and an amplitude of 0 is a pause: Success is 13 at 20,
// 4 silent, 13 at 50, 4 silent, 13 at 80.
struct PresetCase {
    HapticTypes type;
    HapticRecord::Kind kind;
    std::vector<long> timings;
    std::vector<int> amplitudes;
};

TEST_F(HapticPresetsTest, EachTypePlaysItsPattern) {
    using K = HapticRecord::Kind;
    const PresetCase cases[] = {
        {HapticTypes::SelectionChange, K::OneShot, {13}, {20}},
        {HapticTypes::ImpactLight, K::OneShot, {13}, {30}},
        {HapticTypes::ImpactMedium, K::OneShot, {13}, {50}},
        {HapticTypes::ImpactHeavy, K::OneShot, {13}, {80}},
        {HapticTypes::Success, K::Waveform, {13, 4, 13, 4, 13}, {20, 0, 50, 0, 80}},
        {HapticTypes::Warning, K::OneShot, {13}, {100}},
        {HapticTypes::Failure, K::Waveform, {13, 4, 13, 4, 13}, {80, 0, 50, 0, 20}},
    };
    for (const auto& c : cases) {
        AndroidTriggerHaptics::ClearRecorded();
        HapticPresets::Play(c.type);
        const auto& r = AndroidTriggerHaptics::Recorded();
        // ASSERT rather than EXPECT, because r[0] below would read past an empty vector.
        ASSERT_EQ(r.size(), 1u) << static_cast<int>(c.type);
        EXPECT_EQ(r[0].kind, c.kind) << static_cast<int>(c.type);
        EXPECT_EQ(r[0].timings, c.timings) << static_cast<int>(c.type);
        EXPECT_EQ(r[0].amplitudes, c.amplitudes) << static_cast<int>(c.type);
        // On Android a repeat index of -1 plays the pattern once.
        EXPECT_EQ(r[0].repeat, -1) << static_cast<int>(c.type);
    }
}

TEST_F(HapticPresetsTest, NonePlaysNothingAndUnknownValuesUseTheDefaultAmplitude) {
    HapticPresets::Play(HapticTypes::None);
    EXPECT_TRUE(AndroidTriggerHaptics::Recorded().empty());
    AndroidTriggerHaptics::defaultAmplitude = 128;
    // The length stays 13 as for the known one-shots; only the amplitude comes from the default.
    HapticPresets::Play(static_cast<HapticTypes>(42));
    ASSERT_EQ(AndroidTriggerHaptics::Recorded().size(), 1u);
    EXPECT_EQ(AndroidTriggerHaptics::Recorded()[0].timings, std::vector<long>{13});
    EXPECT_EQ(AndroidTriggerHaptics::Recorded()[0].amplitudes, std::vector<int>{128});
}

TEST_F(HapticPresetsTest, SwitchedOffNothingVibrates) {
    for (int t = 0; t <= 8; ++t) HapticPresets::Play(static_cast<HapticTypes>(t), false);
    EXPECT_TRUE(AndroidTriggerHaptics::Recorded().empty());
    // Shows that the recorder does take calls, so the empty list above is due to the flag.
    HapticPresets::Play(HapticTypes::ImpactHeavy, true);
    EXPECT_EQ(AndroidTriggerHaptics::Recorded().size(), 1u);
}

TEST_F(HapticPresetsTest, SuccessRisesAndFailureFallsOverTheSameRhythm) {
    HapticPresets::Play(HapticTypes::Success);
    HapticPresets::Play(HapticTypes::Failure);
    const auto& r = AndroidTriggerHaptics::Recorded();
    // The records are not cleared between the two calls, so r[0] is Success and r[1] is Failure.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].timings, r[1].timings);
    long total = 0;
    for (long t : r[0].timings) total += t;
    // 13 + 4 + 13 + 4 + 13 = 47.
    EXPECT_EQ(total, 47);
    EXPECT_LT(r[0].amplitudes[0], r[0].amplitudes[4]);
    EXPECT_GT(r[1].amplitudes[0], r[1].amplitudes[4]);
}

}  // namespace
