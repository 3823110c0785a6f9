#pragma once
// A key spawned a few cells ahead of the player. The first touch of the
// player's character makes it fly to the character (destroyed one second
// later); 0.3 s after the touch, unless the end line was reached or the
// character died, the key is credited: it flies to the HUD (FlyKey) and the
// level counts as having given its key. Timed actions die with the key.
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class CharacterController;

class Key : public engine::Component {
public:
    // The HUD flight of a caught key, real seconds.
    static constexpr float kFlyToHudSeconds = 0.8f;

    Key() = default;
    Key(const Key&) = default;

    engine::Handle<engine::TrailRenderer> Trail;
    float RotSpeed = 5;

    void OnTouched(CharacterController* character);
    void AttractToPlayer();
    bool IsAttracted() const { return _isAttracted; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Gain();

    engine::Handle<CharacterController> _target;
    bool _isAttracted = false;
};

}  // namespace Nivra
