#pragma once
// The publisher SDK's facade. Its ads come from our simulated network
// (SimulatedAdNetwork), which raises the SDK's events (CorvaneEvents); the
// consent flags it is handed are kept (and logged with the SDK's "[Corvane]"
// prefix) for tests. Process-wide, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "services/CorvaneEvents.h"

namespace Nivra {

class Corvane {
public:
    static Corvane* Instance();

    // Ads. Placement ids are accepted and not used. Without internet the
    // load- and show-failed events are raised before these return.
    void LoadBanner(BannerSize size, BannerPosition position, std::optional<std::string> placementId,
                    engine::Color bannerBackgroundColor);
    void ShowBanner(std::optional<std::string> placementId = std::nullopt);
    void HideBanner(std::optional<std::string> placementId = std::nullopt);
    void ShowInsterstitial(std::optional<std::string> placementId = std::nullopt);
    bool IsInterstitialAvailable(std::optional<std::string> placementId = std::nullopt);
    void ShowRewardedVideoAd(std::optional<std::string> placementId = std::nullopt);
    bool IsRewardedVideoAdAvailable(std::optional<std::string> placementId = std::nullopt);

    void SetTermsAndConditionsAcceptance(bool accepted);
    void SetTailoredAdsConsentGranted(bool granted);
    void SetAnalyticsTrackingConsentGranted(bool granted);

    std::optional<bool> TermsAccepted() const { return terms_; }
    std::optional<bool> TailoredAdsConsent() const { return tailoredAds_; }
    std::optional<bool> AnalyticsConsent() const { return analytics_; }
    // "Terms=true", "TailoredAds=false", ... in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ResetForTests();

private:
    std::optional<bool> terms_;
    std::optional<bool> tailoredAds_;
    std::optional<bool> analytics_;
    std::vector<std::string> calls_;
};

}  // namespace Nivra
