/*
 * Registers the holder for scripts with its GetReward method and its handle to the chest.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/ChestHolder.h"

namespace Nivra {

void RegisterChestHolderType() {
    auto r = WexScript::RegisterComponent<ChestHolder>("Nivra.ChestHolder");
    r.Method("GetReward", &ChestHolder::GetReward);
    WexScript::HandleField(r, "Chest", &ChestHolder::Chest);
}

}  // namespace Nivra
