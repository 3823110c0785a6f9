#pragma once
// A second kind of riding character, on its own depth band behind the
// player's, so that its casts never meet the player's ground. Nothing in the
// game creates one.
#include "gameplay/CharacterController.h"

namespace Nivra {

class OpponentController : public CharacterController {
public:
    static constexpr float kDepthMin = 3, kDepthMax = 7;

    OpponentController() = default;
    OpponentController(const OpponentController&) = default;

    // Always prepared as a playing character, whatever `isSkin` says.
    void Init(bool isSkin) override;
};

}  // namespace Nivra
