/*
 * Creates tweens and sequences, keeps the list that owns and plays them, and destroys ended ones
 * once no walk of that list is running. Advance, KillAll and the clearing calls raise depth_ while
 * they walk, so callbacks may create or end tweens without an entry vanishing under the loop. Each
 * ended core reports through NoteEnded, which lowers the alive count and marks the list dirty.
 * Settle then sweeps out ended and nested cores when depth_ is back at 0.
 */
#include "engine/time/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

TweenManager::~TweenManager() {
    ++depth_;  // no settling while the list is walked and destroyed
    for (auto& c : top_) c->Drop();
}

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue,
                          const void* target, LifeToken tie) {
    if (!onValue) {
        Log::Warning("TweenManager: refused a value tween without a function");
        return {};
    }
    return MakeTween(std::make_unique<detail::FloatValue>(from, to, std::move(onValue)), duration, target,
                     std::move(tie));
}

Sequence TweenManager::NewSequence(const void* target, LifeToken tie) {
    return Sequence(MakeCore(true, target, std::move(tie)));
}

Tween TweenManager::MakeTween(std::unique_ptr<detail::TweenValue> value, float duration, const void* target,
                              LifeToken tie) {
    auto core = MakeCore(false, target, std::move(tie));
    core->value = std::move(value);
    core->duration = duration > 0 ? duration : 0.0;  // NaN -> 0: ends on its first update
    return Tween(core);
}

std::shared_ptr<detail::TweenCore> TweenManager::MakeCore(bool sequence, const void* target, LifeToken tie) {
    auto core = std::make_shared<detail::TweenCore>(this, nextId_++, sequence);
    core->target = target;
    core->tie = std::move(tie);
    // References, so the increment and the doubling below change the members themselves. At
    // capacity 200, the 201st living tween warns and raises it to 400.
    int& alive = sequence ? aliveSequences_ : aliveTweens_;
    int& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    if (++alive > capacity) {
        Log::Warning(std::string("TweenManager: more than ") + std::to_string(capacity) +
                     (sequence ? " sequences" : " tweens") + " alive; capacity raised to " +
                     std::to_string(capacity * 2));
        capacity *= 2;
    }
    // A tween meant for a sequence starts out here too. The walks skip it once it has a parent,
    // and Settle takes it off the list.
    top_.push_back(core);
    return core;
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    // Negative and NaN deltas become 0. Tweens are still visited then, so one past its delay
    // renders and calls onUpdate without moving.
    double scaled = scaledDt > 0 ? scaledDt : 0.0;
    double unscaled = unscaledDt > 0 ? unscaledDt : 0.0;
    ++depth_;
    const size_t end = top_.size();
    for (size_t i = 0; i < end; ++i) {
        // A raw pointer is enough: callbacks may append to top_ (moving the
        // shared pointers, not the tweens) but nothing is destroyed until Settle.
        detail::TweenCore* c = top_[i].get();
        if (!c->active || c->parent != nullptr || c->paused) continue;
        c->Advance(c->realTime ? unscaled : scaled);
    }
    --depth_;
    Settle();
}

int TweenManager::KillAll(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int n = 0;
    ++depth_;
    const size_t end = top_.size();
    for (size_t i = 0; i < end; ++i) {
        detail::TweenCore* c = top_[i].get();  // kept alive until Settle, as in Advance
        if (!c->active || c->parent != nullptr || !c->Matches(target)) continue;
        if (complete) c->Complete();
        else c->Kill();
        // A sequence counts once, however many of its children match.
        ++n;
    }
    --depth_;
    Settle();
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    // A tween whose owner has ended stays active until its next Goto drops it, so the tie is
    // tested here as well.
    for (const auto& c : top_)
        if (c->active && c->parent == nullptr && c->tie.Alive() && c->Matches(target)) return true;
    return false;
}

void TweenManager::Clear() {
    ++depth_;
    for (size_t i = 0; i < top_.size(); ++i) top_[i]->Drop();
    --depth_;
    dirty_ = true;
    Settle();
}

void TweenManager::ClearExcept(const std::function<bool(const LifeToken& tie, const void* target)>& keep) {
    ++depth_;
    for (size_t i = 0; i < top_.size(); ++i) {
        detail::TweenCore* c = top_[i].get();
        // An empty keep function accepts nothing, and keep is not asked about a tween whose owner
        // has ended.
        bool kept = c->tie.Alive() && keep && keep(c->tie, c->target);
        if (!kept) c->Drop();
    }
    --depth_;
    dirty_ = true;
    Settle();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    if (tweens <= 0 || sequences <= 0) {
        Log::Error("TweenManager: refused capacity " + std::to_string(tweens) + "/" + std::to_string(sequences));
        return;
    }
    tweenCapacity_ = tweens;
    sequenceCapacity_ = sequences;
    // Lower limits end nothing and do not shrink the list; the next creation above them warns and
    // doubles.
    top_.reserve(static_cast<size_t>(tweens) + static_cast<size_t>(sequences));
}

void TweenManager::NoteEnded(const detail::TweenCore& core) {
    --(core.isSequence ? aliveSequences_ : aliveTweens_);
    dirty_ = true;
    Settle();
}

void TweenManager::Settle() {
    if (depth_ > 0 || !dirty_) return;
    // Cleared before the sweep, so that tweens ended while others are destroyed mark the list
    // again for the last line.
    dirty_ = false;
    std::vector<std::shared_ptr<detail::TweenCore>> doomed;
    // The stable form keeps the remaining tweens in creation order, which is the order Advance
    // plays them in.
    auto keep = std::stable_partition(top_.begin(), top_.end(), [](const auto& c) {
        return c->active && c->parent == nullptr;
    });
    // Nested ones live on in their sequence; only ended ones are destroyed here.
    std::move(keep, top_.end(), std::back_inserter(doomed));
    // The list is whole again before anything is destroyed, so a destructor that makes a new tween
    // appends to a valid vector.
    top_.erase(keep, top_.end());
    // Captured state may call back into the manager while it is destroyed.
    ++depth_;
    doomed.clear();
    --depth_;
    if (dirty_) Settle();
}

}  // namespace engine
