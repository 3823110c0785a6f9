/*
 * Decides whether an ad may run, stops game time while it does and answers the caller through one
 * stored callback. ShowInterstitial and ShowRewarded store the callback and placement, set their
 * in-ad flag and call the facade. The ad then ends in AdCompletePartial, AdDismissedPartial or
 * AdClosed, which take the callback out and set the time scale to 1. Both kinds of ad share that
 * one callback and placement. LateUpdate does the start-up work once the game is initialised, and
 * a return from the background refreshes the banner, the rewarded retry and, after a long pause,
 * the cool-down.
 */
#include "services/AdsManager.h"

#include <cctype>
#include <memory>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"
#include "frame/GameManagerBase.h"
#include "frame/NivraSave.h"
#include "services/Corvane.h"
#include "services/GameAnalytics.h"
#include "services/SimulatedAdNetwork.h"
#include "services/TrackingManager.h"
#include "ui/IdleUI.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {
// Seconds the in-ad flags stay set after a completed ad.
constexpr float kAdsCompleteDelay = 0.25f;
// Seconds before the first retry of a rewarded request; it matches the initial value of
// _rewardedRequestDelay, so a reset brings back the starting state.
constexpr float kFirstRewardedRequestDelay = 2;

// Null until a game manager exists, so callers test the result before reading it.
GenericSaveBase* Save() {
    GameManagerBase* manager = GameManagerBase::Instance();
    return manager ? manager->GetSave() : nullptr;
}

// The cast gives null when the inner save is of another type, as well as when there is no save.
NivraSave* Record() {
    GenericSaveBase* root = Save();
    return root ? dynamic_cast<NivraSave*>(root->GetSave()) : nullptr;
}

void Design(const std::string& name) { GameAnalytics::NewDesignEvent(name); }

std::string Frame() { return std::to_string(engine::Time::frameCount()); }

const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

AdsManager* AdsManager::Instance() { return engine::SingleInstance<AdsManager>::Get(); }

// Cool-downs count the frame driver's unscaled seconds: monotonic, untouched by
// wall-clock changes, and the same in every headless run (real elapsed time
// would make pacing depend on how fast the machine draws).
double AdsManager::MonotonicNow() {
    // The test clock replaces this clock and PauseClockNow together, so one function drives both
    // cool-downs and pauses.
    return clockForTests ? clockForTests() : engine::Time::unscaledTimeAsDouble();
}

// A pause lasts while no frames run, so its length is real time.
double AdsManager::PauseClockNow() {
    return clockForTests ? clockForTests() : engine::Time::realtimeSinceStartup();
}

void AdsManager::Awake() {
    engine::SingleInstance<AdsManager>::Set(this);
    _lastAdSeen = engine::DateTime::Now();
    // Both forms of the time are always set together: the clock value is the one compared, the
    // date is for logs and LastAdSeenDateTime.
    _lastAdSeenClock = MonotonicNow();
    _interstitialReady = false;
    RegisterCommands();
}

// The console commands and both delayed calls hold a pointer to this object, so they are removed
// before it goes.
void AdsManager::OnDestroy() {
    engine::DebugConsole::Main().UnregisterOwner(this);
    engine::DelayedCalls::Main().Kill(_adsCompleteTween);
    engine::DelayedCalls::Main().Kill(_rewardedReloadTween);
    engine::SingleInstance<AdsManager>::Clear(this);
}

