// Script view of the configuration client: its state and the panel queries.
// The download address is left out: remote code must not redirect it.
#include "remoteconfig/ConfigManager.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterConfigManagerType() {
    using C = ConfigManager;
    WexScript::RegisterComponent<C>("Nivra.ConfigManager")
        .Property("Instance", [] { return C::Instance(); })
        .Field("LoadOnStart", &C::LoadOnStart)
        .Method("IsLoaded", &C::IsLoaded)
        .Method("DecidePanel", &C::DecidePanel)
        .Method("DumpConfig", &C::DumpConfig)
        .Property("AppliedPanels", [](const C& c) { return c.AppliedPanels(); });
}

}  // namespace Nivra
