#pragma once
// One stage of the score staircase: its value (the level's score when the
// character lands on it), its number, its flag (values 20, 40, 60, ...) and,
// above 40, its chest.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/Flag.h"
#include "ui/meta/ChestHolder.h"

namespace Nivra {

class EndingPanel : public engine::Component {
public:
    // Panels up to this value carry no chest.
    static constexpr int kLastValueWithoutChest = 40;

    EndingPanel() = default;
    EndingPanel(const EndingPanel&) = default;

    // The panel's face, tinted with the stage colour, and its number.
    engine::Handle<engine::Renderer> GlassRenderer;
    engine::Handle<engine::TextRenderer> Number;
    engine::Handle<Nivra::ChestHolder> ChestHolder;
    engine::Handle<Nivra::Flag> Flag;
    float ExplosionForce = 1;
    float ExplosionRadius = 1;
    float TorqueIntensity = 1;

    void Init(engine::Vector3 localPos, int value, engine::Color col);
    int Value() const { return _value; }

    static bool HasFlag(int value) { return (value / 10) % 2 == 0; }
    static bool HasChest(int value) { return value > kLastValueWithoutChest; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    int _value = 0;
};

}  // namespace Nivra
