#pragma once
// Flat-shaded prisms for the obstacle templates, each one unit wide, high and
// deep around its centre (a part's size scales them): an arrow pointing up
// (+y), a warning triangle, and blocks whose left and/or right ends are
// chamfered, so a run of ghost cells reads as one rounded slab.
#include <memory>

#include "engine/render/Mesh.h"

namespace Nivra::ObstacleMeshes {

std::shared_ptr<engine::Mesh> Arrow();
std::shared_ptr<engine::Mesh> Triangle();
std::shared_ptr<engine::Mesh> Chamfered(bool left, bool right);

}  // namespace Nivra::ObstacleMeshes
