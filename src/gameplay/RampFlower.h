#pragma once
// A flower: its blossom (second material of FlowerModel) takes one of
// Colors; it spins up out of the ramp and stays when passed.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"
#include "gameplay/RampSprinkle.h"

namespace Nivra {

class RampFlower : public RampSprinkle {
public:
    engine::Handle<engine::MeshRenderer> FlowerModel;
    std::vector<engine::Color> Colors;

    void Show() override;
    void Drop() override {}
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
