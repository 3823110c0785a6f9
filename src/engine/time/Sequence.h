#pragma once
// Handle to a sequence, made by TweenManager::NewSequence: tweens, nested
// sequences, intervals and callbacks placed on one timeline, which then
// plays as one tween (delay, loops, ease Linear by default, callbacks).
//
// Build it before it starts (the first Advance after its delay): adding to a
// started or nested sequence is refused with a warning. An added tween must
// be fresh (not started, not in another sequence); it leaves the manager's
// own list and plays only through the sequence, on the sequence's clock; a
// forever-looping tween added is reduced to one loop (the timeline must end).
// A child whose owner ends is skipped; the rest of the sequence plays on.
#include <functional>

#include "engine/time/TweenHandle.h"

namespace engine {

class TweenManager;

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenRef& tween);
    // At the start of the child added last.
    Sequence& Join(const TweenRef& tween);
    // At `seconds` from the start; the timeline grows to fit.
    Sequence& Insert(float seconds, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    // Fires when the play head passes `seconds` going forward (each loop).
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
    bool Editable(detail::TweenCore& seq, const char* what) const;
};

}  // namespace engine
