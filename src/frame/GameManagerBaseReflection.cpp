// Script view of the game manager: its tuning fields, queries and hooks.
// Addresses, keys and file names are left out on purpose: remote code must
// not redirect downloads or the save file.
#include "frame/GameManagerBase.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterGameManagerBaseType() {
    using G = GameManagerBase;
    WexScript::RegisterComponent<G>("Nivra.GameManagerBase")
        .Property("Instance", [] { return G::Instance(); })
        .Method("IsGameInitialized", +[] { return G::IsGameInitialized(); })
        .Method("GDPRConsentGiven", +[] { return G::GDPRConsentGiven(); })
        .Method("IsGDPRRegion", +[] { return G::IsGDPRRegion(); })
        .Method("IsPointerOverOtherObjects", [](G& g) { return g.IsPointerOverOtherObjects(); })
        .Method("TryAskPushNotifications", [](G& g) { return g.TryAskPushNotifications(); })
        .Field("STRING_YES", &G::STRING_YES)
        .Field("STRING_NO", &G::STRING_NO)
        .Field("STRING_LIKEMSG", &G::STRING_LIKEMSG)
        .Field("NotificationAskLevel", &G::NotificationAskLevel)
        .Field("NotificationAskIntervalHours", &G::NotificationAskIntervalHours)
        .Field("NotificationAskMessage", &G::NotificationAskMessage)
        .Field("RatingInitialMinutes", &G::RatingInitialMinutes)
        .Field("RatingMinRuningMinutes", &G::RatingMinRuningMinutes)
        .Field("RatingIntervalHours", &G::RatingIntervalHours)
        .Field("UseAndroidNativeReview", &G::UseAndroidNativeReview)
        .Field("AndroidNotifsColor", &G::AndroidNotifsColor)
        .Field("UseRemoteNotifs", &G::UseRemoteNotifs)
        .Field("UseBanners", &G::UseBanners)
        .Field("ISRegexPattern", &G::ISRegexPattern)
        .Field("SecondsBetweenInterstitials", &G::SecondsBetweenInterstitials)
        .Field("SecondsBeforeFirstInterstitial", &G::SecondsBeforeFirstInterstitial)
        .Field("LevelsBetweenInterstitials", &G::LevelsBetweenInterstitials)
        .Field("LoadingBGColor", &G::LoadingBGColor)
        .Method("IsPrestigeReady", [](G& g) { return g.IsPrestigeReady(); })
        .Method("TrackPanel", &G::TrackPanel)
        .Method("TryShowingRating", &G::TryShowingRating)
        .Method("ShouldISBeDisplayed", &G::ShouldISBeDisplayed)
        .Method("GiveConsent", &G::GiveConsent)
        .Method("GDPRPopupAccepted", &G::GDPRPopupAccepted)
        // Fire and forget; the HTTP client refuses anything but https (and loopback http).
        .Method("HitURL", &G::HitURL)
        .Method("isInitializedFlag", &G::isInitializedFlag);
}

}  // namespace Nivra
