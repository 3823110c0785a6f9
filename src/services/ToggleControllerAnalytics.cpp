/*
 * Copies the stored analytics choice into isOn; without Data, Flag falls back to a shared static
 * that starts on.
 */
#include "services/ToggleControllerAnalytics.h"

#include "services/PersistentData.h"

namespace Nivra {

bool& ToggleControllerAnalytics::Flag() {
    static bool unbound = true;
    return Data ? Data->analyticsOn : unbound;
}

void ToggleControllerAnalytics::InitialState() { isOn = Flag(); }

void ToggleControllerAnalytics::CheckAnalyticsChoice() {
    isOn = Flag();
    ShowState();
}

}  // namespace Nivra
