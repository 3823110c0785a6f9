#pragma once
// The coins of a daily claim flying to the HUD's counter. The coins are
// already in the save when they take off: the flight only shows them.
#include <functional>

#include "engine/core/LifeToken.h"
#include "engine/time/DelayedCalls.h"

namespace engine::ui {
class RectTransform;
}

namespace Nivra::DailyCoinFlight {

inline constexpr int kCoins = 20;
inline constexpr float kStagger = 0.05f;
inline constexpr float kFlight = 0.3f;
// Real seconds until the coins are cleared and `landed` runs.
inline constexpr float kCleanUp = 1.0f;

// Clears coins still flying, starts a new list of them, plays "Coins" and
// launches them from `from`. `pending` holds the clean-up of the running
// flight: a new flight replaces it, so an earlier flight never ends a later one.
void Launch(engine::ui::RectTransform* from, engine::LifeToken life, engine::DelayedCallHandle& pending,
            std::function<void()> landed);

}  // namespace Nivra::DailyCoinFlight
