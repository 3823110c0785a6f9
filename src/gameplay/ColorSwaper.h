#pragma once
// Recolours a fixed list of renderers (each its own material).
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class ColorSwaper : public engine::Component {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> RenderersToSwap;

    void Swap(engine::Color swapColor);
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
