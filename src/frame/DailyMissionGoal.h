#pragma once
// What a daily mission asks for. Stored as its integer; values outside the
// list are kept as read (their caption is "DoSomething").
#include <cstdint>

namespace Nivra {

enum class DailyMissionGoal : int32_t {
    FinishXLevels = 0,
    CollectXIceCubes = 1,
    EarnXCoins = 2,
    CollectXKeys = 3,
    UnlockXSkins = 4,
    EnterXFury = 5,
    LoopingXTimes = 6,
};

}  // namespace Nivra
