#include "script/live/ComponentReflection.h"
#include "services/TrackingManager.h"

namespace Nivra {

// Scripts may raise events and read the switch; they cannot turn analytics on
// against the player's consent.
void RegisterTrackingManagerType() {
    using T = TrackingManager;
    WexScript::RegisterComponent<T>("Nivra.TrackingManager")
        .Property("Instance", [] { return T::Instance(); })
        .Property("UseAnalytics", [] { return T::UseAnalytics; })
        .Method("LogAppEvent", [](const std::string& name) { T::LogAppEvent(name); })
        .Method("LogAppEvent", [](const std::string& name, float value) { T::LogAppEvent(name, value); })
        .Method("TrackStartLevelGAProgression", &T::TrackStartLevelGAProgression)
        .Method("TrackCompleteLevelGAProgression", &T::TrackCompleteLevelGAProgression)
        .Method("TrackFailLevelGAProgression", &T::TrackFailLevelGAProgression);
}

}  // namespace Nivra
