#pragma once
// The deadly part of a hazard. When the player's character touches its
// trigger during play (the character reports the contact), an invincible
// character is ignored; otherwise the character dies and the level fails,
// except on the tutorial level, where the player is put back before the
// last tutorial step, walking, with the ramps cleared.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class CharacterController;

class LethalObstacle : public engine::Component {
public:
    // The spike effect lives this long (game seconds).
    static constexpr float kFXSeconds = 2;
    static constexpr float kFXTilt = -30;
    // The tutorial respawn is this far before the last step.
    static constexpr float kTutoRespawnBack = 2.5f;

    LethalObstacle() = default;
    LethalObstacle(const LethalObstacle&) = default;

    engine::Handle<engine::GameObject> FX_Spike;
    std::string GPEName;
    bool damageDealt = false;

    // True when the contact killed (or, in the tutorial, sent back) the player.
    bool OnCharacterContact(CharacterController* character);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
