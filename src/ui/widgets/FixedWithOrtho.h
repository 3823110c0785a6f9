#pragma once
// Gives the orthographic camera on its object the same visible width on
// every screen shape: 2 x OthographicWidth world units.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace Nivra {

class FixedWithOrtho : public engine::Component {
public:
    float OthographicWidth = 10;

protected:
    // Once, before the first frame; not recomputed afterwards.
    void Start() override;

private:
    engine::Handle<engine::Camera> _cam;
};

}  // namespace Nivra
