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
        .Field("CanNivra", &M::CanNivra)
        .Field("NivraDuration", &M::NivraDuration);
    WexScript::HandleField(r, "Direction", &M::Direction);
}

}  // namespace Nivra
