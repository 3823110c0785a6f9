#pragma once
// The ad manager: interstitials, rewarded videos and the banner hook, with
// the pacing rules of interstitials. This platform has no ad network, so no
// ad is ever loaded: every request that passes its gates ends with
// callback(false) at once, and IsInAd stays false. The gates are real, so the
// level flow behaves as on a device whose ads are not ready.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Nivra {

class AdsManager : public engine::Component {
public:
    using AdCompleteCallback = std::function<void(bool success)>;

    static AdsManager* Instance();

    bool IsInAd() const { return _isInAd; }
    void SetInAdForTests(bool inAd) { _isInAd = inAd; }
    bool IsRewardedAdAvailable() const { return rewardedReady_; }
    void IsRewardedAdAvailablePartial(bool& available) const { available = IsRewardedAdAvailable(); }
    bool IsInterstitialLoaded() const { return interstitialReady_; }

    void ShowRewarded(const std::string& placement, AdCompleteCallback callback);
    void ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force = false,
                          std::optional<float> overrideDelay = std::nullopt);
    void RefreshBannerDisplay() {}

    // The interstitial name shown for a placement: first letter lowered, "Interstitial" appended.
    static std::string InterstitialName(const std::string& placement);

    // Requests seen (the debug console and tests read them).
    int InterstitialRequests() const { return interstitialRequests_; }
    const std::string& LastInterstitialPlacement() const { return lastInterstitialPlacement_; }
    int RewardedRequests() const { return rewardedRequests_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool PacingAllows(bool force, std::optional<float> overrideDelay) const;

    bool _isInAd = false;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    double _lastAdRealTime = -1;  // realtime of the last ad, -1: none yet
    int _lastAdLevel = 0;
    int interstitialRequests_ = 0;
    int rewardedRequests_ = 0;
    std::string lastInterstitialPlacement_;
};

}  // namespace Nivra
