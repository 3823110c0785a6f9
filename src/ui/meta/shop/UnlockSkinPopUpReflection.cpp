/*
 * Lets scripts set RotSpeed and show, hide or query the offer; Init is not registered, so Show
 * uses the widgets as they stand.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"

namespace Nivra {

void RegisterUnlockSkinPopUpType() {
    using P = UnlockSkinPopUp;
    WexScript::RegisterComponent<P>("Nivra.UnlockSkinPopUp")
        .Field("RotSpeed", &P::RotSpeed)
        .Method("Show", &P::Show)
        .Method("Hide", &P::Hide)
        .Method("IsShown", &P::IsShown);
}

}  // namespace Nivra
