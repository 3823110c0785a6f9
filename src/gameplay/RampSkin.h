#pragma once
// The look of a ramp segment: its material, the colours a fresh segment fades
// between, the gradients collectibles, the ice stack and break particles take
// their colours from, the cap tiling, decoration switches and the thickness.
// Shared by pointer: the game controller hands one look to every segment, and
// changing the equipped skin re-skins the live segments.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/RampSprinkleTemplates.h"

namespace Nivra {

struct RampSkin {
    // Folder under the content path that holds the looks, one JSON file each.
    static constexpr const char* kContentFolder = "ramps";

    std::string Name;
    std::shared_ptr<engine::Material> Material;
    engine::Color StartColor{0, 0, 0, 0};
    engine::Color CompleteColor{0, 0, 0, 0};
    engine::Gradient CollectibleColor;
    // Not 0: the end caps get their own tile of this width in u.
    float BorderTile = 0;
    engine::Gradient ParticlesColor;
    // Decoration templates (objects carrying a ramp decoration); none by default.
    std::vector<engine::Handle<engine::GameObject>> SprinklePrefabs;
    // What the templates are made from ("Sprinkles" of the content file).
    std::vector<SprinkleLook> SprinkleLooks;
    bool SprinkleFront = false;
    bool SprinkleBack = false;
    bool SprinkleEdges = false;
    float SprinklesAmount = 1;
    float RampThiccness = 1;

    // The plain look used before any skin is equipped: defaults and a fresh
    // standard material.
    static std::shared_ptr<RampSkin> MakeDefault();
    // A look from JSON text; nullopt (logged) when it does not parse. Missing
    // members keep their defaults; the material is made from "Shader".
    static std::optional<RampSkin> FromJson(std::string_view text, std::string_view source = "ramp skin");
    // content/ramps/<fileName>; the built-in defaults (logged) when the file is
    // missing or bad, so a level always has a look.
    static std::shared_ptr<RampSkin> LoadOrDefault(std::string_view fileName);
};

}  // namespace Nivra
