/*
 * Applies one colour to each listed renderer that is still alive, and remaps the list when the
 * component is cloned.
 */
#include "gameplay/ColorSwaper.h"

#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"

namespace Nivra {

void ColorSwaper::Swap(engine::Color swapColor) {
    for (auto& h : RenderersToSwap)
        if (engine::MeshRenderer* r = h.Get()) r->material()->SetColor(swapColor);
}

void ColorSwaper::RemapReferences(const engine::CloneMap& map) {
    for (auto& r : RenderersToSwap) r = map.Remap(r);
}

}  // namespace Nivra
