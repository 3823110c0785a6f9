#pragma once
// The login cycle's rules on local times, and the countdown text of both
// daily panels.
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "frame/DailyReward.h"

namespace Nivra {

namespace DailyRewardRules {

// A break of more than two days since the last claim, a stored cycle of
// another length than three, or a claimed day 3.
bool NeedsRenewal(const std::optional<std::vector<DailyReward>>& rewards, engine::DateTime lastRewardObtained,
                  engine::DateTime now);

// Day `day` (0..2) opens `day` days after the cycle start and one day after
// the last claim; earlier days must be claimed first.
bool IsClaimable(const std::vector<DailyReward>& rewards, int day, engine::DateTime cycleStart,
                 engine::DateTime lastRewardObtained, engine::DateTime now);

// First claimable day, or -1.
int FirstClaimable(const std::vector<DailyReward>& rewards, engine::DateTime cycleStart,
                   engine::DateTime lastRewardObtained, engine::DateTime now);

}  // namespace DailyRewardRules

// "hh:mm:ss" with the whole hours (26:00:00 past a day, never wrapped to 02);
// a negative time reads 00:00:00.
std::string FormatCountdown(engine::TimeSpan remaining);

}  // namespace Nivra
