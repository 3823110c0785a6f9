#pragma once
// One daily mission as stored in the save.
#include <cstdint>
#include <string>

#include "frame/DailyMissionGoal.h"

namespace Nivra {

class DailyMission {
public:
    DailyMissionGoal Goal = DailyMissionGoal::FinishXLevels;
    int32_t Objective = 0;   // how many times
    int32_t CoinReward = 0;  // coins paid on claiming
    bool Claimed = false;

    // Localisation key of the goal. Written to the file for readers of the
    // text; never read back (the goal decides it).
    std::string Caption() const;
    static const char* CaptionFor(DailyMissionGoal goal);
};

}  // namespace Nivra
