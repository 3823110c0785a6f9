#pragma once
// One world's look: the materials that replace the reference set's (the
// background, the ground plane, the tops and sides of the level's blocks),
// the sky, the fog colour, the decor block template and optional sky objects.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Nivra {

struct Environment {
    std::string Name;
    std::shared_ptr<engine::Material> Background, GroundPlane, CubeTop, CubeSide;
    std::shared_ptr<engine::Material> Skybox;
    engine::Color FogColor = engine::Color::gray();
    engine::Handle<engine::GameObject> DecorPrefab;
    engine::Handle<engine::GameObject> SkyPrefab;
    std::string UISprite;
    // Further shared materials of the level content recoloured by name
    // (ground-floor blocks, bushes), beside the four above.
    std::map<std::string, std::shared_ptr<engine::Material>> LevelMaterials;
};

}  // namespace Nivra
