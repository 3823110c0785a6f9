#pragma once
// One ice cube to pick up, placed along trails and in patterns by the level
// generator. It carries its colour (drawn from the ramp skin's gradient at
// generation). When the player's character touches its trigger it flies into
// the character's ice stack (a third of a second, then it follows the stack
// until it is destroyed one second after the touch) and, 0.3 s after the
// touch, adds its ice unless the end line was reached or the character died.
// Its timed actions are tied to it and die with it.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Nivra {

class CharacterController;

class Collectible : public engine::Component {
public:
    // Pitch of the collect sound: back to the base after a pause, one step up
    // for quick chains, capped.
    static constexpr float kBasePitch = 0.8f;
    static constexpr float kPitchStep = 0.1f;
    static constexpr float kMaxPitch = 2;
    static constexpr float kPitchResetSeconds = 0.6f;
    static constexpr float kPitchStepSeconds = 0.1f;

    Collectible() = default;
    Collectible(const Collectible&) = default;

    bool IsBonus = false;
    engine::Handle<engine::Transform> Root;
    engine::Handle<engine::GameObject> FX;
    engine::Handle<engine::TrailRenderer> Trail;
    float RotSpeed = 5;
    bool forPlayer = true;
    engine::Handle<engine::MeshRenderer> CubeRenderer;

    void SetColor(engine::Color color);
    // Puts the stored colour on the cube's renderer through a property block.
    void RefreshCubeColor();
    engine::Color cubeColor() const { return _cubeColor; }

    // The player's character touched the trigger (the character reports it).
    void OnTouched(CharacterController* character);
    void AttractToPlayer();
    bool IsAttracted() const { return _attracted; }

    // Shared by all collectibles for the whole run.
    static float _lastCollect;
    static float _collectPitch;
    // Applies the pitch rule at game time `now` and returns the new pitch.
    static float NextCollectPitch(float now);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { RefreshCubeColor(); }
    void Start() override;
    void Update() override;

private:
    void Gain();

    engine::Color _cubeColor{0, 0, 0, 0};
    engine::Handle<CharacterController> _target;
    bool _attracted = false;
};

}  // namespace Nivra
