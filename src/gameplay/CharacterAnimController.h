#pragma once
// The character's animation companion: swaps the ice axes between back and
// hands, raises the pointing arm toward the drawing cursor (the animator's
// left-hand goal, which CharacterPoser reaches for), spawns the dig effect
// and throws the body into a ragdoll at death. Animation events of the clips
// arrive here and are handed to the character on the same object tree.
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace Nivra {

class CharacterAnimController : public engine::Component {
public:
    static constexpr float kPointingSeconds = 0.3f;
    // Name of the event the landing roll's clip raises at its end.
    static constexpr const char* kRollEndEvent = "RollEnd";
    static constexpr const char* kDigEvent = "Dig";

    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::Transform> TargetPos;
    engine::Handle<engine::Transform> FXPos;
    engine::Handle<engine::Transform> IceAxeLeft, IceAxeRight;
    engine::Handle<engine::Transform> IceAxeLeftPos, IceAxeRightPos;
    engine::Handle<engine::Transform> IceAxeLeftRecoverPos, IceAxeRightRecoverPos;
    engine::Handle<engine::GameObject> FX_Dig;
    bool _isPointing = false;
    float Speed = 0;
    float IkOverrideStrength = 0;
    bool idDigging = false;
    std::vector<engine::Handle<engine::Rigidbody>> Rigids;
    engine::Vector3 ExplosionDirection{1, 1, 0};
    float ExplosionForce = 4;
    engine::Tween pointingTween;

    void ToggleIceAxes(bool state);
    void TogglePointing(bool state);
    void ActiveRagdoll(bool withforce);
    void SpawnFX_Dig();
    // The sibling character walks on.
    void Run();
    // An animation event of the playing clips (CharacterPoser raises them).
    void OnAnimationEvent(std::string_view name);
    bool RagdollActive() const { return _ragdoll; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetIKGoal(int layer);
    bool _ragdoll = false;
};

}  // namespace Nivra
