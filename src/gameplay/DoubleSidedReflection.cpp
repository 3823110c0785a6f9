/*
 * Registers DoubleSided with the script layer by name alone, exposing no members.
 */
#include "gameplay/DoubleSided.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterDoubleSidedType() { WexScript::RegisterComponent<DoubleSided>("Nivra.DoubleSided"); }

}  // namespace Nivra
