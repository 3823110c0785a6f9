#pragma once
// The publisher SDK's facade. Its ad and analytics services are not present on
// this platform, so the consent flags it is handed are kept (and logged with
// the SDK's "[Corvane]" prefix) for whoever registers later and for tests.
// Process-wide, main thread only.
#include <optional>
#include <string>
#include <vector>

namespace Nivra {

class Corvane {
public:
    static Corvane* Instance();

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
