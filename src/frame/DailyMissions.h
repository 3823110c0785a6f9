#pragma once
// The designer's mission pools, one per tier. Read from content (ui/Daily.json);
// the tier rewards come from the controller, not from the pools.
#include <vector>

#include "frame/DailyMission.h"
#include "frame/Json.h"

namespace Nivra {

class DailyMissions {
public:
    std::vector<DailyMission> easyMissions;
    std::vector<DailyMission> mediumMissions;
    std::vector<DailyMission> hardMissions;

    // Entries with an unknown goal name or an objective below 1 are logged and skipped.
    static DailyMissions FromJson(const Json& doc);
};

// The day rewards of the login cycle: day 1 and day 2 coins, and the coins
// day 3 gives when no skin is left to offer.
struct DailyRewardAmounts {
    int Day1Coins = 300;
    int Day2Coins = 1500;
    int NoSkinCoins = 5000;

    static DailyRewardAmounts FromJson(const Json& doc);
};

class GameController;

// Reads content/ui/Daily.json into the controller: the pools, the reward
// amounts (the skin order lists are the catalogue's). A missing or bad file keeps the defaults.
void ApplyDailyContent(GameController& game);

}  // namespace Nivra
