#pragma once
// The game's own pictures for the screens, drawn once and kept: one picture
// per world (its sky, ground and decor colours), the boost bolt, the ice
// cube and the reaction faces. Names the art kit does not know.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace Nivra {

struct Environment;

namespace ScreenArt {
// "bolt", "ice", "face_wow_0".."2", "face_meh_0".."1"; an unknown name
// gives the art kit's white circle (logged once by the kit).
std::shared_ptr<engine::Sprite> Get(const std::string& name);
// The world picture of an environment set, under its UISprite name (drawn
// from the set's colours; none for a missing set).
std::shared_ptr<engine::Sprite> WorldPicture(const Environment* set);
std::vector<std::shared_ptr<engine::Sprite>> Faces(bool wow);
void Clear();
}  // namespace ScreenArt

}  // namespace Nivra
