/*
 * Registers DecorBuilder with the script layer and exposes its methods for creating and adding
 * decor.
 */
#include "gameplay/DecorBuilder.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterDecorBuilderType() {
    auto r = WexScript::RegisterComponent<DecorBuilder>("Nivra.DecorBuilder");
    r.Method("CreateDecor", &DecorBuilder::CreateDecor).Method("AddDecor", &DecorBuilder::AddDecor);
}

}  // namespace Nivra
