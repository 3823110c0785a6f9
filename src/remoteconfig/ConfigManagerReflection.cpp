// Script view of the configuration client: its state and the panel queries.
// The download address and the file are left out: remote code must not
// redirect them.
#include "remoteconfig/ConfigManager.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterConfigManagerType() {
    using C = ConfigManager;
    WexScript::RegisterComponent<C>("Nivra.ConfigManager")
        .Property("Instance", [] { return C::Instance(); })
        .Field("LoadOnStart", &C::LoadOnStart)
        .Method("IsLoaded", &C::IsLoaded)
        .StaticMethod("DecidePanel", +[](std::string previous) { return C::DecidePanel(previous); })
        .StaticMethod("DumpConfig", +[](bool allPanels) { C::DumpConfig(allPanels); })
        .Property("AppliedPanels", [] { return C::AppliedPanels(); });
}

}  // namespace Nivra
