// Script view of the riding character: speeds, flags and state changes.
#include "gameplay/CharacterController.h"
#include "gameplay/IceCube.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

// Binds the character to the script side by name. The strings are what scripts use, so renaming a
// C++ member leaves scripts working only as long as its string stays the same, odd spellings such
// as "IsInvicible" included.
void RegisterCharacterControllerType() {
    // Each state is listed by hand, so a state added to CharacterState has no name for scripts
    // until it gets a line here.
    engine::reflect::RegisterEnum<CharacterState>("Nivra.CharacterState")
        .EnumValue("Idle", CharacterState::Idle)
        .EnumValue("Walking", CharacterState::Walking)
        .EnumValue("Digging", CharacterState::Digging)
        .EnumValue("Falling", CharacterState::Falling)
        .EnumValue("Sliding", CharacterState::Sliding)
        .EnumValue("Recovering", CharacterState::Recovering);
    using C = CharacterController;
    // The builder is kept in a variable because the handle fields further down are added to the
    // same registration.
    auto r = WexScript::RegisterComponent<C>("Nivra.CharacterController");
    // currentState is registered with a getter alone, so scripts change the state through
    // SetState. The values given with SetState and Die are defaults for their last arguments: a
    // script can pass just the state, or call Die with nothing and get 0. Members wrapped in a
    // lambda show scripts exactly the parameters of that lambda, such as the single isSkin of
    // Init.
    r.Field("CursorPos", &C::CursorPos)
        .Field("UseWings", &C::UseWings)
        .Field("FlapSpeed", &C::FlapSpeed)
        .Field("RunningSpeed", &C::RunningSpeed)
        .Field("DiggingSpeed", &C::DiggingSpeed)
        .Field("SlidingSpeed", &C::SlidingSpeed)
        .Field("ChunkIndex", &C::ChunkIndex)
        .Field("Mass", &C::Mass)
        .Field("DiggingPlatformDuration", &C::DiggingPlatformDuration)
        .Field("RecoverSeconds", &C::RecoverSeconds)
        .Field("IsDrawingPlatform", &C::IsDrawingPlatform)
        .Field("IsInvicible", &C::IsInvicible)
        .Field("InAnim", &C::InAnim)
        .Field("isFemale", &C::isFemale)
        .Field("_DistanceToBeginFalling", &C::_DistanceToBeginFalling)
        .Field("LaserFXEnabled", &C::LaserFXEnabled)
        .Field("IsOnBoostRamp", &C::IsOnBoostRamp)
        .Field("GroundSteepiness", &C::GroundSteepiness)
        .Method("GetState", &C::GetState)
        .Property("currentState", [](const C& c) { return c.currentState(); })
        .Method("SetState", &C::SetState, {engine::reflect::Value::Boolean(false), engine::reflect::Value::Boolean(false)})
        .Method("IsDead", &C::IsDead)
        .Method("IsGrounded", &C::IsGrounded)
        .Method("StuckInFront", &C::StuckInFront)
        .Method("StuckToCeilling", &C::StuckToCeilling)
        .Method("VerticalSpeed", &C::VerticalSpeed)
        .Method("SetVerticalSpeed", &C::SetVerticalSpeed)
        .Method("HorizontalSpeed", &C::HorizontalSpeed)
        .Method("SetHorizontalSpeed", &C::SetHorizontalSpeed)
        .Method("DestructionRadius", &C::DestructionRadius)
        .Method("StartAnimYPos", &C::StartAnimYPos)
        .Method("Init", [](C& c, bool isSkin) { c.Init(isSkin); })
        .Method("Reset", [](C& c) { c.Reset(); })
        .Method("Run", &C::Run)
        .Method("SetScale", &C::SetScale)
        .Method("Die", &C::Die, {engine::reflect::Value::Single(0)})
        .Method("OnRevive", [](C& c) { c.OnRevive(); })
        .Method("Vault", &C::Vault)
        .Method("CrossedTheLine", [](C& c) { c.CrossedTheLine(); })
        .Method("ToggleBoostVisuals", &C::ToggleBoostVisuals)
        .Method("SetBoostVisuals", &C::SetBoostVisuals)
        .Method("BoostVisualsOn", &C::BoostVisualsOn);
    // These members are handles to other scene objects, not plain values, so they go through
    // HandleField instead of Field.
    WexScript::HandleField(r, "Hand", &C::Hand);
    WexScript::HandleField(r, "Root", &C::Root);
    WexScript::HandleField(r, "IceCubeBelt", &C::IceCubeBelt);
    WexScript::HandleField(r, "VisualRoot", &C::VisualRoot);
    WexScript::HandleField(r, "IceBucket", &C::IceBucket);
}

}  // namespace Nivra
