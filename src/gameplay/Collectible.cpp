#include "gameplay/Collectible.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/CloneMap.h"

namespace Nivra {

void Collectible::SetColor(engine::Color color) {
    _cubeColor = color;
    RefreshCubeColor();
}

void Collectible::RefreshCubeColor() {
    engine::MeshRenderer* renderer = CubeRenderer.Get();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", _cubeColor);
    renderer->SetPropertyBlock(block);
}

void Collectible::RemapReferences(const engine::CloneMap& map) { CubeRenderer = map.Remap(CubeRenderer); }

}  // namespace Nivra
