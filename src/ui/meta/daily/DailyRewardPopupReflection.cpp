/*
 * Exposes the reward pop-up to the script layer under a fixed name, with its colours, its
 * coin-flight flag and the calls that open, close, refresh and claim.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/daily/DailyRewardPopup.h"

namespace Nivra {

void RegisterDailyRewardPopupType() {
    using P = DailyRewardPopup;
    // Scripts find the type by this string, so renaming the class must not change it.
    WexScript::RegisterComponent<P>("Nivra.DailyRewardPopup")
        .Field("EarningCoins", &P::EarningCoins)
        .Field("DefaultButtonColor", &P::DefaultButtonColor)
        .Field("ActiveButtonColor", &P::ActiveButtonColor)
        .Property("IsShown", [](const P& p) { return p.IsShown(); })
        .Method("Show", &P::Show)
        .Method("Hide", &P::Hide)
        .Method("RefreshRewards", &P::RefreshRewards)
        .Method("IsRewardToClaim", &P::IsRewardToClaim)
        .Method("RefreshButton", &P::RefreshButton)
        .Method("OnClaimRewardButtonClicked", &P::OnClaimRewardButtonClicked);
}

}  // namespace Nivra
