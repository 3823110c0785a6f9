#pragma once
// Turns the publisher SDK's events (CorvaneEvents) into calls on the ad
// manager on the same scene object, or into analytics events. It subscribes
// when created and, unlike the SDK's static events, does not outlive its
// object: it unsubscribes when destroyed, so a reloaded scene never reaches
// a destroyed manager. A rewarded close is handled at the end of its frame,
// so that a reward reported in the same frame counts first.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class AdsManager;

class AdsEventListener : public engine::Component {
public:
    engine::Handle<AdsManager> _adsManager;

    // Subscribes every handler again; one subscription each whatever the calls.
    void InitCallbacks();

    // Direct callbacks in the style of a mediation SDK's own events; nothing subscribes them.
    void BannerLoaded(const std::string& adUnit, float height);
    void BannerFailedToLoad(const std::string& adUnit, const std::string& errorMsg);
    void BannerClicked(const std::string& adUnit);
    void RewardedVideoLoaded(const std::string& adUnit);
    void RewardedVideoFailedToLoad(const std::string& adUnit, const std::string& errorMsg);
    void RewardedVideoShown(const std::string& adUnit);
    void RewardedVideoFailedToShow(const std::string& adUnit, const std::string& errorMsg);
    void RewardedVideoClicked(const std::string& adUnit);
    void InterstitialAdLoaded(const std::string& adUnit);
    void InterstitialAdFailedToShow(const std::string& adUnit);
    void InterstitialClicked(const std::string& adUnit);
    void InterstitialAdFailedToLoad(const std::string& adUnit, const std::string& errorMsg);
    void RewardedVideoRewardUser(const std::string& adUnit, const std::string& label, int amount);
    void RewardedVideoClosed(const std::string& adUnit);
    void InterstitialShown(const std::string& adUnit);
    void InterstitialClosed(const std::string& adUnit);
    void AdsModuleInitialized(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AdsManager* Manager() const;
    void Unsubscribe();
};

}  // namespace Nivra
