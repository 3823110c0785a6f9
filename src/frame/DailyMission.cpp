/*
 * Turns a goal into its localisation key; an integer outside the enum, which a save may hold,
 * matches no case and gets "DoSomething", so the result is never null.
 */
#include "frame/DailyMission.h"

namespace Nivra {

const char* DailyMission::CaptionFor(DailyMissionGoal goal) {
    switch (goal) {
        case DailyMissionGoal::FinishXLevels: return "CompleteLevels";
        case DailyMissionGoal::CollectXIceCubes: return "CollectCubes";
        case DailyMissionGoal::EarnXCoins: return "CollectCoins";
        case DailyMissionGoal::CollectXKeys: return "CollectKeys";
        case DailyMissionGoal::UnlockXSkins: return "UnlockSkin";
        case DailyMissionGoal::EnterXFury: return "EnterFury";
        case DailyMissionGoal::LoopingXTimes: return "PerformLooping";
    }
    return "DoSomething";
}

std::string DailyMission::Caption() const { return CaptionFor(Goal); }

}  // namespace Nivra
