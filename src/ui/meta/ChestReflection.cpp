/*
 * Registers the chest for scripts with the methods of its show; Step is bound to the member
 * itself, not through SetStep and its cap.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/Chest.h"

namespace Nivra {

void RegisterChestType() {
    WexScript::RegisterComponent<Chest>("Nivra.Chest")
        .Field("Step", &Chest::Step)
        .Method("Reset", &Chest::Reset)
        .Method("SetStep", &Chest::SetStep)
        .Method("UnlockChest", &Chest::UnlockChest)
        .Method("BlinkLock", &Chest::BlinkLock)
        .Method("OpenChest", &Chest::OpenChest)
        .Method("IsOpen", &Chest::IsOpen);
}

}  // namespace Nivra
