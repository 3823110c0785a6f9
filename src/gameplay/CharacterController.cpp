#include "gameplay/CharacterController.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Nivra {

void CharacterController::SetState(CharacterState state, bool force) {
    if (state == _currentState && !force) return;
    _currentState = state;
}

void CharacterController::Init(bool isSkin) {
    _isSkin = isSkin;
    _isDead = false;
    InAnim = false;
}

void CharacterController::OnRevive() {
    _isDead = false;
    SetState(CharacterState::Walking, true);
}

void CharacterController::CrossedTheLine() { _startAnimYpos = transform()->position().y; }

void CharacterController::Update() {
    if (_isSkin || _isDead) return;
    // Temporary: a straight walk to the right until the riding movement exists.
    if (_currentState == CharacterState::Walking) {
        engine::Vector3 p = transform()->position();
        p.x += RunningSpeed * engine::Time::deltaTime();
        transform()->SetPosition(p);
    }
}

}  // namespace Nivra
