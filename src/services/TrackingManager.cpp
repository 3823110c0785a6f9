/*
 * Sends game events to listeners, the social events and game analytics, once UseAnalytics allows
 * it. LogAppEvent raises its own event first, then adds the panel dimension and passes the result
 * to the services; progression events go straight to GameAnalytics. Start calls
 * OnGameManagerInitialized at once or, through a coroutine, when the game is ready.
 */
#include "services/TrackingManager.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "frame/GameManagerBase.h"
#include "services/GameAnalytics.h"
#include "services/SocialAppEvents.h"

namespace Nivra {
namespace {

constexpr const char* kRefused = "No Event Data Sent, player chose to not use Analytics";

// Builds the log text: "click" with no value and panel A gives "click panel:A".
std::string Describe(const std::string& name, std::optional<float> value, const TrackingManager::Dimensions& dims) {
    std::string text = name;
    if (value) text += " = " + engine::NumberText::Format(*value);
    for (const auto& [k, v] : dims) text += " " + k + ":" + v;
    return text;
}

void Progression(ProgressionStatus status, int level) {
    if (!TrackingManager::UseAnalytics) {
        engine::Log::Info(kRefused);
        return;
    }
    // Level 7 is sent as "Level_7".
    GameAnalytics::NewProgressionEvent(status, "Level_" + std::to_string(level));
}

engine::Routine WaitForGameInitialized(TrackingManager* self) {
    while (!GameManagerBase::IsGameInitialized()) co_await engine::WaitEndOfFrame{};
    self->OnGameManagerInitialized();
}

}  // namespace

TrackingManager* TrackingManager::Instance() { return engine::SingleInstance<TrackingManager>::Get(); }

void TrackingManager::Awake() { engine::SingleInstance<TrackingManager>::Set(this); }

void TrackingManager::OnDestroy() { engine::SingleInstance<TrackingManager>::Clear(this); }

void TrackingManager::Start() {
    if (GameManagerBase::IsGameInitialized()) {
        OnGameManagerInitialized();
        return;
    }
    StartCoroutine(WaitForGameInitialized(this));
}

void TrackingManager::Initialize() {
    if (!UseAnalytics) {
        engine::Log::Info("The player chose not to use Analytics");
        return;
    }
    engine::Log::Info("Manual GA init");
    GameAnalytics::Initialize();
    // Stays false for a player who opted out, which also keeps OnApplicationPause from sending
    // activations.
    _initialized = true;
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->TrackPanel();
}

void TrackingManager::OnApplicationPause(bool paused) {
    // Acts on resume alone, and not before Initialize has run through.
    if (paused || !_initialized) return;
    if (SocialAppEvents::IsInitialized())
        SocialAppEvents::ActivateApp();
    else
        SocialAppEvents::Init([] { SocialAppEvents::ActivateApp(); });
}

// Shortens a name to at most 16 bytes, keeping its end. "level-complete-bonus-chest" has 26 and
// becomes "chest"; "TutorialStepCompleted" has no hyphen and becomes "ialStepCompleted".
std::string TrackingManager::trim16(const std::string& eventName) {
    constexpr size_t kMax = 16;
    if (eventName.size() <= kMax) return eventName;
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= eventName.size()) {
        const size_t dash = eventName.find('-', start);
        const size_t end = dash == std::string::npos ? eventName.size() : dash;
        // Skips empty pieces, so leading, trailing and doubled hyphens add nothing.
        if (end > start) pieces.push_back(eventName.substr(start, end - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // Reached by a name of 17 or more hyphens and nothing else; LogAppEvent catches and logs it.
    if (pieces.empty()) throw std::invalid_argument("event name \"" + eventName + "\" has no text between hyphens");
    // The tail is cut from the full name, so hyphens around a single piece count.
    if (pieces.size() == 1) return eventName.substr(eventName.size() - kMax);
    const std::string& last = pieces.back();
    return last.size() <= kMax ? last : last.substr(last.size() - kMax);
}

void TrackingManager::LogAppEvent(const std::string& eventName, std::optional<float> value, Dimensions* dimensions,
                                  TrackingChannel tc) {
    if (!UseAnalytics) {
        engine::Log::Info(kRefused);
        return;
    }
    // The event's own handler logs a listener's exception and goes on.
    if (OnLogAppEvent.Count() > 0) OnLogAppEvent.Raise(eventName, value, dimensions, tc);
    try {
        Dimensions own;
        // With dimensions given, the panel entry below is written into the caller's own map.
        // Listeners were raised before that.
        Dimensions& dims = dimensions ? *dimensions : own;
        if (GameManagerBase* manager = GameManagerBase::Instance())
            if (GenericSaveBase* save = manager->GetSave())
                dims["panel"] = save->ABTestPanel.value_or(GenericSaveBase::DEFAULT_PANEL);
        engine::Log::Info("Tracking> " + Describe(eventName, value, dims));
        // Trimmed before anything is sent, so a name that throws reaches neither service.
        const std::string designName = trim16(eventName);
        // Default is 3, which holds bit 1, so it passes; CloudAnalytics alone is 2, and 2 & 1 is
        // 0, so nothing is sent.
        const bool social = HasChannel(tc, TrackingChannel::SocialAppEvents);
        // The social service gets the full name, the design event the trimmed one.
        if (SocialAppEvents::IsInitialized() && social) SocialAppEvents::LogAppEvent(eventName, value, dims);
        // The social event above needs no instance; the design event does.
        if (!Instance()) return;
        // A failure in game analytics ends as a warning here, while the outer handler logs other
        // errors as exceptions.
        try {
            // Both services test the social bit, as the game always has.
            if (value && social)
                GameAnalytics::NewDesignEvent(designName, value);
            else if (social)
                GameAnalytics::NewDesignEvent(designName);
        } catch (const std::exception& ex) {
            engine::Log::Warning(ex.what());
        }
    } catch (const std::exception& ex) {
        engine::Log::Exception(std::string("Tracking> ") + eventName + ": " + ex.what());
    }
}

void TrackingManager::TrackStartLevelGAProgression(int level) { Progression(ProgressionStatus::Start, level); }
void TrackingManager::TrackCompleteLevelGAProgression(int level) { Progression(ProgressionStatus::Complete, level); }
void TrackingManager::TrackFailLevelGAProgression(int level) { Progression(ProgressionStatus::Fail, level); }

}  // namespace Nivra
