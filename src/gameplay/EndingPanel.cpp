/*
 * Dresses one stair panel for a stage: Init places it, writes the number, tints the glass and
 * decides whether flag and chest are shown. The same panel is initialised again for other stages,
 * so flag and chest are switched off as well as on.
 */
#include "gameplay/EndingPanel.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Nivra {

void EndingPanel::RemapReferences(const engine::CloneMap& map) {
    GlassRenderer = map.Remap(GlassRenderer);
    Number = map.Remap(Number);
    ChestHolder = map.Remap(ChestHolder);
    Flag = map.Remap(Flag);
}

void EndingPanel::Init(engine::Vector3 localPos, int value, engine::Color col) {
    transform()->SetLocalPosition(localPos);
    _value = value;
    const std::string text = std::to_string(value);
    // The number is drawn as world text on the panel's face: no texture pass per re-layout.
    if (engine::TextRenderer* number = Number.Get()) number->text = text;
    if (engine::Renderer* glass = GlassRenderer.Get())
        if (auto m = glass->material()) m->SetColor(col);
    if (Nivra::Flag* flag = Flag.Get()) {
        // Value 40 gives 4, which is even, so the flag shows; 50 gives 5 and hides it.
        const bool shown = HasFlag(value);
        if (shown) flag->Init(text);
        flag->gameObject()->SetActive(shown);
    }
    if (Nivra::ChestHolder* holder = ChestHolder.Get()) {
        if (!HasChest(value)) {
            // A reused panel may bring a chest from an earlier stage, so it is reset before the
            // holder goes inactive.
            if (Chest* chest = holder->Chest.Get()) chest->Reset();
            holder->gameObject()->SetActive(false);
        } else {
            holder->Init(col, value);
            holder->gameObject()->SetActive(true);
        }
    }
}

}  // namespace Nivra
