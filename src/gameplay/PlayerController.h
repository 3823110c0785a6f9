#pragma once
// The player's character, the only one the game creates: the character with
// the player's depth band, remembering where it last stood.
#include "engine/math/Vector3.h"
#include "gameplay/CharacterController.h"

namespace Nivra {

class PlayerController : public CharacterController {
public:
    PlayerController() = default;
    PlayerController(const PlayerController&) = default;

    // Where the player stood at the end of its last grounded frame. Nothing
    // reads it; respawns use LastChunks.
    engine::Vector3 LastSafeSpot() const { return _lastSafeSpot; }

    void Init(bool isSkin) override;

protected:
    void AfterFrame() override;
};

}  // namespace Nivra