void AdsManager::RegisterCommands() {
    auto& console = engine::DebugConsole::Main();
    console.Register("DumpPlacementIds", this, [] {});
    console.Register("TestRewarded", this, [this] {
        ShowRewarded("star", [](bool success) { engine::Log::Info(std::string("Callback: ") + TrueFalse(success)); });
    });
    console.Register("TestInterstitial", this, [this] {
        // Asked at start-up (a command line), it waits for the save that the pacing reads.
        if (!_gameStarted) {
            engine::Log::Info("TestInterstitial: once the game has started");
            // LateUpdate picks this up and runs the test once the game has started.
            _testInterstitialPending = true;
            return;
        }
        TestInterstitial();
    });
    console.Register("TestBanner", this, [] { Corvane::Instance()->ShowBanner(); });
    // The simulated network: its default outcome, a script of next outcomes, closing the card.
    console.Register("AdNetworkDefault", this, [](std::string outcome) {
        if (auto o = ParseAdOutcome(outcome))
            SimulatedAdNetwork::Instance().settings.defaultOutcome = *o;
        else
            engine::Log::Warning("AdNetworkDefault: fill, nofill, fail, close or reward, not \"" + outcome + "\"");
    });
    console.Register("AdNetworkScript", this, [](std::string kind, std::string outcome) {
        auto o = ParseAdOutcome(outcome);
        // An unknown outcome or kind is refused before anything is added to the network's script.
        if (!o || (kind != "rewarded" && kind != "interstitial")) {
            engine::Log::Warning("AdNetworkScript: rewarded|interstitial fill|nofill|fail|close|reward");
            return;
        }
        SimulatedAdNetwork::Instance().Script(kind == "rewarded" ? AdKind::Rewarded : AdKind::Interstitial, {*o});
    });
    console.Register("AdNetworkClose", this, [] { SimulatedAdNetwork::Instance().Close(); });
    // Headless cards close after this many seconds (screenshots hold them longer).
    console.Register("AdNetworkShowSeconds", this,
                     [](float seconds) { SimulatedAdNetwork::Instance().settings.headlessShowSeconds = seconds; });
}

void AdsManager::TestInterstitial() {
    // Before the first physics step the ready flag is not refreshed yet.
    _interstitialReady = Corvane::Instance()->IsInterstitialAvailable();
    // The last argument forces the ad past the cool-down only; ShowAds, ShouldISBeDisplayed and
    // the ready flag can still refuse it.
    ShowInterstitial(
        "star", [](bool success) { engine::Log::Info(std::string("Callback: ") + TrueFalse(success)); }, true);
}

// Runs the check at once, so a game that is already initialised need not wait for the first
// LateUpdate.
void AdsManager::Start() { LateUpdate(); }

void AdsManager::LateUpdate() {
    // Checked every frame until the game has started, then once only.
    if (_gameStarted || !GameManagerBase::IsGameInitialized()) return;
    _gameStarted = true;
    Corvane::Instance()->LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, std::nullopt,
                                    engine::Color(0, 0, 0, 0));
    // Comes before the pending test, whose show records its own time and level; a reset afterwards
    // would overwrite them.
    ResetInterstitialCoolDown(true);
    if (_testInterstitialPending) {
        _testInterstitialPending = false;
        TestInterstitial();
    }
}

// ShowInterstitial reads this stored flag and does not ask the facade itself.
void AdsManager::FixedUpdate() { _interstitialReady = Corvane::Instance()->IsInterstitialAvailable(); }

// The level used for pacing, 0 without a save; LevelText gives analytics a different number, the
// record's LevelIdx.
int AdsManager::LevelForAds() const {
    GenericSaveBase* root = Save();
    return root && root->GetSave() ? root->GetSave()->LevelForAds() : 0;
}

std::string AdsManager::LevelText() const {
    NivraSave* record = Record();
    return std::to_string(record ? record->LevelIdx : 0);
}

std::string AdsManager::InterstitialName(const std::string& placement) {
    std::string name = placement;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // "Star" gives "starInterstitial", and an empty placement gives just "Interstitial".
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Interstitial";
}

bool AdsManager::IsRewardedAdAvailable() const { return Corvane::Instance()->IsRewardedVideoAdAvailable(); }

bool AdsManager::IsInterstitialAdAvailable() const { return Corvane::Instance()->IsInterstitialAvailable(); }

