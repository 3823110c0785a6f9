/*
 * Gives scripts the pop-up's current instance, three tuning values, both answer handlers and
 * IsShown. Show is not registered here, so this binding lets a script answer the pop-up but not
 * open it.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/NewSkinPopUp.h"

namespace Nivra {

void RegisterNewSkinPopUpType() {
    using P = NewSkinPopUp;
    WexScript::RegisterComponent<P>("Nivra.NewSkinPopUp")
        .Property("Instance", [] { return P::Instance(); })
        .Field("RotSpeed", &P::RotSpeed)
        .Field("CharacterSkinShadowOffset", &P::CharacterSkinShadowOffset)
        .Field("RampSkinShadowOffset", &P::RampSkinShadowOffset)
        .Method("OnYesButtonClicked", &P::OnYesButtonClicked)
        .Method("OnNoButtonClicked", &P::OnNoButtonClicked)
        .Method("IsShown", &P::IsShown);
}

}  // namespace Nivra
