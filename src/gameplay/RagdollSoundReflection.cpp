/*
 * Registers RagdollSound as a script component, exposing no methods by name.
 */
#include "gameplay/RagdollSound.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRagdollSoundType() { WexScript::RegisterComponent<RagdollSound>("Nivra.RagdollSound"); }

}  // namespace Nivra
