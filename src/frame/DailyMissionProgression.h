#pragma once
// The player's progress on one daily mission.
#include <cstdint>
#include <optional>

#include "frame/DailyMission.h"

namespace Nivra {

class DailyMissionProgression {
public:
    std::optional<DailyMission> Mission;  // null in the file gives none
    int32_t progress = 0;
    bool claimed = false;

    // Progress reached the objective, or there is no mission. Computed, never stored.
    bool Complete() const { return !Mission || progress >= Mission->Objective; }
};

}  // namespace Nivra
