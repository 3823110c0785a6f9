#pragma once
// One day of the daily-reward cycle as stored in the save.
#include <cstdint>
#include <optional>
#include <string>

namespace Nivra {

class DailyReward {
public:
    bool Claimed = false;
    int32_t CoinReward = 0;
    std::optional<std::string> SkinGift;  // name of a skin given that day, or null
};

}  // namespace Nivra
