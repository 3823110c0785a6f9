#pragma once
// The publisher SDK's static events: what its ad mediation reports. The
// simulated network raises them; AdsEventListener subscribes. Adding a
// handler with an owner that already has one on that event replaces it, so
// subscribing twice leaves one subscription. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace Nivra {

struct VideoAdReward {
    std::string placementName;
    std::string rewardName;
    int32_t rewardAmount = 0;
};

enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };

struct CorvaneEvents {
    template <typename... A>
    struct Slot {
        engine::Event<A...> event;
        // One handler per owner: a second add replaces the first.
        engine::SubscriptionId Add(typename engine::Event<A...>::Handler fn, const void* owner) {
            if (owner) event.RemoveOwner(owner);
            return event.Add(std::move(fn), owner);
        }
        void Remove(const void* owner) { event.RemoveOwner(owner); }
        void Raise(A... args) { event.Raise(args...); }
        size_t Count() const { return event.Count(); }
    };

    // Rewarded videos.
    static inline Slot<const VideoAdReward&> onRewardedVideoAdRewardedEvent;
    static inline Slot<> onRewardedVideoAdClosedEvent;
    static inline Slot<const std::string&> onRewardedVideoAdShowFailedEvent;
    static inline Slot<const std::string&> onRewardedVideoAdStartedEvent;
    static inline Slot<bool, const std::string&> onRewardedVideoAvailabilityChangedEvent;
    static inline Slot<> onRewardedVideoAdEndedEvent;
    static inline Slot<const std::string&> onRewardedVideoAdClickedEvent;
    // Interstitials.
    static inline Slot<> onInterstitialAdReadyEvent;
    static inline Slot<> onInterstitialAdLoadFailedEvent;
    static inline Slot<const std::string&> onInterstitialAdShowSucceededEvent;
    static inline Slot<const std::string&> onInterstitialAdShowFailedEvent;
    static inline Slot<const std::string&> onInterstitialAdClickedEvent;
    static inline Slot<> onInterstitialAdOpenedEvent;
    static inline Slot<> onInterstitialAdClosedEvent;
    // Banner.
    static inline Slot<const std::string&> onBannerAdLoadedEvent;
    static inline Slot<const std::string&> onBannerAdLoadFailedEvent;
    static inline Slot<const std::string&> onBannerAdClickedEvent;
    static inline Slot<const std::string&> onBannerAdScreenPresentedEvent;
    static inline Slot<> onBannerAdScreenDismissedEvent;
    static inline Slot<> onBannerAdLeftApplicationEvent;
    static inline Slot<> onInitialized;
};

}  // namespace Nivra
