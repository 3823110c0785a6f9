#pragma once
// The one entry for app analytics events. While UseAnalytics is off an event
// only writes a local information line; otherwise it gets the dimension
// "panel" (the save's A/B panel) and goes to every listener of the channels
// it names. Listeners are the analytics back ends; one that throws is logged
// and the others still get the event. Static, main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/TrackingChannel.h"

namespace Nivra {

struct AppEvent {
    std::string name;
    std::optional<float> value;
    std::map<std::string, std::string> dimensions;
    TrackingChannel channel = TrackingChannel::Default;
};

class TrackingManager {
public:
    using Dimensions = std::map<std::string, std::string>;
    using Listener = std::function<void(const AppEvent&)>;

    // Set at start-up from the consent record.
    static inline bool UseAnalytics = true;

    static void LogAppEvent(const std::string& eventName, std::optional<float> value = std::nullopt,
                            std::optional<Dimensions> dimensions = std::nullopt,
                            TrackingChannel channel = TrackingChannel::Default);

    // Returns an id for RemoveListener (never 0).
    static int AddListener(TrackingChannel channels, Listener listener);
    static void RemoveListener(int id);
    static void ClearListeners();

private:
    struct Entry {
        int id;
        TrackingChannel channels;
        Listener fn;
    };
    static std::vector<Entry>& Listeners();
};

}  // namespace Nivra
