#include "gameplay/AppearanceProbabilityRanges.h"

#include <cstdint>

namespace Nivra {

AppearanceAnswer AppearanceProbability::FromLevel(const AppearanceProbabilityRanges* ranges, int levelIdx,
                                                  int miniWorldSize) {
    AppearanceAnswer answer;
    if (!ranges || !ranges->Ranges) return answer;
    if (const auto* mini = dynamic_cast<const AppearanceProbabilityRangesMiniWorldVariant*>(ranges)) {
        if (levelIdx >= kMiniWorldLateLevel) {
            answer.probability = kLateMiniWorldProbability;
            return answer;
        }
        const int size = miniWorldSize >= 1 ? miniWorldSize : 0;
        const int world = size > 0 ? levelIdx / size : 0;
        // 64 bits: a world far out times the world size passes 32 bits.
        int firstWorld = kNoFirst;
        for (const auto& row : mini->MiniWorldRanges) {
            if (row.AppearenceProbability > 0 && row.MiniWorldID < firstWorld) firstWorld = row.MiniWorldID;
            if (row.AppearenceProbability > 0 && row.MiniWorldID == world) answer.probability = row.AppearenceProbability;
        }
        answer.firstAppearance =
            firstWorld != kNoFirst && static_cast<int64_t>(levelIdx) == static_cast<int64_t>(firstWorld) * size;
        return answer;
    }
    // Level numbers count from 1; compared in 64 bits so that the last index
    // and the rows' extreme bounds do not overflow.
    const int64_t number = static_cast<int64_t>(levelIdx) + 1;
    int first = kNoFirst;
    for (const auto& row : *ranges->Ranges) {
        if (row.Start < first && row.AppearenceProbability > 0) first = row.Start;
        if (row.Start <= number && number <= row.End) answer.probability = row.AppearenceProbability;
    }
    answer.firstAppearance = number == first;
    return answer;
}

}  // namespace Nivra
