/*
 * Registers the flag component with scripts, exposing only its Init method.
 */
#include "gameplay/Flag.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterFlagType() { WexScript::RegisterComponent<Flag>("Nivra.Flag").Method("Init", &Flag::Init); }

}  // namespace Nivra
