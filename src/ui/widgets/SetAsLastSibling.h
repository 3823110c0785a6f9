#pragma once
// Moves its object to the end of its parent's children (drawn on top) when
// it is created, and again before its first frame with AtStart.
#include "engine/scene/Component.h"

namespace Nivra {

class SetAsLastSibling : public engine::Component {
public:
    bool AtStart = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Nivra
