/*
 * Registers the pop-up with the script layer; ShowVideo is left out, so scripts can prepare and
 * close a clip but not open it through this registration.
 */
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/TutoPopUp.h"

namespace Nivra {

void RegisterTutoPopUpType() {
    using P = TutoPopUp;
    WexScript::RegisterComponent<P>("Nivra.TutoPopUp")
        .Field("IsActive", &P::IsActive)
        .Field("_currentClip", &P::_currentClip)
        .Method("PrepareVideo", &P::PrepareVideo)
        .Method("CloseVideo", &P::CloseVideo)
        .Method("ShowButton", &P::ShowButton);
}

}  // namespace Nivra
