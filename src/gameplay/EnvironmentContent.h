#pragma once
// Reads the environment sets, the decor blocks and the ground plane from
// content/environments/Environments.json into the environments manager and
// the decor builder; templates go under `templates` (inactive). Bad or
// missing content is logged and leaves the scene without environments.
#include <string_view>

#include "engine/scene/Transform.h"

namespace Nivra {

class EnvironmentsManager;
class DecorBuilder;

namespace EnvironmentContent {

inline constexpr const char* kFile = "environments/Environments.json";

bool Load(EnvironmentsManager& manager, DecorBuilder& decor, engine::Transform* templates);
bool LoadText(std::string_view text, EnvironmentsManager& manager, DecorBuilder& decor, engine::Transform* templates);

}  // namespace EnvironmentContent

}  // namespace Nivra
