#include "services/AdsEventListener.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "services/AdsManager.h"
#include "services/CorvaneEvents.h"
#include "services/GameAnalytics.h"
#include "services/TrackingManager.h"

namespace Nivra {

namespace {
using E = CorvaneEvents;

engine::Routine AtEndOfFrame(std::function<void()> call) {
    engine::WaitEndOfFrame wait;
    co_await wait;
    call();
}

// Every event the listener hears, for unsubscribing.
template <typename F>
void ForEachSubscribed(F&& f) {
    f(E::onRewardedVideoAdRewardedEvent);
    f(E::onRewardedVideoAdClosedEvent);
    f(E::onRewardedVideoAdShowFailedEvent);
    f(E::onRewardedVideoAdStartedEvent);
    f(E::onBannerAdLoadedEvent);
    f(E::onBannerAdLoadFailedEvent);
    f(E::onBannerAdClickedEvent);
    f(E::onBannerAdScreenPresentedEvent);
    f(E::onBannerAdScreenDismissedEvent);
    f(E::onInterstitialAdReadyEvent);
    f(E::onInterstitialAdLoadFailedEvent);
    f(E::onInterstitialAdClosedEvent);
    f(E::onInterstitialAdShowSucceededEvent);
    f(E::onInterstitialAdShowFailedEvent);
    f(E::onInterstitialAdClickedEvent);
}
}  // namespace

AdsManager* AdsEventListener::Manager() const { return _adsManager.Get(); }

void AdsEventListener::Awake() {
    if (!_adsManager.Get()) _adsManager = gameObject()->GetComponent<AdsManager>();
    if (!_adsManager.Get()) {
        engine::Log::Error("Missing reference to AdsManagerScript.  Please fix in the editor.");
        engine::Object::Destroy(this);
    }
    InitCallbacks();
}

void AdsEventListener::OnDestroy() { Unsubscribe(); }

void AdsEventListener::Unsubscribe() {
    ForEachSubscribed([this](auto& slot) { slot.Remove(this); });
}

void AdsEventListener::InitCallbacks() {
    const void* me = this;
    E::onRewardedVideoAdRewardedEvent.Add(
        [this](const VideoAdReward&) {
            engine::Log::Info("RewardedVideoRewardUser");
            if (AdsManager* m = Manager()) {
                m->SetAdUnitAndPlacement("rewarded", "");
                m->AdCompletePartial("rewarded");
            }
        },
        me);
    E::onRewardedVideoAdClosedEvent.Add(
        [this] {
            engine::Log::Info("RewardedVideoClosed");
            engine::Handle<AdsManager> manager = _adsManager;
            engine::RoutineScheduler::Main().Start(AtEndOfFrame([manager] {
                if (AdsManager* m = manager.Get()) m->AdClosed();
            }));
        },
        me);
    E::onRewardedVideoAdShowFailedEvent.Add(
        [this](const std::string&) {
            if (AdsManager* m = Manager()) m->AdDismissedPartial("rewarded");
        },
        me);
    E::onRewardedVideoAdStartedEvent.Add(
        [this](const std::string&) {
            if (AdsManager* m = Manager()) m->OnRewardedVideoStartedEvent();
        },
        me);
    E::onBannerAdLoadedEvent.Add(
        [this](const std::string&) {
            engine::Log::Info("Banner Loaded");
            if (AdsManager* m = Manager()) {
                m->TarvikBannerLoaded = true;
                m->OnBannerAdLoadedEvent();
            }
        },
        me);
    E::onBannerAdLoadFailedEvent.Add([](const std::string&) { GameAnalytics::NewDesignEvent("Banners:LoadFailed"); },
                                     me);
    E::onBannerAdClickedEvent.Add([](const std::string&) { GameAnalytics::NewDesignEvent("Banners:Clicked"); }, me);
    E::onBannerAdScreenPresentedEvent.Add(
        [](const std::string&) { GameAnalytics::NewDesignEvent("Banners:Expanded"); }, me);
    E::onBannerAdScreenDismissedEvent.Add([] { GameAnalytics::NewDesignEvent("Banners:Collapsed"); }, me);
    E::onInterstitialAdReadyEvent.Add(
        [this] {
            if (AdsManager* m = Manager()) m->OnInterstitialAdReadyEvent();
        },
        me);
    E::onInterstitialAdLoadFailedEvent.Add(
        [this] {
            if (AdsManager* m = Manager()) m->OnInterstitialAdLoadFailedEvent();
        },
        me);
    E::onInterstitialAdClosedEvent.Add(
        [this] {
            engine::Log::Info("IS video Closed");
            if (AdsManager* m = Manager()) m->AdCompletePartial("interstitial");
        },
        me);
    E::onInterstitialAdShowSucceededEvent.Add(
        [this](const std::string&) {
            engine::Log::Info("IS video Shown");
            if (AdsManager* m = Manager()) m->AdCompletePartial("interstitial");
        },
        me);
    E::onInterstitialAdShowFailedEvent.Add(
        [this](const std::string&) {
            if (AdsManager* m = Manager()) m->AdDismissedPartial("interstitial");
        },
        me);
    E::onInterstitialAdClickedEvent.Add(
        [this](const std::string&) {
            if (AdsManager* m = Manager()) m->OnInterstitialAdClickedEvent();
        },
        me);
}

void AdsEventListener::BannerLoaded(const std::string&, float) {
    if (AdsManager* m = Manager()) m->RefreshBannerDisplay();
}

void AdsEventListener::BannerFailedToLoad(const std::string&, const std::string& errorMsg) {
    engine::Log::Info("BannerFailedToLoad:" + errorMsg);
}

void AdsEventListener::BannerClicked(const std::string&) {
    TrackingManager::LogAppEvent("ad_banner_clicked", std::nullopt, nullptr, static_cast<TrackingChannel>(7));
    engine::Log::Info("BannerClicked");
}

void AdsEventListener::RewardedVideoLoaded(const std::string&) { engine::Log::Info("RewardedVideoLoaded"); }
void AdsEventListener::RewardedVideoFailedToLoad(const std::string&, const std::string&) {
    engine::Log::Info("RewardedVideoFailedToLoad");
}
void AdsEventListener::RewardedVideoShown(const std::string&) { engine::Log::Info("RewardedVideoShown"); }
void AdsEventListener::RewardedVideoFailedToShow(const std::string&, const std::string&) {
    engine::Log::Info("RewardedVideoFailedToShow");
}
void AdsEventListener::RewardedVideoClicked(const std::string&) { engine::Log::Info("RewardedVideoClicked"); }
void AdsEventListener::InterstitialAdLoaded(const std::string&) { engine::Log::Info("InterstitialAdLoaded"); }
void AdsEventListener::InterstitialAdFailedToShow(const std::string&) {
    engine::Log::Info("InterstitialAdFailedToShow");
}
void AdsEventListener::InterstitialClicked(const std::string&) { engine::Log::Info("InterstitialClicked"); }

void AdsEventListener::InterstitialAdFailedToLoad(const std::string&, const std::string& errorMsg) {
    engine::Log::Info("InterstitialAdFailedToLoad: " + errorMsg);
}

void AdsEventListener::RewardedVideoRewardUser(const std::string& adUnit, const std::string&, int) {
    engine::Log::Info("RewardedVideoRewardUser");
    if (AdsManager* m = Manager()) m->AdCompletePartial(adUnit);
}

void AdsEventListener::RewardedVideoClosed(const std::string& adUnit) {
    engine::Log::Info("RewardedVideoClosed " + std::to_string(engine::Time::frameCount()) + "  " + adUnit);
    engine::Handle<AdsManager> manager = _adsManager;
    engine::RoutineScheduler::Main().Start(AtEndOfFrame([manager, adUnit] {
        if (AdsManager* m = manager.Get()) m->AdDismissedPartial(adUnit);
    }));
}

void AdsEventListener::InterstitialShown(const std::string& adUnit) {
    engine::Log::Info("InterstitialShown");
    if (AdsManager* m = Manager()) m->AdCompletePartial(adUnit);
}

void AdsEventListener::InterstitialClosed(const std::string& adUnit) {
    engine::Log::Info("InterstitialClosed");
    if (AdsManager* m = Manager()) m->AdDismissedPartial(adUnit);
}

void AdsEventListener::AdsModuleInitialized(bool) {
    engine::Log::Info("Ads Module Correctly Initialized!");
    if (AdsManager* m = Manager()) m->AdsInitialized();
}

}  // namespace Nivra
