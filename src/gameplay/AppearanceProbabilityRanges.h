#pragma once
// Design-time data: how likely a special cell or obstacle template is, by
// level. Level numbers in the rows count from 1 and both ends are inclusive
// (a row 5..8 covers level indices 4 to 7). The mini-world variant answers by
// world (level index / levels per world) instead of by level.
#include <optional>
#include <vector>

namespace Nivra {

struct LevelRange {
    int Start = 0;
    int End = 0;
    float AppearenceProbability = 0;
};

struct LevelRangeMiniWorldVariant {
    int MiniWorldID = 0;
    float AppearenceProbability = 0;
};

class AppearanceProbabilityRanges {
public:
    virtual ~AppearanceProbabilityRanges() = default;
    // None when the asset carries no array at all (probability 0).
    std::optional<std::vector<LevelRange>> Ranges;
};

class AppearanceProbabilityRangesMiniWorldVariant : public AppearanceProbabilityRanges {
public:
    std::vector<LevelRangeMiniWorldVariant> MiniWorldRanges;
};

// The probability of a template at a level, and whether this level is the
// first one where it appears (the level that carries its tutorial clip).
struct AppearanceAnswer {
    float probability = 0;
    bool firstAppearance = false;
};

class AppearanceProbability {
public:
    // From this level index on, a mini-world asset answers kLateMiniWorldProbability.
    static constexpr int kMiniWorldLateLevel = 100;
    static constexpr float kLateMiniWorldProbability = 0.3f;
    // Start of the search for the first level/world with a positive probability.
    static constexpr int kNoFirst = 10000;

    // `miniWorldSize` below 1 counts every level as world 0 (no division by zero).
    static AppearanceAnswer FromLevel(const AppearanceProbabilityRanges* ranges, int levelIdx, int miniWorldSize);
};

}  // namespace Nivra
