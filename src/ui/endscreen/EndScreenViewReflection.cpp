/*
 * Registers the view under its script name, without fields or methods.
 */
#include "script/live/ComponentReflection.h"
#include "ui/endscreen/EndScreenView.h"

namespace Nivra {

void RegisterEndScreenViewType() { WexScript::RegisterComponent<EndScreenView>("Nivra.EndScreenView"); }

}  // namespace Nivra
