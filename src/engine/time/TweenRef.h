#pragma once
// The part of a tween handle that does not depend on its kind: a weak
// reference to the tween's state, owned by the TweenManager. A handle to a
// tween that has ended (completed, killed, owner gone, manager cleared) reads
// as inactive and ignores every call; keeping a handle never keeps a tween
// or what its callbacks capture alive.
#include <memory>

#include "engine/time/TweenCore.h"

namespace engine {

class TweenRef {
public:
    TweenRef() = default;

    // Running or waiting for its delay; false for an empty handle.
    bool IsActive() const {
        auto c = core_.lock();
        return c && c->active && c->tie.Alive();
    }
    // Duration of one loop in seconds (a sequence: of its timeline).
    float Duration() const {
        auto c = core_.lock();
        return c ? static_cast<float>(c->duration) : 0.0f;
    }
    // Seconds played, delay included.
    float Elapsed() const {
        auto c = core_.lock();
        return c ? static_cast<float>(c->elapsed) : 0.0f;
    }
    // Active and not paused.
    bool IsPlaying() const {
        auto c = core_.lock();
        return c && c->active && c->tie.Alive() && !c->paused;
    }
    // Holds it where it is (delay included) until Play; a tween inside a
    // sequence follows its sequence instead.
    void Pause() {
        if (auto c = core_.lock()) c->paused = true;
    }
    void Play() {
        if (auto c = core_.lock()) c->paused = false;
    }
    // Ends it without the end step or OnComplete (OnKill runs).
    void Kill() {
        if (auto c = core_.lock()) c->Kill();
    }
    // Jumps to the end: the final value is set, then OnUpdate, OnComplete and
    // OnKill run. A forever-looping tween completes the loop it is in.
    void Complete() {
        if (auto c = core_.lock()) c->Complete();
    }

protected:
    explicit TweenRef(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

private:
    friend class Sequence;
    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
