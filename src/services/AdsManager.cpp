#include "services/AdsManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"
#include "frame/GameManagerBase.h"

namespace Nivra {

AdsManager* AdsManager::Instance() { return engine::SingleInstance<AdsManager>::Get(); }

void AdsManager::Awake() { engine::SingleInstance<AdsManager>::Set(this); }

void AdsManager::OnDestroy() { engine::SingleInstance<AdsManager>::Clear(this); }

std::string AdsManager::InterstitialName(const std::string& placement) {
    std::string name = placement;
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Interstitial";
}

void AdsManager::ShowRewarded(const std::string& placement, AdCompleteCallback callback) {
    ++rewardedRequests_;
    if (_isInAd) return;  // one at a time; the callback of a dropped request is never called
    if (!IsRewardedAdAvailable()) {
        engine::Log::Info("Ads> no rewarded video ready for " + placement);
        if (callback) callback(false);
        return;
    }
    // No ad network on this platform: an available video cannot exist.
    if (callback) callback(false);
}

bool AdsManager::PacingAllows(bool force, std::optional<float> overrideDelay) const {
    if (force) return true;
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager) return false;
    double since = _lastAdRealTime < 0 ? engine::Time::realtimeSinceStartup()
                                       : engine::Time::realtimeSinceStartup() - _lastAdRealTime;
    float delay = overrideDelay ? *overrideDelay : manager->SecondsBetweenInterstitials;
    if (since > delay) return true;
    const GenericSaveBase* root = manager->GetSave();
    int level = root && root->GetSave() ? root->GetSave()->LevelForAds() : 0;
    return level - _lastAdLevel >= manager->LevelsBetweenInterstitials;
}

void AdsManager::ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force,
                                  std::optional<float> overrideDelay) {
    if (_isInAd) return;
    ++interstitialRequests_;
    lastInterstitialPlacement_ = placement;
    GameManagerBase* manager = GameManagerBase::Instance();
    const GenericSaveBase* root = manager ? manager->GetSave() : nullptr;
    bool shown = false;
    if (root && root->ShowAds && manager->ShouldISBeDisplayed(placement) && PacingAllows(force, overrideDelay) &&
        IsInterstitialLoaded()) {
        engine::Log::Info("Ads> would show " + InterstitialName(placement));
        // No ad network: nothing is loaded, so this is never reached today.
    } else {
        engine::Log::Info("Ads> no interstitial for " + placement);
    }
    if (callback) callback(shown);
}

}  // namespace Nivra
