#pragma once
// The deadly part of a hazard: its 2D trigger kills the character on contact.
// The level generator only places it (with its trigger collider on the
// template); the contact itself comes with the character.
#include <string>

#include "engine/scene/Component.h"

namespace Nivra {

class LethalObstacle : public engine::Component {
public:
    LethalObstacle() = default;
    LethalObstacle(const LethalObstacle&) = default;

    std::string GPEName;
    bool damageDealt = false;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
