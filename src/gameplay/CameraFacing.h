#pragma once
// A billboard: each frame its object turns to look at the camera rig's
// camera, world up as up. Without a rig or a camera it keeps its rotation.
#include "engine/scene/Component.h"

namespace Nivra {

class CameraFacing : public engine::Component {
public:
    CameraFacing() = default;
    CameraFacing(const CameraFacing&) = default;

    // The turn of one frame (Update), callable by tests.
    void Face();

protected:
    void Update() override { Face(); }
};

}  // namespace Nivra
