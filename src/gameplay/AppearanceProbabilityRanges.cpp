#include "gameplay/AppearanceProbabilityRanges.h"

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
        int firstWorld = kNoFirst;
        for (const auto& row : mini->MiniWorldRanges) {
            if (row.AppearenceProbability > 0 && row.MiniWorldID < firstWorld) firstWorld = row.MiniWorldID;
            if (row.AppearenceProbability > 0 && row.MiniWorldID == world) answer.probability = row.AppearenceProbability;
        }
        answer.firstAppearance = firstWorld != kNoFirst && levelIdx == firstWorld * size;
        return answer;
    }
    int first = kNoFirst;
    for (const auto& row : *ranges->Ranges) {
        if (row.Start < first && row.AppearenceProbability > 0) first = row.Start;
        if (row.Start - 1 <= levelIdx && levelIdx <= row.End - 1) answer.probability = row.AppearenceProbability;
    }
    answer.firstAppearance = levelIdx + 1 == first;
    return answer;
}

}  // namespace Nivra
