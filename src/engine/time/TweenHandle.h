#pragma once
// Settings shared by Tween and Sequence, chainable:
//   manager.To(get, set, 5.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Timing settings (delay, ease, loops, update clock) are refused with a
// warning once the tween has started or sits in a sequence: configure a
// tween before adding it to a sequence. Target, link and callbacks can be
// set at any time.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenRef.h"

namespace engine {

template <typename Derived>
class TweenHandle : public TweenRef {
public:
    TweenHandle() = default;

    // Seconds before the first loop; negative or NaN is taken as 0.
    Derived& SetDelay(float seconds) {
        return Configure("SetDelay", [&](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0.0; });
    }
    Derived& SetEase(Ease ease) {
        return Configure("SetEase", [&](detail::TweenCore& c) { c.ease = ease; });
    }
    // true: unscaled time, runs on at time scale 0.
    Derived& SetUpdate(bool realTime) {
        return Configure("SetUpdate", [&](detail::TweenCore& c) { c.realTime = realTime; });
    }
    // loops: number of plays, -1 (any negative) forever, 0 counts as 1.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Configure("SetLoops", [&](detail::TweenCore& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    // Key for TweenManager::KillAll / IsTweening (usually the animated object).
    Derived& SetTarget(const void* target) {
        if (auto c = Lock()) c->target = target;
        return Self();
    }
    // The tween dies, silently, once the owner of the token has ended.
    Derived& SetLink(LifeToken tie) {
        if (auto c = Lock()) c->tie = std::move(tie);
        return Self();
    }
    Derived& OnStart(std::function<void()> fn) { return Callback(&detail::TweenCore::onStart, std::move(fn)); }
    Derived& OnUpdate(std::function<void()> fn) { return Callback(&detail::TweenCore::onUpdate, std::move(fn)); }
    Derived& OnComplete(std::function<void()> fn) { return Callback(&detail::TweenCore::onComplete, std::move(fn)); }
    // Runs when the tween ends by kill or complete (not when its owner ended).
    Derived& OnKill(std::function<void()> fn) { return Callback(&detail::TweenCore::onKill, std::move(fn)); }

protected:
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : TweenRef(std::move(core)) {}

    Derived& Self() { return static_cast<Derived&>(*this); }

    template <typename F>
    Derived& Configure(const char* what, F&& apply) {
        auto c = Lock();
        if (!c || !c->active) return Self();
        if (!c->Configurable()) {
            Log::Warning(std::string("Tween: ") + what + " refused after the tween started or joined a sequence");
            return Self();
        }
        apply(*c);
        return Self();
    }

    Derived& Callback(std::function<void()> detail::TweenCore::*slot, std::function<void()> fn) {
        if (auto c = Lock()) (*c).*slot = std::move(fn);
        return Self();
    }
};

}  // namespace engine
