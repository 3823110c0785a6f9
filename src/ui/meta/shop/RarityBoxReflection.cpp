/*
 * Registers RarityBox for scripts by name alone, without fields or methods.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/RarityBox.h"

namespace Nivra {

void RegisterRarityBoxType() {
    WexScript::RegisterComponent<RarityBox>("Nivra.RarityBox");
}

}  // namespace Nivra
