/*
 * Stamps seven times with one clock reading; the two FirstTime fields keep their own default.
 */
#include "frame/NivraSave.h"

namespace Nivra {

NivraSave::NivraSave() {
    const engine::DateTime now = engine::DateTime::Now();
    dailyMissionsStart = now;
    lastRewardObtained = now;
    dailyRewardStart = now;
    LastSessionEnd = now;
    CurrentSessionStart = now;
    CurrentLevelStart = now;
    CurrentTutoStart = now;
}

}  // namespace Nivra