// With true, the next interstitial is paced like the first one and levels are counted from here.
// With false, only the time restarts and _lastAdLevel stays as it was.
void AdsManager::ResetInterstitialCoolDown(bool startOrResume) {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (startOrResume) {
        // Shifts the last-seen time so that the usual delay test yields the first-ad delay. With
        // 30 seconds before the first and 90 between, the offset is -60: 60 seconds count as
        // already elapsed and 30 remain. With 120 and 90 it is +30, so elapsed starts at -30.
        const float offset = manager ? manager->SecondsBeforeFirstInterstitial - manager->SecondsBetweenInterstitials
                                     : 0.0f;
        _lastAdSeen = engine::DateTime::Now() + engine::TimeSpan::FromSeconds(offset);
        _lastAdSeenClock = MonotonicNow() + offset;
        _lastAdLevel = LevelForAds();
    } else {
        _lastAdSeen = engine::DateTime::Now();
        _lastAdSeenClock = MonotonicNow();
    }
}

// Refusals for settings, pacing or a missing ad call the callback with false at once. A request
// made while an interstitial runs is ignored, and its callback is not called. When accepted, the
// callback is kept until one of the end handlers takes it.
void AdsManager::ShowInterstitial(const std::string& placement, AdCompleteCallback callback, bool force,
                                  std::optional<float> overrideDelay) {
    if (_isInInterstitial) return;
    engine::Log::Info("Show Interstitial : " + placement);
    GameManagerBase* manager = GameManagerBase::Instance();
    GenericSaveBase* root = Save();
    if (!manager || !root || !root->ShowAds || !manager->ShouldISBeDisplayed(placement)) {
        if (callback) callback(false);
        return;
    }
    const float delay = overrideDelay ? *overrideDelay : manager->SecondsBetweenInterstitials;
    const double elapsed = MonotonicNow() - _lastAdSeenClock;
    const int levelCounter = LevelForAds();
    const int levels = levelCounter - _lastAdLevel;
    engine::Log::Info(">>> Should show IS ? elpased : " + std::to_string(elapsed) + ", _lastAdSeen : " +
                      _lastAdSeen.ToString() + " (" + Frame() + "), elapsedlevel : " + std::to_string(levels));
    // Time or levels alone are enough. With a delay of 90 seconds and 3 levels, an ad is due after
    // 40 seconds and 3 levels, but not at exactly 90 seconds and 2 levels, since the time test is
    // strict.
    const bool due = force || elapsed > delay || levels >= manager->LevelsBetweenInterstitials;
    if (!due) {
        engine::Log::Info("Interstitial cooldown " + _lastAdSeen.ToString());
        if (callback) callback(false);
        return;
    }
    if (!_interstitialReady) {
        engine::Log::Info("Interstitial not loaded");
        if (callback) callback(false);
        return;
    }
    const std::string adPlacement = InterstitialName(placement);
    _currentAdCallback = std::move(callback);
    _currentAdPlacement = adPlacement;
    // The loaded ad is used up by this show; the next FixedUpdate asks the facade again.
    _interstitialReady = false;
    _isInInterstitial = true;
    engine::Log::Info("Start IS video at frame " + Frame());
    // Stopped before the show: an offline show fails inside the call and puts the time back.
    engine::Time::SetTimeScale(0);
    Corvane::Instance()->ShowInsterstitial();
    TrackingManager::LogAppEvent("Interstitial_attempt", std::nullopt,
                                 TrackingManager::Dimensions{{"placement", adPlacement}}, TrackingChannel::Default);
    // Also reached when the show failed inside the call above, so a failed attempt restarts the
    // cool-down too. For an ad that completes later, AdCompletePartial sets these again and the
    // cool-down counts from its end.
    _lastAdSeen = engine::DateTime::Now();
    _lastAdSeenClock = MonotonicNow();
    _lastAdLevel = levelCounter;
}

// Has no pacing: availability is the only condition, and without a video the callback gets false
// at once. A call while a rewarded video runs is ignored.
void AdsManager::ShowRewarded(const std::string& placement, AdCompleteCallback callback) {
    if (_isInRewarded) return;
    engine::Log::Info("Show RV");
    if (!IsRewardedAdAvailable()) {
        if (callback) callback(false);
        return;
    }
    // A delay still running here belongs to an interstitial that has just completed; left alone,
    // it would clear _isInRewarded in the middle of this video.
    engine::DelayedCalls::Main().Kill(_adsCompleteTween);
    _adsCompleteTween = {};
    _currentAdPlacement = placement;
    _currentAdCallback = std::move(callback);
    _isInRewarded = true;
    Design("Rewarded:" + placement + ":Triggered:" + LevelText());
    engine::Log::Info("Start RV video at frame " + Frame());
    engine::Time::SetTimeScale(0);
    Corvane::Instance()->ShowRewardedVideoAd();
}

