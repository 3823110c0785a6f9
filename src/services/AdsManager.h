#pragma once
// The ad manager: whether an interstitial may show at a placement (pacing),
// rewarded videos, the bottom banner, the game's time stopped while an ad
// runs, rewarded-video counters and their analytics. It reaches the ads only
// through the publisher SDK's facade (Corvane) and hears what happened
// through the handlers below, which AdsEventListener calls.
//
// Sound where the plain flow is not: the ad's state and the stopped time
// are set before the facade is asked to show (an offline show fails inside
// that call, and its handling must find the ad started and put the time
// back); every ad's callback is called exactly once (it is taken out before
// it runs); the cool-downs and the background pause are measured on the
// monotonic clock (a wall-clock change neither skips nor stalls them).
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/DelayedCalls.h"

namespace Nivra {

class AdsManager : public engine::Component {
public:
    using AdCompleteCallback = std::function<void(bool success)>;

    static AdsManager* Instance();
    static bool IsInitialized() { return Instance() != nullptr; }

    float PauseTimeToResetIS = 600;
    bool TarvikBannerLoaded = false;

    bool IsInAd() const { return _isInRewarded || _isInInterstitial; }
    engine::DateTime LastAdSeenDateTime() const { return _lastAdSeen; }
    // Puts the manager in (or out of) an interstitial without the network.
    void SetInAdForTests(bool inAd) { _isInInterstitial = inAd; }

    void ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force = false,
                          std::optional<float> overrideDelay = std::nullopt);
    void ShowRewarded(const std::string& placement, AdCompleteCallback callback);

    bool IsRewardedAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    void IsRewardedAdAvailablePartial(bool& available) const { available = IsRewardedAdAvailable(); }
    void IsInterstitialAdAvailablePartial(bool& available) const { available = IsInterstitialAdAvailable(); }
    // The ready flag as refreshed every physics step.
    bool IsInterstitialLoaded() const { return _interstitialReady; }

    void ResetInterstitialCoolDown(bool startOrResume);
    void RequestRewardedVideo(bool afterError, bool forceReload);

    void RefreshBannerDisplay();
    void PauseBanner();
    void ResumeBanner();
    void StopBanner();
    static bool BannerIsShown() { return _bannerIsShown; }

    void ShowErrorPopup(const std::string& message);
    void SetAdUnitAndPlacement(const std::string& adUnit, const std::string& placement);
    void ShowFakeInterstitial(AdCompleteCallback callback) { (void)callback; }

    // --- handlers, called by AdsEventListener ---
    void AdCompletePartial(const std::string& adUnitId);
    void AdComplete(const std::string& adUnitId) { AdCompletePartial(adUnitId); }
    void AdDismissedPartial(const std::string& adUnitId);
    void AdDismissed(const std::string& adUnitId) { AdDismissedPartial(adUnitId); }
    void AdClosed();
    void AdsInitialized();
    void RVFailedToLoad();
    void OnRewardedVideoStartedEvent();
    void OnInterstitialAdReadyEvent();
    void OnInterstitialAdLoadFailedEvent();
    void OnInterstitialAdClickedEvent();
    void OnBannerAdLoadedEvent();
    void BannerLoaded(const std::string&) {}
    void AdLoaded(const std::string&) {}
    void AdFailed(const std::string&, const std::string&) {}

    // The interstitial name shown for a placement: first letter lowered, "Interstitial" appended.
    static std::string InterstitialName(const std::string& placement);

    // --- read by tests and the console ---
    bool Initialized() const { return _initialized; }
    float RewardedRequestDelay() const { return _rewardedRequestDelay; }
    bool RewardedRetryPending() const;
    int BannerPauseCount() const { return _bannerPauseCpt; }
    const std::optional<std::string>& CurrentAdPlacement() const { return _currentAdPlacement; }
    const std::optional<std::string>& CurrentAdUnit() const { return _currentAdUnit; }
    // Seconds of the interstitial cool-down so far (negative: the first-ad offset still runs).
    double CoolDownElapsed() const { return MonotonicNow() - _lastAdSeenClock; }
    int LastAdLevel() const { return _lastAdLevel; }
    bool HasPendingCallback() const { return static_cast<bool>(_currentAdCallback); }
    // The monotonic clock of the cool-downs, seconds (the engine's steady
    // real-time clock); tests may replace it.
    static double MonotonicNow();
    static double PauseClockNow();
    static inline std::function<double()> clockForTests;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    int LevelForAds() const;
    std::string LevelText() const;
    void StartAdsCompleteDelay();
    void ShowVideoFailedPopup(std::function<void()> onClosed);
    void RegisterCommands();
    void TestInterstitial();

    static inline bool _bannerIsShown = false;

    bool _interstitialReady = false;
    bool _initialized = false;
    bool _gameStarted = false;
    bool _testInterstitialPending = false;
    int32_t _bannerPauseCpt = 0;
    engine::DateTime _lastPause = engine::DateTime::MinValue();
    double _lastPauseClock = -1;  // monotonic; -1: never paused
    float _rewardedRequestDelay = 2;
    engine::DelayedCallHandle _rewardedReloadTween;
    engine::DateTime _lastAdSeen;
    double _lastAdSeenClock = 0;  // monotonic twin of _lastAdSeen
    int32_t _lastAdLevel = 0;
    AdCompleteCallback _currentAdCallback;
    std::optional<std::string> _currentAdPlacement;
    std::optional<std::string> _currentAdUnit;
    bool _isInRewarded = false;
    bool _isInInterstitial = false;
    engine::DelayedCallHandle _adsCompleteTween;
};

}  // namespace Nivra
