/*
 * Implements From, which makes the value jump at once and drops the tween if that throws.
 */
#include "engine/time/Tween.h"

namespace engine {

Tween& Tween::From() {
    return Configure("From", [](detail::TweenCore& c) {
        if (!c.value) return;
        try {
            c.value->JumpToFrom(c.relative);
        } catch (...) {
            Log::Exception("Tween: From threw; tween dropped");
            c.Drop();
        }
    });
}

}  // namespace engine