// Keeps IsInAd() true for a quarter of a second after a completed ad, so a resume event arriving
// just then is still ignored by OnApplicationPause. A second call restarts the delay.
void AdsManager::StartAdsCompleteDelay() {
    engine::DelayedCalls::Main().Kill(_adsCompleteTween);
    _adsCompleteTween = engine::DelayedCalls::Main().Call(
        kAdsCompleteDelay,
        [this] {
            _adsCompleteTween = {};
            engine::Log::Info(std::string("Callback of ") + (_isInRewarded ? "RV" : "IS") + " video at frame " +
                              Frame());
            _isInRewarded = false;
            _isInInterstitial = false;
        },
        true, Life());
}

// Finishes an ad that ran to its end. A stored placement is the sign of an ad in progress, so a
// report without one changes nothing. Only "rewarded" takes the rewarded branch; other ids count
// as an interstitial.
void AdsManager::AdCompletePartial(const std::string& adUnitId) {
    if (!_currentAdPlacement || _currentAdPlacement->empty()) {
        engine::Log::Info("Don't Trigger AdComplete, must be a fake call from a close callback");
        return;
    }
    const std::string placement = *_currentAdPlacement;
    engine::Time::SetTimeScale(1);
    // Set for both kinds of ad, so a rewarded video also pushes back the next interstitial.
    _lastAdSeen = engine::DateTime::Now();
    _lastAdSeenClock = MonotonicNow();
    _lastAdLevel = LevelForAds();
    engine::Log::Info("Ad complete >>> " + adUnitId + ", _lastAdSeen:" + _lastAdSeen.ToString() +
                      ", _lastAdLevel:" + std::to_string(_lastAdLevel));
    const std::string level = LevelText();
    if (adUnitId == "rewarded") {
        engine::Log::Info(">>> Tracking Event Ad, placement : " + placement);
        TrackingManager::LogAppEvent("ad_rewarded_shown", std::nullopt,
                                     TrackingManager::Dimensions{{"placement", placement}}, TrackingChannel::Default);
        Design("Rewarded:" + placement + ":Taken:" + level);
        if (NivraSave* record = Record()) {
            if (record->NeverSeenRV) {
                Design("Rewarded:FirstWatched:" + placement);
                record->NeverSeenRV = false;
            } else if (record->NotSeenRVThisSession) {
                Design("Rewarded:FirstWatchedSession:" + placement);
                record->NotSeenRVThisSession = false;
            }
        }
        if (GenericSaveBase* root = Save()) {
            // The count is raised first and compared for equality, so each milestone is logged
            // when its number is reached, not on later videos. A tenth video 47 hours after
            // install logs the 48-hour event; at 49 hours it does not.
            const int32_t count = ++root->RewardedAdSeen;
            const double hours = (engine::DateTime::UtcNow() - root->InstallTime).TotalHours();
            if (hours <= 48 && count == 10) TrackingManager::LogAppEvent("10th_rv_first_48h ");
            if (hours <= 72 && count == 15) TrackingManager::LogAppEvent("15th_rv_first_72h");
            if (count == 20) TrackingManager::LogAppEvent("20th_rewarded");
            if (count == 30) TrackingManager::LogAppEvent("30th_rewarded");
        }
        engine::Log::Info("Rewarded not ready anymore");
        // Saved last, so the counter and the first-watched flags changed above are in the save.
        if (GameManagerBase* manager = GameManagerBase::Instance()) manager->SaveGame();
    } else {
        engine::Log::Info(">>> IS Tracking Event Ad, placement : " + placement);
        TrackingManager::LogAppEvent("ad_interstitial_shown", std::nullopt,
                                     TrackingManager::Dimensions{{"placement", placement}, {"level", level}},
                                     TrackingChannel::Default);
        Design("Interstitials:ShowSucceeded:" + level);
        Design("Interstitials:Closed:" + level);
    }
    // Taken out first: a callback that starts another ad, or a second report, never runs it twice.
    AdCompleteCallback callback = std::move(_currentAdCallback);
    _currentAdCallback = nullptr;
    _currentAdPlacement.reset();
    _currentAdUnit.reset();
    // The flags are still set while the callback below runs: it sees IsInAd() true, and a rewarded
    // callback that calls ShowRewarded is ignored.
    StartAdsCompleteDelay();
    if (callback) callback(true);
}

