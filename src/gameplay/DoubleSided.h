#pragma once
// Draws every mesh under it from both sides: each time it is enabled, the
// shared materials of every mesh renderer below (inactive ones included)
// get "_Cull" 0.
#include "engine/scene/Component.h"

namespace Nivra {

class DoubleSided : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace Nivra
