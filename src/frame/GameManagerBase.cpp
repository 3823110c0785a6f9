/*
 * Takes the game manager from consent to the rating prompt. GDPRPopupAccepted marks the manager
 * initialised and calls OnInitialized, which compiles the interstitial filter that
 * ShouldISBeDisplayed asks and starts the routine that hides the loading screen. InitConfig
 * settles the A/B panel in the save and reports it through TrackPanel, which also runs on each
 * resume. The rating path goes from TryShowingRating to the answer callback and on to the store
 * page. It shares _startTime with the pause hook, so a resume outside an ad puts the prompt off.
 */
#include "frame/GameManagerBase.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SingleInstance.h"
#include "remoteconfig/ConfigManager.h"
#include "services/AdsManager.h"
#include "services/NetworkStatus.h"
#include "services/TrackingManager.h"
#include "engine/ui/Image.h"
#include "ui/IdleUI.h"

namespace Nivra {

GameManagerBase::GameManagerBase() : _startTime(engine::DateTime::UtcNow()) {}

GameManagerBase* GameManagerBase::Instance() { return engine::SingleInstance<GameManagerBase>::Get(); }

bool GameManagerBase::IsGameInitialized() {
    GameManagerBase* manager = Instance();
    return manager && manager->_isInitialized;
}

bool GameManagerBase::GDPRConsentGiven() {
    GameManagerBase* manager = Instance();
    return manager && manager->_GDPRConsentGiven;
}

void GameManagerBase::Awake() { engine::SingleInstance<GameManagerBase>::Set(this); }

void GameManagerBase::OnDestroy() { engine::SingleInstance<GameManagerBase>::Clear(this); }

void GameManagerBase::RegisterCommands() {}

void GameManagerBase::OnApplicationPause(bool paused) {
    if (paused) return;
    AdsManager* ads = AdsManager::Instance();
    // Coming back from an ad is not a new session, so the clock that RatingMinRuningMinutes is
    // measured on keeps running. Without an ads manager it is left alone as well.
    if (ads && !ads->IsInAd()) _startTime = engine::DateTime::UtcNow();
    TrackPanel();
}

void GameManagerBase::TrackPanel() {
    GenericSaveBase* save = GetSave();
    if (!save || !save->ABTestPanel || *save->ABTestPanel == GenericSaveBase::DEFAULT_PANEL) return;
    TrackingManager::LogAppEvent("RefreshPanel");
    // Joining is logged once per change of panel, the refresh on every call: with panel "B" and
    // another one joined, both events go out now and the next resume logs only RefreshPanel.
    if (save->ABTestPanel != save->joinedABTestPanel) {
        save->joinedABTestPanel = save->ABTestPanel;
        TrackingManager::LogAppEvent("JoinPanel");
    }
}

void GameManagerBase::InitConfig() {
    GenericSaveBase* save = GetSave();
    if (!save) return;
    // A save without a panel counts as being on the default one, so a run that is given the
    // default does not write the file.
    std::string previous = save->ABTestPanel.value_or(GenericSaveBase::DEFAULT_PANEL);
    ConfigManager* config = ConfigManager::Instance();
    std::string panel = config ? config->DecidePanel(previous) : previous;
    save->ABTestPanel = panel;
    engine::Log::Info("Startup> panel " + panel + (panel != previous ? " (was " + previous + ")" : ""));
    if (panel != previous) SaveGame();
    // Every run here is a player's build, never the editor: the panel applies.
    if (config) config->ApplyPanel(panel);
    // TrackPanel reads the panel from the save, so it has to follow the assignment above.
    TrackPanel();
}

void GameManagerBase::GDPRPopupAccepted() {
    GiveConsent();
    // Set before the hook, so that an override of OnInitialized already sees IsGameInitialized()
    // return true.
    _isInitialized = true;
    OnInitialized();
}

void GameManagerBase::OnInitialized() {
    try {
        // Compiled from the pattern as it stands now; a later change to ISRegexPattern has no
        // effect until this runs again.
        _ISRegex.emplace(ISRegexPattern);
    } catch (const engine::RegexError& e) {
        // A bad pattern from the remote configuration filters every placement out.
        _ISRegex.reset();
        engine::Log::Error("Ads> interstitial filter \"" + ISRegexPattern + "\" is not a valid pattern: " + e.what());
    }
    StartCoroutine(HideLoadingScreen());
}

engine::Routine GameManagerBase::HideLoadingScreen() {
    co_await engine::WaitEndOfFrame{};
    if (IdleUI* ui = IdleUI::Instance())
        if (engine::ui::Image* background = ui->LoadingBGImage.Get()) background->gameObject()->SetActive(false);
    engine::Log::Info("Startup> loading screen hidden");
    TrackingManager::LogAppEvent("GameInitialized");
}

bool GameManagerBase::ShouldISBeDisplayed(const std::string& placement) const {
    if (!_ISRegex) return false;
    try {
        return _ISRegex->IsMatch(placement);
    } catch (const engine::RegexError& e) {
        // The pattern gave up on this placement: no interstitial rather than a frozen frame.
        engine::Log::Error("Ads> interstitial filter failed on \"" + placement + "\": " + e.what());
        return false;
    }
}

std::string GameManagerBase::LikeMessage() {
    std::string text = STRING_LIKEMSG;
    const std::string token = "{0}";
    const std::string& name = engine::Application::productName();
    // The search resumes after the inserted name, so a name that itself holds "{0}" cannot loop
    // forever. In "Do you like {0}?" the token is at 12; a three-letter name moves the search on
    // to 15.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + name.size()))
        text.replace(at, token.size(), name);
    return text;
}

bool GameManagerBase::TryShowingRating() {
    GenericSaveBase* save = GetSave();
    if (!save) return false;
    const std::string& version = engine::Application::version();
    if (save->LastReviewedVersion && *save->LastReviewedVersion == version) return false;
    engine::DateTime now = engine::DateTime::UtcNow();
    // The comparisons are strict: with the default of 15, an install exactly 15 minutes old is
    // still refused.
    if (!((now - save->InstallTime).TotalMinutes() > RatingInitialMinutes)) return false;
    if (!((now - _startTime).TotalMinutes() > RatingMinRuningMinutes)) return false;
    if (!((now - save->LastReviewTime).TotalHours() > RatingIntervalHours) || !NetworkStatus::IsReachable())
        return false;
    IdleUI* ui = IdleUI::Instance();
    if (!ui) {
        // Nothing could show the prompt: let the interstitial have its turn.
        engine::Log::Warning("Rating> no UI frame to show the prompt");
        return false;
    }
    // Stamped when the question is shown, not when it is answered, so a prompt left unanswered
    // also waits RatingIntervalHours.
    save->LastReviewTime = now;
    // The answer can come after a scene reload has destroyed this manager; the life token is
    // tested before `this` is used.
    ui->ShowRatingMessage("", LikeMessage(), STRING_YES, STRING_NO, nullptr, [this, life = Life()](bool accepted) {
        if (life.Alive()) OnRatingAnswered(accepted);
    });
    SaveGame();
    return true;
}

void GameManagerBase::OnRatingAnswered(bool accepted) {
    if (accepted) {
        if (UseAndroidNativeReview)
            StartCoroutine(AndroidNativeReview());
        else
            OpenStorePage();
        // Only a yes records the version. After a no, the same version may ask again once the
        // interval has passed.
        if (GenericSaveBase* save = GetSave()) save->LastReviewedVersion = engine::Application::version();
        SaveGame();
    }
    TrackingManager::LogAppEvent("AcceptedRating", std::nullopt,
                                 TrackingManager::Dimensions{{"result", accepted ? "True" : "False"}});
}

engine::Routine GameManagerBase::AndroidNativeReview() {
    engine::Log::Info("Try to Show Android Native Review");
    engine::Log::Info("Android Native Review : Request Flow Operation");
    co_await engine::WaitNextFrame{};
    // No store review service on this platform: the request fails.
    engine::Log::Info("Android Native Review Request Flow Operation Error Code : PlayStoreNotFound");
    OpenStorePage();
}

void GameManagerBase::OpenStorePage() {
    if (AndroidPlayStoreURL.empty()) {
        engine::Log::Warning("Rating> no store page set");
        return;
    }
    engine::Application::OpenURL(AndroidPlayStoreURL);
}

void GameManagerBase::HitURL(const std::string& url, float ratio) {
    // With a ratio of 0.25, a draw of 0.1 sends the request and a draw of 0.6 does not.
    if (!(ratio > engine::Random::value())) return;
    NetworkStatus::SendGet(url);
}

}  // namespace Nivra