void AdsManager::ShowVideoFailedPopup(std::function<void()> onClosed) {
    // Without a message to answer (no interface, no template) the answer comes at once rather than never.
    auto shared = std::make_shared<std::function<void()>>(std::move(onClosed));
    UIController* ui = UIController::Instance();
    PopUpInfo* message =
        ui ? ui->ShowLocMessage("VideoFailed", "Ok", "", [shared](bool) { (*shared)(); }) : nullptr;
    if (!message) {
        engine::Log::Warning("Ads> no message pop-up for the failed video");
        (*shared)();
    }
}

// Ends an ad that could not be shown. Time runs again at once, but the in-ad flag stays set until
// the pop-up is answered, so another ad of the same kind cannot start behind it.
void AdsManager::AdDismissedPartial(const std::string& adUnitId) {
    const std::string placement = _currentAdPlacement.value_or("");
    if (adUnitId == "rewarded")
        Design("Rewarded:" + placement + ":Failed:" + LevelText());
    else
        Design("Interstitials:ShowFailed:" + LevelText());
    engine::Time::SetTimeScale(1);
    engine::Log::Warning("Ads> " + adUnitId + " failed to show");
    // The ad is over: its callback goes with the pop-up, which reports false when closed.
    AdCompleteCallback callback = std::move(_currentAdCallback);
    _currentAdCallback = nullptr;
    ShowVideoFailedPopup([this, callback = std::move(callback), token = Life()]() {
        if (callback) callback(false);
        // The pop-up can outlive this manager. The caller still gets its answer, but the members
        // are touched only while the object exists.
        if (!token.Alive()) return;
        _isInRewarded = false;
        _isInInterstitial = false;
    });
}

// After a reward, AdCompletePartial has already taken the callback and placement, so this calls
// nothing back and only logs, clears the flags and restores time. Without a reward, the caller
// gets false.
void AdsManager::AdClosed() {
    AdCompleteCallback callback = std::move(_currentAdCallback);
    _currentAdCallback = nullptr;
    const std::string placement = _currentAdPlacement.value_or("");
    // Closed without a reward: the ad is over, a late reward report finds nothing to complete.
    _currentAdPlacement.reset();
    if (callback) callback(false);
    Design("Rewarded:" + placement + ":Closed:" + LevelText());
    _isInRewarded = false;
    _isInInterstitial = false;
    engine::Time::SetTimeScale(1);
}

// Until this has run, OnApplicationPause does nothing on resume.
void AdsManager::AdsInitialized() {
    _initialized = true;
    RequestRewardedVideo(false, false);
}

void AdsManager::RVFailedToLoad() { RequestRewardedVideo(true, false); }

bool AdsManager::RewardedRetryPending() const { return engine::DelayedCalls::Main().IsActive(_rewardedReloadTween); }

// Manages the retry after a failed load, with at most one pending. Each retry doubles the next
// wait, giving 2, 4, then 8 seconds while no video is available; finding one, or a call with
// afterError false, sets it back to 2. forceReload matters only together with afterError.
void AdsManager::RequestRewardedVideo(bool afterError, bool forceReload) {
    if (RewardedRetryPending()) {
        // A failure reported while a retry waits is dropped, so the delay is not doubled twice for
        // one wait.
        if (afterError) return;
        engine::DelayedCalls::Main().Kill(_rewardedReloadTween);
        _rewardedReloadTween = {};
    }
    const bool available = IsRewardedAdAvailable();
    if (afterError && (forceReload || !available)) {
        _rewardedReloadTween = engine::DelayedCalls::Main().Call(
            _rewardedRequestDelay,
            [this] {
                // Cleared before asking again, so that the request does not take this very call
                // for a pending retry and return.
                _rewardedReloadTween = {};
                RequestRewardedVideo(true, false);
            },
            true, Life());
        _rewardedRequestDelay *= 2;
    } else {
        _rewardedRequestDelay = kFirstRewardedRequestDelay;
    }
}

