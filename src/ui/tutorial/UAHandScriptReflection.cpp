/*
 * Gives live scripts the current hand instance, read only, and its three boolean switches; none of
 * its methods are registered.
 */
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/UAHandScript.h"

namespace Nivra {

void RegisterUAHandScriptType() {
    using U = UAHandScript;
    WexScript::RegisterComponent<U>("Nivra.UAHandScript")
        .Property("Instance", [] { return U::Instance(); })
        .Field("UseShadow", &U::UseShadow)
        .Field("ForceShow", &U::ForceShow)
        .Field("emojiVisible", &U::emojiVisible);
}

}  // namespace Nivra
