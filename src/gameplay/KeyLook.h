#pragma once
// The key template the game spawns when the scene gives none: a gold key
// (a ring, a shaft and two teeth) about two and a half units tall, with a
// trigger around all of it, so a key reads as a key from the play camera.
#include "engine/scene/GameObject.h"

namespace Nivra {

class KeyLook {
public:
    // Total height of the key, world units.
    static constexpr float kHeight = 2.6f;
    static constexpr float kTriggerRadius = 1.4f;

    // An inactive template under `parent` (a Key component, its trigger and its look).
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};

}  // namespace Nivra
