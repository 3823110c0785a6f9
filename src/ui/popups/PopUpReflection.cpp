/*
 * Registers the base for scripts. The calls are virtual, so CloseWithBackButton on a PopUpInfo
 * answers "declined" instead of just hiding it.
 */
#include "script/live/ComponentReflection.h"
#include "ui/popups/PopUp.h"

namespace Nivra {

void RegisterPopUpType() {
    WexScript::RegisterComponent<PopUp>("Nivra.PopUp")
        .Method("CanBeClosed", [](const PopUp& p) { return p.CanBeClosed(); })
        .Method("CloseWithBackButton", [](PopUp& p) { p.CloseWithBackButton(); })
        .Method("Close", [](PopUp& p) { p.Close(); });
}

}  // namespace Nivra
