/*
 * Registers ChestCell with the script layer and exposes its tap handler, OnClick.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/chestroom/ChestCell.h"

namespace Nivra {

void RegisterChestCellType() {
    WexScript::RegisterComponent<ChestCell>("Nivra.ChestCell").Method("OnClick", &ChestCell::OnClick);
}

}  // namespace Nivra
