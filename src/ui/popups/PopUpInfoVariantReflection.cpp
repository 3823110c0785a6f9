/*
 * Registers the variant under PopUpInfo, adding no members of its own.
 */
#include "script/live/ComponentReflection.h"
#include "ui/popups/PopUpInfoVariant.h"

namespace Nivra {

void RegisterPopUpInfoVariantType() {
    WexScript::RegisterComponent<PopUpInfoVariant, PopUpInfo>("Nivra.PopUpInfoVariant");
}

}  // namespace Nivra
