/*
 * Runs the base set-up as a playing character, then sets the depth band.
 */
#include "gameplay/OpponentController.h"

namespace Nivra {

void OpponentController::Init(bool isSkin) {
    (void)isSkin;
    CharacterController::Init(false);
    SetDepthBand(kDepthMin, kDepthMax);
}

}  // namespace Nivra
