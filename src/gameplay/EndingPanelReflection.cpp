/*
 * Registers EndingPanel with the script layer: its value as a method, its chest holder and flag as
 * handle fields.
 */
#include "gameplay/EndingPanel.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterEndingPanelType() {
    auto r = WexScript::RegisterComponent<EndingPanel>("Nivra.EndingPanel");
    r.Method("Value", &EndingPanel::Value);
    WexScript::HandleField(r, "ChestHolder", &EndingPanel::ChestHolder);
    WexScript::HandleField(r, "Flag", &EndingPanel::Flag);
}

}  // namespace Nivra
