#pragma once
// The one entry for analytics events. Each event tells the local listeners
// (OnLogAppEvent, before anything is added), gets the dimension "panel" (the
// save's A/B panel) and goes to the social app-events provider and, as a design
// event under a name of at most 16 characters, to the game-analytics provider.
// While UseAnalytics is off nothing is told or sent. Statics, main thread only.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/TrackingChannel.h"

namespace Nivra {

class TrackingManager : public engine::Component {
public:
    using Dimensions = std::map<std::string, std::string>;

    // Set at start-up from the consent record.
    static inline bool UseAnalytics = true;
    // (eventName, value, dimensions as received or null, channel)
    static inline engine::Event<const std::string&, std::optional<float>, const Dimensions*, TrackingChannel>
        OnLogAppEvent;

    static TrackingManager* Instance();

    // `dimensions` is the caller's own: "panel" is left in it.
    static void LogAppEvent(const std::string& eventName, std::optional<float> value = std::nullopt,
                            Dimensions* dimensions = nullptr, TrackingChannel tc = TrackingChannel::Default);
    static void LogAppEvent(const std::string& eventName, std::optional<float> value, Dimensions& dimensions,
                            TrackingChannel tc = TrackingChannel::Default) {
        LogAppEvent(eventName, value, &dimensions, tc);
    }
    static void LogAppEvent(const std::string& eventName, std::optional<float> value, Dimensions&& dimensions,
                            TrackingChannel tc = TrackingChannel::Default) {
        LogAppEvent(eventName, value, &dimensions, tc);
    }
    static void LogAppEvent(const std::string& eventName, std::optional<float> value, const Dimensions& dimensions,
                            TrackingChannel tc = TrackingChannel::Default) {
        Dimensions copy = dimensions;
        LogAppEvent(eventName, value, &copy, tc);
    }

    static void TrackStartLevelGAProgression(int level);
    static void TrackCompleteLevelGAProgression(int level);
    static void TrackFailLevelGAProgression(int level);

    // The design-event name: names over 16 characters keep their end.
    static std::string trim16(const std::string& eventName);

    void Initialize();
    void OnGameManagerInitialized() { Initialize(); }
    bool initialized() const { return _initialized; }
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _initialized = false;
};

}  // namespace Nivra
