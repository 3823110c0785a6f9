/*
 * Lets scripts answer a message and read its text. ClosePopup is called virtually, so a variant's
 * override runs too.
 */
#include "script/live/ComponentReflection.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra {

void RegisterPopUpInfoType() {
    WexScript::RegisterComponent<PopUpInfo, PopUp>("Nivra.PopUpInfo")
        .Method("ClosePopup", [](PopUpInfo& p, bool accepted) { p.ClosePopup(accepted); })
        .Property("Description", [](const PopUpInfo& p) { return p.Description(); });
}

}  // namespace Nivra
