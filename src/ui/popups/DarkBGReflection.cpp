/*
 * Exposes the backdrop to scripts. Count is the size of the whole stack here, while DarkBG::Count
 * counts the entries of one object.
 */
#include "script/live/ComponentReflection.h"
#include "ui/popups/DarkBG.h"

namespace Nivra {

void RegisterDarkBGType() {
    WexScript::RegisterComponent<DarkBG>("Nivra.DarkBG")
        .Property("Instance", [] { return DarkBG::Instance(); })
        .Property("Count", [](const DarkBG& d) { return static_cast<int>(d.bgs.size()); })
        .Method("Reset", &DarkBG::Reset)
        .Method("OnBackButtonClicked", &DarkBG::OnBackButtonClicked);
}

}  // namespace Nivra
