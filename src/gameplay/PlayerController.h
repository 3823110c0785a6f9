#pragma once
// The player's character, the only one the game creates.
#include "gameplay/CharacterController.h"

namespace Nivra {

class PlayerController : public CharacterController {
public:
    PlayerController() = default;
    PlayerController(const PlayerController&) = default;
};

}  // namespace Nivra
