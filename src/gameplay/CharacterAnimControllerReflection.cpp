/*
 * Exposes an animation controller component to the script layer under a dotted name, with its
 * fields and methods keyed by strings, so renaming a C++ member here leaves the name that scripts
 * use as it was.
 */
#include "gameplay/CharacterAnimController.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCharacterAnimControllerType() {
    using C = CharacterAnimController;
    auto r = WexScript::RegisterComponent<C>("Nivra.CharacterAnimController");
    r.Field("IkOverrideStrength", &C::IkOverrideStrength)
        .Field("ExplosionForce", &C::ExplosionForce)
        .Field("ExplosionDirection", &C::ExplosionDirection)
        .Method("ToggleIceAxes", &C::ToggleIceAxes)
        .Method("TogglePointing", &C::TogglePointing)
        .Method("ActiveRagdoll", &C::ActiveRagdoll)
        .Method("SpawnFX_Dig", &C::SpawnFX_Dig)
        .Method("Run", &C::Run);
    WexScript::HandleField(r, "TargetPos", &C::TargetPos);
}

}  // namespace Nivra
