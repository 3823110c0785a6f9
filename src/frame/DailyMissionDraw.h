#pragma once
// Drawing the day's three missions: three different goals, easy, medium, hard.
#include <vector>

#include "frame/DailyMissionProgression.h"
#include "frame/DailyMissions.h"

namespace Nivra {

struct DailyMissionTierRewards {
    int easy = 100;
    int medium = 100;
    int hard = 100;
};

// Mission 1 is two finished levels while levelIdx is below 2. Each slot draws
// among its pool's entries whose goal is not taken yet (one draw, no retry
// loop); a pool without such an entry lends one from the other pools, and
// with none anywhere the first free goal with objective 1 fills the slot.
std::vector<DailyMissionProgression> DrawDailyMissions(const DailyMissions& pools, int levelIdx,
                                                       const DailyMissionTierRewards& rewards);

}  // namespace Nivra
