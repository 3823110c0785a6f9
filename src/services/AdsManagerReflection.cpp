// Script view of the ad manager: its state queries. Showing ads takes native
// completion callbacks, which scripts cannot hand over, so it stays native.
#include "script/live/ComponentReflection.h"
#include "services/AdsManager.h"

namespace Nivra {

void RegisterAdsManagerType() {
    using A = AdsManager;
    WexScript::RegisterComponent<A>("Nivra.AdsManager")
        .Property("Instance", [] { return A::Instance(); })
        .Field("PauseTimeToResetIS", &A::PauseTimeToResetIS)
        .Field("TarvikBannerLoaded", &A::TarvikBannerLoaded)
        .Method("IsInAd", &A::IsInAd)
        .Method("IsRewardedAdAvailable", &A::IsRewardedAdAvailable)
        .Method("IsInterstitialAdAvailable", &A::IsInterstitialAdAvailable)
        .Method("IsInterstitialLoaded", &A::IsInterstitialLoaded)
        .Method("RefreshBannerDisplay", &A::RefreshBannerDisplay)
        .Method("PauseBanner", &A::PauseBanner)
        .Method("ResumeBanner", &A::ResumeBanner)
        .Method("StopBanner", &A::StopBanner)
        .Method("ResetInterstitialCoolDown", &A::ResetInterstitialCoolDown)
        .Method("RequestRewardedVideo", &A::RequestRewardedVideo)
        .Method("InterstitialName", &A::InterstitialName);
}

}  // namespace Nivra
