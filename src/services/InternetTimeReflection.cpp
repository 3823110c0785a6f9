/*
 * Gives live scripts the network clock's state and a way to refresh it. Loading and Synched are
 * registered through getters, since their fields are private; UseMachineTime is bound directly.
 */
#include "script/live/ComponentReflection.h"
#include "services/InternetTime.h"

namespace Nivra {

void RegisterInternetTimeType() {
    using I = InternetTime;
    WexScript::RegisterComponent<I>("Nivra.InternetTime")
        .Property("Instance", [] { return I::Instance(); })
        .Field("UseMachineTime", &I::UseMachineTime)
        .Property("Loading", [](const I& i) { return i.Loading(); })
        .Property("Synched", [](const I& i) { return i.Synched(); })
        .Method("RefreshTime", &I::RefreshTime);
}

}  // namespace Nivra
