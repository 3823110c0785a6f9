/*
 * Flies an object to a target that may move, and schedules the gain beside the flight. Start
 * launches the tween and the delayed call separately, both bound to the object's life, so an
 * object destroyed before the delay brings no gain. Start does not call Shrink; that is left to
 * the caller.
 */
#include "gameplay/PickupFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"

namespace Nivra::PickupFlight {

// At t = 0.25, x has covered 0.0625 of its way, y 0.5 and z 0.25, which bends the path. Only the
// upper end is clamped, so t must not be negative, or the square root is not a number.
engine::Vector3 Point(engine::Vector3 from, engine::Vector3 to, float t) {
    t = std::min(1.0f, t);
    return engine::Vector3(engine::Mathf::LerpUnclamped(from.x, to.x, t * t),
                           engine::Mathf::LerpUnclamped(from.y, to.y, std::sqrt(t)),
                           engine::Mathf::LerpUnclamped(from.z, to.z, t));
}

void Start(engine::Component& object, std::function<std::optional<engine::Vector3>()> target,
           std::function<void()> onGain) {
    // Taken once: each step is computed from this fixed point, not from where the last step left
    // the object.
    const engine::Vector3 start = object.transform()->position();
    engine::Handle<engine::Transform> moved(object.transform());
    engine::TweenManager::Main()
        .Value(
            0, kFlightEnd, kFlightSeconds,
            [moved, start, target = std::move(target)](float v) {
                engine::Transform* t = moved.Get();
                if (!t) return;
                // The value rises evenly to 3 in one second, so it passes 1 after a third of a
                // second; from then on Point returns the target itself. The gain at 0.3 seconds
                // falls at 0.9, just before arrival.
                t->SetPosition(Point(start, target().value_or(start), v));
            },
            &object, object.Life())
        .SetEase(engine::Ease::Linear)
        .OnComplete([moved] {
            if (engine::Transform* t = moved.Get()) engine::Object::Destroy(t->gameObject());
        });
    engine::DelayedCalls::Main().Call(kGainDelay, std::move(onGain), false, object.Life());
}

void Shrink(engine::Component& object) {
    engine::DOScale(object.transform(), engine::Vector3(kShrinkScale, kShrinkScale, kShrinkScale), kShrinkSeconds)
        .SetLink(object.Life());
}

}  // namespace Nivra::PickupFlight
