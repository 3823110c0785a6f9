#include "gameplay/PlayerController.h"

#include "engine/physics/Physics2D.h"
#include "gameplay/CharacterTuning.h"

namespace Nivra {

void PlayerController::Init(bool isSkin) {
    CharacterController::Init(isSkin);
    SetDepthBand(kPlayerDepthMin, kPlayerDepthMax);
    // The world the player falls in: the design-time vertical gravity.
    if (!isSkin) engine::Physics2D::SetGravity({0, CharacterTuning::Get().GravityY});
}

void PlayerController::AfterFrame() {
    if (_isSkin) return;
    CharacterController::AfterFrame();
    if (grounded()) _lastSafeSpot = transform()->position();
}

}  // namespace Nivra
