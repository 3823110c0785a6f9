/*
 * Registers Panel for scripts as "Nivra.Panel", with Refresh as its callable method.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/Panel.h"

namespace Nivra {

void RegisterPanelType() {
    WexScript::RegisterComponent<Panel>("Nivra.Panel").Method("Refresh", &Panel::Refresh);
}

}  // namespace Nivra
