/*
 * Copies the stored personalised-ads choice into isOn; without Data, Flag uses a shared static
 * that starts on.
 */
#include "services/ToggleControllerPersonalisedAds.h"

#include "services/PersistentData.h"

namespace Nivra {

bool& ToggleControllerPersonalisedAds::Flag() {
    static bool unbound = true;
    return Data ? Data->personalisedAds : unbound;
}

void ToggleControllerPersonalisedAds::InitialState() { isOn = Flag(); }

void ToggleControllerPersonalisedAds::CheckPersonalisedAds() {
    isOn = Flag();
    ShowState();
}

}  // namespace Nivra
