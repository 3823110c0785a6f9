/*
 * Exercises a static recorder of vibration requests. Well-formed one-shots and waveforms are kept
 * in call order, malformed ones leave no record and log a warning, and a cap makes the oldest
 * records give way to new ones. The record list outlives a single test, so the fixture empties it
 * before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/AndroidTriggerHaptics.h"

using Nivra::AndroidTriggerHaptics;
using Nivra::HapticRecord;

namespace {

class AndroidTriggerHapticsTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidTriggerHaptics::ClearRecorded(); }
    void TearDown() override { AndroidTriggerHaptics::ClearRecorded(); }
};

TEST_F(AndroidTriggerHapticsTest, RecordsOneShotsAndWaveformsInOrder) {
    AndroidTriggerHaptics::CreateOneShot(13, 20);
    AndroidTriggerHaptics::CreateWaveform({13, 4, 13}, {20, 0, 50}, 1);
    const auto& r = AndroidTriggerHaptics::Recorded();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, HapticRecord::Kind::OneShot);
    EXPECT_EQ(r[0].timings, std::vector<long>{13});
    EXPECT_EQ(r[0].amplitudes, std::vector<int>{20});
    EXPECT_EQ(r[1].kind, HapticRecord::Kind::Waveform);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    EXPECT_EQ(r[1].timings, (std::vector<long>{13, 4, 13}));
    EXPECT_EQ(r[1].amplitudes, (std::vector<int>{20, 0, 50}));
    EXPECT_EQ(r[1].repeat, 1);
}

TEST_F(AndroidTriggerHapticsTest, DefaultAmplitudeIsZeroUntilThePlatformReportsOne) {
    EXPECT_EQ(AndroidTriggerHaptics::defaultAmplitude, 0);
}

struct RefusedCase {
    const char* name;
    std::vector<long> timings;
    std::vector<int> amplitudes;
    int repeat;
};

TEST_F(AndroidTriggerHapticsTest, RefusesWhatTheVibratorWouldReject) {
    // Each row breaks one rule. With two timings the valid indices are 0 and 1, so a repeat of 2
    // is already past the end.
    const RefusedCase cases[] = {
        {"empty", {}, {}, -1},
        {"lengths differ", {13, 4}, {20}, -1},
        {"repeat past the end", {13, 4}, {20, 0}, 2},
        {"repeat below -1", {13}, {20}, -2},
        {"negative timing", {13, -4}, {20, 0}, -1},
        {"amplitude too strong", {13}, {256}, -1},
        {"negative amplitude", {13}, {-5}, -1},
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        AndroidTriggerHaptics::CreateWaveform(c.timings, c.amplitudes, c.repeat);
        EXPECT_TRUE(AndroidTriggerHaptics::Recorded().empty()) << c.name;
    }
    AndroidTriggerHaptics::CreateOneShot(-1, 20);
    AndroidTriggerHaptics::CreateOneShot(13, 300);
    EXPECT_TRUE(AndroidTriggerHaptics::Recorded().empty());
    // Seven rows and two one-shots make nine refusals, hence nine warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), std::size(cases) + 2);
}

TEST_F(AndroidTriggerHapticsTest, KeepsOnlyTheNewestRecords) {
    // The timing doubles as a serial number: after ten calls too many, records 0 to 9 are gone and
    // the front holds 10.
    for (size_t i = 0; i < AndroidTriggerHaptics::kMaxRecords + 10; ++i)
        AndroidTriggerHaptics::CreateOneShot(static_cast<long>(i), 1);
    const auto& r = AndroidTriggerHaptics::Recorded();
    ASSERT_EQ(r.size(), AndroidTriggerHaptics::kMaxRecords);
    EXPECT_EQ(r.front().timings[0], 10);
    EXPECT_EQ(r.back().timings[0], static_cast<long>(AndroidTriggerHaptics::kMaxRecords + 9));
}

}  // namespace
