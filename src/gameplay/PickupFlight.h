#pragma once
// The flight of a picked-up object (an ice cube or a key) to the character
// that touched it: a value run from 0 to kFlightEnd over kFlightSeconds; the
// object reaches its target at 1 and then follows it, and is destroyed when
// the run ends. The gain happens kGainDelay after the touch, then the object
// shrinks away. Tweens and delayed calls are tied to the object's life.
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Nivra::PickupFlight {

inline constexpr float kFlightSeconds = 1;
inline constexpr float kFlightEnd = 3;
inline constexpr float kGainDelay = 0.3f;
inline constexpr float kShrinkSeconds = 0.2f;
inline constexpr float kShrinkScale = 0.01f;

// Where the object is at run value t (clamped to 1) between `from` and `to`:
// x eases in, y eases out, z is linear.
engine::Vector3 Point(engine::Vector3 from, engine::Vector3 to, float t);

// Starts the flight of `object` from where it stands. `target` is read at each
// step; none keeps it at its start. `onGain` runs after kGainDelay while the
// object lives.
void Start(engine::Component& object, std::function<std::optional<engine::Vector3>()> target,
           std::function<void()> onGain);

// The shrink after the gain.
void Shrink(engine::Component& object);

}  // namespace Nivra::PickupFlight
