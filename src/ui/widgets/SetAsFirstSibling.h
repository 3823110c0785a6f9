#pragma once
// Moves its object to the front of its parent's children (drawn behind its
// siblings) when it is created.
#include "engine/scene/Component.h"

namespace Nivra {

class SetAsFirstSibling : public engine::Component {
protected:
    void Awake() override;
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
