// Script view of the ad events listener: re-subscribing its handlers.
#include "script/live/ComponentReflection.h"
#include "services/AdsEventListener.h"

namespace Nivra {

void RegisterAdsEventListenerType() {
    WexScript::RegisterComponent<AdsEventListener>("Nivra.AdsEventListener")
        .Method("InitCallbacks", &AdsEventListener::InitCallbacks);
}

}  // namespace Nivra
