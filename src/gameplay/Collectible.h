#pragma once
// One ice cube to pick up, placed along trails and in patterns by the level
// generator. It carries its colour (drawn from the ramp skin's gradient at
// generation); the pickup and its flight come with the character.
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class Collectible : public engine::Component {
public:
    Collectible() = default;
    Collectible(const Collectible&) = default;

    bool IsBonus = false;
    float RotSpeed = 5;
    engine::Handle<engine::MeshRenderer> CubeRenderer;

    void SetColor(engine::Color color);
    // Puts the stored colour on the cube's renderer through a property block.
    void RefreshCubeColor();
    engine::Color cubeColor() const { return _cubeColor; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { RefreshCubeColor(); }
    bool ReceivesFrameCalls() const override { return false; }

private:
    engine::Color _cubeColor{0, 0, 0, 0};
};

}  // namespace Nivra
