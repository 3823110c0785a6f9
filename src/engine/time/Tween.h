#pragma once
// Handle to one value tween, made by TweenManager::To or ::Value. See
// TweenHandle.h for the shared settings and TweenRef.h for lifetime.
#include "engine/time/TweenHandle.h"

namespace engine {

class TweenManager;

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    // The end value is added to the start value read when the tween starts
    // (rotations: composed).
    Tween& SetRelative(bool relative = true) {
        return Configure("SetRelative", [&](detail::TweenCore& c) { c.relative = relative; });
    }
    // Turns the tween around: the value jumps now to the given end value (or
    // current + end when relative; call SetRelative first) and tweens back to
    // the current value.
    Tween& From();

private:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

}  // namespace engine
