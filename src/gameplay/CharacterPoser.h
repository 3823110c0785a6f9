#pragma once
// Poses the character's rig from what its animator plays: the body states of
// layer 1 (cross-fades blended), the dig overlay of layer 2 on the arms, and
// the left-hand goal (the pointing arm) reached for with its weight. It also
// raises the clips' animation events to the animation companion. Nothing is
// posed while the animator is off (the ragdoll then owns the bones).
#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/CharacterPoses.h"

namespace Nivra {

class CharacterAnimController;

class CharacterPoser : public engine::Component {
public:
    struct AnimEvent {
        std::string state;
        float time;  // normalized time in the state
        std::string name;
    };

    engine::Handle<engine::Animator> Anim;
    engine::Handle<CharacterAnimController> Events;
    // In RigBone order.
    std::array<engine::Handle<engine::Transform>, kRigBoneCount> Bones;
    float HipsHeight = 0.95f;
    std::vector<AnimEvent> ClipEvents{{"Roll", 1.0f, "RollEnd"}, {"Dig", 0.5f, "Dig"}};

    // The pose applied last (tests, the shop's preview).
    const RigPose& LastPose() const { return _pose; }
    // One posing pass (LateUpdate runs it).
    void Pose();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void LateUpdate() override { Pose(); }

private:
    struct Seen {
        int hash = 0;
        float time = 0;
    };
    void RaiseEvents(int layer, const engine::AnimatorStateInfo& info);
    std::array<Seen, 3> _seen{};
    RigPose _pose;
};

}  // namespace Nivra
