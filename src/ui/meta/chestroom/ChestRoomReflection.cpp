/*
 * Registers the chest room with the script layer as "Nivra.ChestRoom", exposing its tuning fields,
 * the calls that open and query it, and its button handlers.
 */
#include "script/live/ComponentReflection.h"
#include "ui/UIController.h"
#include "ui/meta/chestroom/ChestRoom.h"

namespace Nivra {

void RegisterChestRoomType() {
    using R = ChestRoom;
    WexScript::RegisterComponent<R>("Nivra.ChestRoom")
        // The screen controller's room: scripts reach it while it is hidden (paths find active objects only).
        .Property("Instance", [] {
            // The value is null without a controller or without a room in its handle, so a script
            // has to test it before use.
            UIController* ui = UIController::Instance();
            return ui ? ui->ChestRoomRoot.Get() : nullptr;
        })
        .Field("Prizes", &R::Prizes)
        .Field("ChanceToGetBestItemFirstTime", &R::ChanceToGetBestItemFirstTime)
        .Field("ChanceToGetBestItemIncrement", &R::ChanceToGetBestItemIncrement)
        .Field("ChestStep", &R::ChestStep)
        .Field("RotSpeed", &R::RotSpeed)
        .Method("Show", &R::Show)
        .Method("IsShown", &R::IsShown)
        .Method("OnGetRandomBoxClicked", [](R& room) { room.OnGetRandomBoxClicked(); })
        .Method("OnNoThanksClicked", &R::OnNoThanksClicked)
        .Method("RefreshUnlockButton", &R::RefreshUnlockButton);
}

}  // namespace Nivra
