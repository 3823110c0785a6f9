#pragma once
// What a renderer draws with during one camera pass.
#include "engine/render/DrawList.h"
#include "engine/render/MeshProjector.h"

namespace engine {

class Camera;

struct RenderContext {
    MeshProjector& projector;
    DrawList& list;
    const Camera* camera = nullptr;  // null for passes without a camera component (tests)
};

}  // namespace engine
