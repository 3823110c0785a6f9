/*
 * Registers the environment manager with the script layer, exposing its index and the reordering
 * of sets.
 */
#include "gameplay/EnvironmentsManager.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterEnvironmentsManagerType() {
    auto r = WexScript::RegisterComponent<EnvironmentsManager>("Nivra.EnvironmentsManager");
    // CurrentIndex is bound as a bare field; writing it applies no set.
    r.Field("CurrentIndex", &EnvironmentsManager::CurrentIndex).Method("ReorderSets", &EnvironmentsManager::ReorderSets);
}

}  // namespace Nivra
