/*
 * Registers the daily-missions pop-up with the script layer as "Nivra.DailyMissionPopup", so
 * scripts can open, close, refresh and query it, and read its coin-flight flag.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/daily/DailyMissionPopup.h"

namespace Nivra {

void RegisterDailyMissionPopupType() {
    using P = DailyMissionPopup;
    WexScript::RegisterComponent<P>("Nivra.DailyMissionPopup")
        .Field("EarningCoins", &P::EarningCoins)
        .Property("IsShown", [](const P& p) { return p.IsShown(); })
        .Method("Show", &P::Show)
        .Method("Hide", &P::Hide)
        .Method("RefreshProgression", &P::RefreshProgression)
        .Method("IsRewardToClaim", &P::IsRewardToClaim);
}

}  // namespace Nivra
