// Script view of the camera rig: its state, follow tuning and mode changes.
#include "gameplay/CameraRig.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCameraRigType() {
    // Registers the enum ahead of the component, whose state property and GoToState method use it.
    // The names match the keys that LoadValues expects in the content file.
    engine::reflect::RegisterEnum<CamState>("Nivra.CamState")
        .EnumValue("Start", CamState::Start)
        .EnumValue("Game", CamState::Game)
        .EnumValue("Death", CamState::Death)
        .EnumValue("Finish", CamState::Finish)
        .EnumValue("Jump", CamState::Jump)
        .EnumValue("Looping", CamState::Looping)
        .EnumValue("CollectingChest", CamState::CollectingChest)
        .EnumValue("Shop", CamState::Shop);
    using C = CameraRig;
    auto r = WexScript::RegisterComponent<C>("Nivra.CameraRig");
    // The state property has only a getter, so scripts change mode through the GoTo methods, which
    // also move the framing. A SpeedLimit written here lasts until a mode sets its own, as game,
    // finish and jump do. FollowOffset is read only in Awake, and only when loading failed, so
    // writing it later does not reframe anything. ShopPanelScreenHeight takes effect at the next
    // switch to Shop.
    r.Property("Instance", [] { return C::Instance(); })
        .Field("SpeedLimit", &C::SpeedLimit)
        .Field("FollowOffset", &C::FollowOffset)
        .Field("ShopPanelScreenHeight", &C::ShopPanelScreenHeight)
        .Property("state", [](const C& c) { return c.state(); })
        .Method("CurrentFocusPosition", &C::CurrentFocusPosition)
        .Method("GoToState", &C::GoToState)
        .Method("GoToStartMode", &C::GoToStartMode)
        .Method("GoToGameMode", &C::GoToGameMode)
        .Method("GoToDeathMode", &C::GoToDeathMode)
        .Method("GoToFinishMode", &C::GoToFinishMode)
        .Method("GoToLoopingMode", &C::GoToLoopingMode)
        .Method("GoToJumpMode", &C::GoToJumpMode)
        .Method("GoToCollectChestMode", &C::GoToCollectChestMode)
        .Method("GoToShopMode", &C::GoToShopMode)
        .Method("ResetSpeedFXs", &C::ResetSpeedFXs)
        .Method("Follow", &C::Follow);
    WexScript::HandleField(r, "Target", &C::Target);
    WexScript::HandleField(r, "R_Y_Rot", &C::R_Y_Rot);
    WexScript::HandleField(r, "R_X_Rot", &C::R_X_Rot);
    WexScript::HandleField(r, "T_Z_CamDist", &C::T_Z_CamDist);
}

}  // namespace Nivra
