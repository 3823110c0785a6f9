#pragma once
// The abstract game manager: tuning values and services every game shares
// (ads pacing, rating prompt, notifications, remote configuration, loading
// screen), the single `Instance`, the A/B panel hand-over, the pause hook and
// the between-level gates. GameManager<SaveType> adds the save root and the
// start-up sequence; the game's GameController is the one concrete manager.
//
// Lifetime: a scene component. Instance() reads none before the manager is
// created and after it is destroyed (a scene reload makes a new one).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Regex.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "frame/GameSpecificSave.h"
#include "frame/GenericSaveBase.h"
#include "frame/JsonStatus.h"

namespace Nivra {

class GameManagerBase : public engine::Component {
public:
    static GameManagerBase* Instance();
    // A manager exists and its start-up is complete.
    static bool IsGameInitialized();
    // Nothing sets the consent flag of the manager; kept for the services that ask.
    static bool GDPRConsentGiven();

    // Texts of the rating prompt; localised at initialisation.
    static inline std::string STRING_YES = "Yes";
    static inline std::string STRING_NO = "No";
    static inline std::string STRING_LIKEMSG = "Do you like {0}?";

    // --- Notifications and Rating ---
    int NotificationAskLevel = 4;
    float NotificationAskIntervalHours = 16;
    std::string NotificationAskMessage = "Do you want to be notified when you can unlock new levels?";
    float RatingInitialMinutes = 15;
    float RatingMinRuningMinutes = 3;
    float RatingIntervalHours = 24;
    bool UseAndroidNativeReview = true;
    std::string AndroidPlayStoreURL;
    // The legal links of the settings pop-up; its links line shows only with both.
    std::string PrivacyURL;
    std::string TermsOfUseURL;
    engine::Color AndroidNotifsColor = engine::Color::white();
    bool UseRemoteNotifs = false;
    // --- Remote configuration ---
    std::string ConfigUrl;
    std::string ConfigUrlDevBuilds;
    std::string ConfigCacheFile = "config.txt";
    bool ApplyConfigInEditor = false;
    std::string TestConfig;
    // --- SDK Keys (kept for the SDKs; this game never reads them) ---
    std::string IOSGameId = "1234";
    std::string AttributionApiKey = "SORVELO0ATTRIBUTION0000000000000";
    std::string MediationSdkKey =
        "sorvelo-mediation_key-0000000000000000000000000000000000000000000000000000000000000000";
    // --- Ads ---
    bool UseBanners = false;
    std::string ISRegexPattern = "[\\w]*";
    float SecondsBetweenInterstitials = 60;
    float SecondsBeforeFirstInterstitial = 30;
    int LevelsBetweenInterstitials = 100;
    // --- Loading Screen ---
    engine::Color LoadingBGColor = engine::Color(0, 1, 0, 1);
    std::shared_ptr<engine::Sprite> LoadingSplashImage;

    std::string SaveFile = "save.json";

    // --- the save (GameManager<SaveType> implements these) ---
    virtual bool IsPrestigeReady() { return false; }
    // The save root, or null before it is loaded.
    virtual GenericSaveBase* GetSave() = 0;
    virtual std::unique_ptr<GameSpecificSave> CreateNewGameSave() = 0;
    // Loads the save file (or its backup) or starts a fresh save; never fails.
    virtual void LoadSave() = 0;
    // Writes the whole root; the status says whether it reached the disk
    // (failures are also logged).
    virtual JsonStatus SaveGame() = 0;
    virtual bool IsPointerOverOtherObjects() { return false; }

    // --- start-up ---
    // Reports the A/B panel to analytics (no write).
    void TrackPanel();
    static bool IsGDPRRegion() { return false; }
    void GiveConsent() {}
    void GDPRPopupAccepted();
    bool isInitializedFlag() const { return _isInitialized; }

    // --- between levels ---
    bool TryShowingRating();
    bool TryAskPushNotifications() { return false; }
    // The interstitial placement filter; false before initialisation builds it.
    bool ShouldISBeDisplayed(const std::string& placement) const;
    // The store's in-app review; this platform has none, so the store page opens.
    engine::Routine AndroidNativeReview();
    // With probability `ratio`, a GET of `url` whose answer is ignored (https,
    // or http to loopback: the HTTP client's rule).
    void HitURL(const std::string& url, float ratio);

    engine::DateTime startTime() const { return _startTime; }
    void SetStartTimeForTests(engine::DateTime utc) { _startTime = utc; }

protected:
    GameManagerBase();

    // Creation hook: sets Instance.
    void Awake() override;
    // Pause hook: on resume outside an ad, restarts the running clock; then TrackPanel.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The regular expression and the loading-screen hide.
    virtual void OnInitialized();
    // Decides and applies the A/B panel (writes the save only when it changed).
    void InitConfig();
    // Registers this object's console commands (again: registering replaces).
    virtual void RegisterCommands();
    void OpenStorePage();
    // STRING_LIKEMSG with the product name as argument 0.
    static std::string LikeMessage();

    // The answer to the rating prompt.
    void OnRatingAnswered(bool accepted);

    bool _isInitialized = false;
    engine::DateTime _startTime;
    bool _GDPRConsentGiven = false;
    std::optional<engine::Regex> _ISRegex;

private:
    engine::Routine HideLoadingScreen();
};

}  // namespace Nivra
