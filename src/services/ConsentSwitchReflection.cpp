/*
 * Registers the consent switch components with WexScript, one function per type. The concrete
 * switches name ConsentSwitch as the second template argument, so its fields and Switching are
 * listed just once, in the base registration.
 */
#include "script/live/ComponentReflection.h"
#include "services/ConsentSwitch.h"
#include "services/ToggleController.h"
#include "services/ToggleControllerAnalytics.h"
#include "services/ToggleControllerPersonalisedAds.h"

namespace Nivra {

void RegisterConsentSwitchType() {
    using S = ConsentSwitch;
    // The names are plain strings apart from the member pointers: renaming a C++ member leaves its
    // script name as it was.
    WexScript::RegisterComponent<S>("Nivra.ConsentSwitch")
        .Field("isOn", &S::isOn)
        .Field("switching", &S::switching)
        .Field("speed", &S::speed)
        .Field("handleOffset", &S::handleOffset)
        .Field("onPosX", &S::onPosX)
        .Field("offPosX", &S::offPosX)
        .Method("Switching", &S::Switching);
}

// Adds no entries of its own, unlike the two registrations below, which each add a check method.
void RegisterToggleControllerType() { WexScript::RegisterComponent<ToggleController, ConsentSwitch>("Nivra.ToggleController"); }

void RegisterToggleControllerAnalyticsType() {
    WexScript::RegisterComponent<ToggleControllerAnalytics, ConsentSwitch>("Nivra.ToggleControllerAnalytics")
        .Method("CheckAnalyticsChoice", &ToggleControllerAnalytics::CheckAnalyticsChoice);
}

void RegisterToggleControllerPersonalisedAdsType() {
    WexScript::RegisterComponent<ToggleControllerPersonalisedAds, ConsentSwitch>("Nivra.ToggleControllerPersonalisedAds")
        .Method("CheckPersonalisedAds", &ToggleControllerPersonalisedAds::CheckPersonalisedAds);
}

}  // namespace Nivra
