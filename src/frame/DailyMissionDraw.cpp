/*
 * Fills three slots in the order easy, medium, hard. Each pick sees the goals taken before it, so
 * the order decides which goals are left for the later slots. The coin reward comes from the
 * slot's tier, also when the entry was lent by another pool.
 */
#include "frame/DailyMissionDraw.h"

#include <algorithm>

#include "frame/ExtensionMethods.h"

namespace Nivra {
namespace {

bool Taken(const std::vector<DailyMissionGoal>& taken, DailyMissionGoal goal) {
    return std::find(taken.begin(), taken.end(), goal) != taken.end();
}

std::vector<DailyMission> Eligible(const std::vector<DailyMission>& pool, const std::vector<DailyMissionGoal>& taken) {
    std::vector<DailyMission> out;
    for (const DailyMission& m : pool)
        if (!Taken(taken, m.Goal)) out.push_back(m);
    return out;
}

DailyMission Pick(const std::vector<const std::vector<DailyMission>*>& poolsInOrder,
                  const std::vector<DailyMissionGoal>& taken) {
    // The first pool with a free entry wins; later pools matter only when the earlier ones have
    // none.
    for (const std::vector<DailyMission>* pool : poolsInOrder) {
        std::vector<DailyMission> eligible = Eligible(*pool, taken);
        if (!eligible.empty()) return ExtensionMethods::RandomItem(eligible);
    }
    DailyMission fallback;
    fallback.Objective = 1;
    // The callers have taken at most two of the seven goals, so a free one is always found. With
    // goals 0 and 1 taken this gives EarnXCoins.
    for (int g = 0; g <= static_cast<int>(DailyMissionGoal::LoopingXTimes); ++g) {
        if (!Taken(taken, static_cast<DailyMissionGoal>(g))) {
            fallback.Goal = static_cast<DailyMissionGoal>(g);
            break;
        }
    }
    return fallback;
}

}  // namespace

std::vector<DailyMissionProgression> DrawDailyMissions(const DailyMissions& pools, int levelIdx,
                                                       const DailyMissionTierRewards& rewards) {
    std::vector<DailyMissionGoal> taken;
    DailyMission easy;
    if (levelIdx < 2) {
        easy.Goal = DailyMissionGoal::FinishXLevels;
        easy.Objective = 2;
    } else {
        easy = Pick({&pools.easyMissions, &pools.mediumMissions, &pools.hardMissions}, taken);
    }
    easy.CoinReward = rewards.easy;
    // The fixed early mission is recorded too, so neither later slot can ask for finished levels
    // again.
    taken.push_back(easy.Goal);
    DailyMission medium = Pick({&pools.mediumMissions, &pools.easyMissions, &pools.hardMissions}, taken);
    medium.CoinReward = rewards.medium;
    taken.push_back(medium.Goal);
    DailyMission hard = Pick({&pools.hardMissions, &pools.mediumMissions, &pools.easyMissions}, taken);
    hard.CoinReward = rewards.hard;

    std::vector<DailyMissionProgression> out;
    for (const DailyMission& m : {easy, medium, hard}) {
        DailyMissionProgression p;
        p.Mission = m;
        p.Mission->Claimed = false;
        out.push_back(p);
    }
    return out;
}

}  // namespace Nivra