// Going to the background only notes the time. Coming back does its work only when ads are
// initialised and none is running, so an ad's own end handling is not disturbed.
void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        _lastPause = engine::DateTime::UtcNow();
        _lastPauseClock = PauseClockNow();
        return;
    }
    if (!_initialized || _isInRewarded || _isInInterstitial) return;
    RefreshBannerDisplay();
    RequestRewardedVideo(false, true);
    // The clock starts at -1, so a resume without an earlier pause resets nothing. With the
    // default of 600, a pause of 601 seconds starts the first-ad delay afresh; one of exactly 600
    // does not.
    if (_lastPauseClock >= 0 && PauseClockNow() - _lastPauseClock > PauseTimeToResetIS)
        ResetInterstitialCoolDown(true);
}

// Brings the banner in line with the pause count, the save and the settings. Outside a pause it
// calls the facade only on a change, so repeated calls neither show nor log it twice.
// _bannerIsShown is static, so a new manager still knows of a banner that is already up.
void AdsManager::RefreshBannerDisplay() {
    if (_bannerPauseCpt > 0) {
        _bannerIsShown = false;
        Corvane::Instance()->HideBanner();
        return;
    }
    GameManagerBase* manager = GameManagerBase::Instance();
    GenericSaveBase* root = Save();
    const bool shouldShow = root && root->ShowAds && manager && manager->UseBanners && TarvikBannerLoaded;
    if (shouldShow && !_bannerIsShown) {
        Corvane::Instance()->ShowBanner();
        TrackingManager::LogAppEvent("ShowBanner");
        _bannerIsShown = true;
    } else if (!shouldShow && _bannerIsShown) {
        Corvane::Instance()->HideBanner();
        _bannerIsShown = false;
    }
}

// Pauses nest: after two pauses, one resume leaves the count at 1 and the banner hidden, and the
// second lets it return.
void AdsManager::PauseBanner() {
    ++_bannerPauseCpt;
    RefreshBannerDisplay();
}

void AdsManager::ResumeBanner() {
    // A resume without a matching pause leaves the count at 0, so it cannot cancel a later pause.
    if (_bannerPauseCpt >= 1) --_bannerPauseCpt;
    RefreshBannerDisplay();
}

void AdsManager::StopBanner() { Corvane::Instance()->HideBanner(); }

void AdsManager::ShowErrorPopup(const std::string& message) {
    if (IdleUI* ui = IdleUI::Instance()) ui->ShowMessage("", message, "Ok", "", nullptr, [](bool) {});
}

void AdsManager::SetAdUnitAndPlacement(const std::string& adUnit, const std::string& placement) {
    (void)placement;
    // Only the unit is kept; the placement in use stays the one given to the show call.
    _currentAdUnit = adUnit;
}

void AdsManager::OnRewardedVideoStartedEvent() {
    Design("Rewarded:" + _currentAdPlacement.value_or("") + ":Opened:" + LevelText());
}

void AdsManager::OnInterstitialAdReadyEvent() { Design("Interstitials:Ready:" + LevelText()); }

void AdsManager::OnInterstitialAdLoadFailedEvent() { Design("Interstitials:LoadFailed:" + LevelText()); }

void AdsManager::OnInterstitialAdClickedEvent() { Design("Interstitials:Clicked:" + LevelText()); }

// The refresh shows the banner only if TarvikBannerLoaded is already true; this handler does not
// set it.
void AdsManager::OnBannerAdLoadedEvent() {
    Design("Banners:Loaded");
    RefreshBannerDisplay();
}

}  // namespace Nivra
