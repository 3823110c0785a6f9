/*
 * Binds the spike ball's tuning values, state flags, colours and movement methods to script names
 * through member pointers. The names are plain strings kept apart from the C++ identifiers, so
 * renaming a member leaves its script name as it was. IsNivra is registered through a getter
 * alone, because the flag behind it is private.
 */
#include "gameplay/MovingSpikeBall.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterMovingSpikeBallType() {
    using M = MovingSpikeBall;
    auto r = WexScript::RegisterComponent<M>("Nivra.MovingSpikeBall");
    r.Field("MoveAmount", &M::MoveAmount)
        .Field("MoveDuration", &M::MoveDuration)
        .Field("MovingHorizontaly", &M::MovingHorizontaly)
        .Field("MovingVerticaly", &M::MovingVerticaly)
        .Field("_goingLeft", &M::_goingLeft)
        .Field("_goingDown", &M::_goingDown)
        .Field("CanNivra", &M::CanNivra)
        .Field("NivraDuration", &M::NivraDuration)
        .Field("ArrowNivraColor", &M::ArrowNivraColor)
        .Field("SpikeNivraColor", &M::SpikeNivraColor)
        .Field("CylinderNivraColor", &M::CylinderNivraColor)
        .Field("ArrowBaseColor", &M::ArrowBaseColor)
        .Field("SpikeBaseColor", &M::SpikeBaseColor)
        .Field("CylinderBaseColor", &M::CylinderBaseColor)
        .Method("Nivra", &M::Nivra)
        .Method("UnNivra", &M::UnNivra)
        .Method("GoLeft", &M::GoLeft)
        .Method("GoRight", &M::GoRight)
        .Method("GoDown", &M::GoDown)
        .Method("GoUp", &M::GoUp)
        .Method("ChangeHorizontalDirection", &M::ChangeHorizontalDirection)
        .Method("ChangeVerticalDirection", &M::ChangeVerticalDirection)
        .Property("IsNivra", [](const M& m) { return m.IsNivra(); });
    // Direction holds a handle to an object rather than a plain value, so it goes through
    // HandleField on the same registration.
    WexScript::HandleField(r, "Direction", &M::Direction);
}

}  // namespace Nivra
