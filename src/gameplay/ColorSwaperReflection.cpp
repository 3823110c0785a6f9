/*
 * Lets scripts call Swap; the renderer list itself is not bound.
 */
#include "gameplay/ColorSwaper.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterColorSwaperType() {
    WexScript::RegisterComponent<ColorSwaper>("Nivra.ColorSwaper").Method("Swap", &ColorSwaper::Swap);
}

}  // namespace Nivra
