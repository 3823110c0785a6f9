#include "script/live/ComponentReflection.h"
#include "ui/meta/chestroom/ChestRoom.h"

namespace Nivra {

void RegisterChestRoomType() {
    using R = ChestRoom;
    WexScript::RegisterComponent<R>("Nivra.ChestRoom")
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
