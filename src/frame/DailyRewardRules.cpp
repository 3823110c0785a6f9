/*
 * Answers from the stored days and the given times whether a new three-day cycle is due and which
 * day can be claimed, and formats the countdown. It changes nothing; storing a claim or a renewal
 * is up to the caller.
 */
#include "frame/DailyRewardRules.h"

#include <cstdio>

namespace Nivra::DailyRewardRules {

bool NeedsRenewal(const std::optional<std::vector<DailyReward>>& rewards, engine::DateTime lastRewardObtained,
                  engine::DateTime now) {
    if (!rewards || rewards->size() != 3) return true;
    if ((*rewards)[2].Claimed) return true;
    // Exactly two days is still in time; renewal is due only after that.
    return now > lastRewardObtained.AddDays(2);
}

bool IsClaimable(const std::vector<DailyReward>& rewards, int day, engine::DateTime cycleStart,
                 engine::DateTime lastRewardObtained, engine::DateTime now) {
    if (rewards.size() != 3 || day < 0 || day > 2) return false;
    if (rewards[static_cast<size_t>(day)].Claimed) return false;
    for (int earlier = 0; earlier < day; ++earlier)
        if (!rewards[static_cast<size_t>(earlier)].Claimed) return false;
    // The later bound decides: with a cycle start on Monday 08:00 and day 0 claimed at 20:00, day
    // 1 opens on Tuesday at 20:00.
    return now >= cycleStart.AddDays(day) && now >= lastRewardObtained.AddDays(1);
}

int FirstClaimable(const std::vector<DailyReward>& rewards, engine::DateTime cycleStart,
                   engine::DateTime lastRewardObtained, engine::DateTime now) {
    for (int day = 0; day < 3; ++day)
        if (IsClaimable(rewards, day, cycleStart, lastRewardObtained, now)) return day;
    return -1;
}

}  // namespace Nivra::DailyRewardRules

namespace Nivra {

std::string FormatCountdown(engine::TimeSpan remaining) {
    int64_t seconds = remaining.Ticks() / engine::TimeSpan::TicksPerSecond;
    if (seconds < 0) seconds = 0;
    char text[32];
    // 93784 seconds read 26:03:04.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace Nivra
