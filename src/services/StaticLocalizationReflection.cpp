/*
 * Binds Key and Refresh for scripts; changing Key leaves the shown text alone until Refresh runs.
 */
#include "script/live/ComponentReflection.h"
#include "services/StaticLocalization.h"

namespace Nivra {

void RegisterStaticLocalizationType() {
    WexScript::RegisterComponent<StaticLocalization>("Nivra.StaticLocalization")
        .Field("Key", &StaticLocalization::Key)
        .Method("Refresh", &StaticLocalization::Refresh);
}

}  // namespace Nivra
