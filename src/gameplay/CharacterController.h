#pragma once
// A riding character: its state, speeds, the cells it passed, its ice stack
// and the hooks the level flow calls (Init, revive, crossing the end line).
//
// Temporary: until the full character exists, a character only walks right
// at RunningSpeed while Walking (no floors, ramps or gravity yet); the level
// flow and the main loop already drive it through the members below.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/CharacterState.h"
#include "gameplay/IceCube.h"
#include "gameplay/LevelGrid.h"

namespace Nivra {

class CharacterController : public engine::Component {
public:
    float RunningSpeed = 5;
    float DiggingSpeed = 2;
    float SlidingSpeed = 7;
    engine::Handle<IceCube> IceBucket;
    int ChunkIndex = 0;
    bool IsDrawingPlatform = false;
    bool IsInvicible = false;
    bool InAnim = false;
    engine::Vector3 CursorPos;
    // Cells entered, oldest first (the revive looks for a safe one).
    std::vector<engine::Handle<Chunk>> LastChunks;

    CharacterState currentState() const { return _currentState; }
    // Changes the state; the same state again is ignored unless `force`.
    void SetState(CharacterState state, bool force = false);
    bool IsDead() const { return _isDead; }
    float StartAnimYPos() const { return _startAnimYpos; }

    // Prepares a new character; a skin preview (`isSkin`) never plays.
    virtual void Init(bool isSkin);
    virtual void OnRevive();
    // The end line was crossed: remember the height for the finish.
    virtual void CrossedTheLine();
    void SetBoostVisuals(bool on) { isOnBoost = on; }
    void SetLaser(bool on) { laserOn_ = on; }
    bool LaserOn() const { return laserOn_; }

protected:
    CharacterController() = default;
    CharacterController(const CharacterController&) = default;
    void Update() override;

    CharacterState _currentState = CharacterState::Idle;
    bool _isDead = false;
    bool _isSkin = false;
    bool isOnBoost = false;
    float _startAnimYpos = 0;
    bool laserOn_ = false;
};

}  // namespace Nivra
