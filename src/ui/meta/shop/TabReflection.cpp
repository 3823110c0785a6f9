/*
 * Registers Tab for scripts as "Nivra.Tab", with IsActive as a field.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/Tab.h"

namespace Nivra {

void RegisterTabType() {
    WexScript::RegisterComponent<Tab>("Nivra.Tab").Field("IsActive", &Tab::IsActive);
}

}  // namespace Nivra
