#pragma once
// Builds the riding character's looks on a character template: a small rig
// of boxes and spheres (hips, spine, head, arms with the pointing left arm,
// legs), the ice axes with their hand and back sockets, the belt of ice
// cubes, hats for the looks, the ice stack on the back (bar, squeeze box,
// flash, falling pieces) and the ragdoll bodies and joints. Wires the
// animator (content/gameplay/CharacterAnimator.json), the poser, the
// animation companion, the look modifier and the character's own handles.
#include "engine/scene/GameObject.h"

namespace Nivra {

namespace CharacterRigBuilder {

inline constexpr const char* kAnimatorFile = "gameplay/CharacterAnimator.json";
inline constexpr const char* kRagdollLayer = "Ragdoll";

// `templates` holds the shared templates (ice piece, gain effect); it should
// be inactive so they neither draw nor collide.
void Build(engine::GameObject* character, engine::Transform* templates);

}  // namespace CharacterRigBuilder

}  // namespace Nivra
