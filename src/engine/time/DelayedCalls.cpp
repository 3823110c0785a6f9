/*
 * Keeps pending functions in a vector sorted by id and counts each one down in Advance until it
 * fires. Kill, ClearExcept and Advance mark entries dead and set dirty_; Settle later removes them
 * in one sweep. While advancing_ is set nothing is removed, so the indexes Advance uses stay valid
 * even when a firing call changes the queue.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// As for routine deadlines: summed float deltas must not cost an extra frame.
constexpr double kDeadlineTolerance = 1e-6;

}  // namespace

DelayedCalls& DelayedCalls::Main() {
    static DelayedCalls calls;
    return calls;
}

DelayedCallHandle DelayedCalls::Call(float seconds, std::function<void()> fn, bool realTime, LifeToken tie) {
    if (!fn) {
        Log::Warning("DelayedCalls: refused an empty function");
        return {};
    }
    double delay = seconds > 0 ? seconds : 0.0;  // NaN -> 0
    uint64_t id = nextId_++;
    // Ids grow and entries are appended, which keeps the vector sorted for the binary search in
    // Find.
    entries_.push_back(Entry{id, delay, realTime, false, std::move(tie), std::move(fn)});
    return DelayedCallHandle{id};
}

void DelayedCalls::Kill(DelayedCallHandle handle) {
    if (Entry* e = Find(handle.id)) {
        // From inside a firing call this only marks the entry, and the sweep waits for the end of
        // Advance. A call that is already running is not interrupted.
        e->dead = true;
        dirty_ = true;
        Settle();
    }
}

bool DelayedCalls::IsActive(DelayedCallHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && !e->dead && e->tie.Alive();
}

void DelayedCalls::Advance(float scaledDt, float unscaledDt) {
    if (advancing_) return;  // a call advancing the queue itself would fire calls twice
    advancing_ = true;
    double scaled = scaledDt > 0 ? scaledDt : 0.0;
    double unscaled = unscaledDt > 0 ? unscaledDt : 0.0;
    const size_t end = entries_.size();
    for (size_t i = 0; i < end; ++i) {
        // Index, not reference: a firing call may append and reallocate.
        if (entries_[i].dead) continue;
        if (entries_[i].tie.Expired()) {
            entries_[i].dead = true;
            dirty_ = true;
            continue;
        }
        entries_[i].remaining -= entries_[i].realTime ? unscaled : scaled;
        if (entries_[i].remaining > kDeadlineTolerance) continue;
        // Marked before the call runs, so its own handle already reads as inactive inside fn.
        entries_[i].dead = true;
        dirty_ = true;
        // Moved to a local because fn may call Call, and a reallocation of entries_ would
        // otherwise move the function while it runs.
        std::function<void()> fn = std::move(entries_[i].fn);
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Delayed call threw: ") + ex.what());
        } catch (...) {
            Log::Exception("Delayed call threw an unknown exception");
        }
    }
    // Must be reset before Settle, which returns at once while it is set.
    advancing_ = false;
    Settle();
}

void DelayedCalls::Clear() {
    if (advancing_) {
        // Marks what is queued now; calls made later in the same Advance are kept.
        for (Entry& e : entries_) e.dead = true;
        dirty_ = true;
        return;
    }
    std::vector<Entry> doomed = std::move(entries_);
    entries_.clear();
    dirty_ = false;
    // Captured state is destroyed after the queue is consistent again.
    doomed.clear();
}

void DelayedCalls::ClearExcept(const std::function<bool(const LifeToken& tie)>& keep) {
    for (Entry& e : entries_)
        if (!(e.tie.IsTied() && e.tie.Alive() && keep && keep(e.tie))) {
            e.dead = true;
            dirty_ = true;
        }
    Settle();
}

size_t DelayedCalls::Count() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.dead && e.tie.Alive()) ++n;
    return n;
}

DelayedCalls::Entry* DelayedCalls::Find(uint64_t id) {
    return const_cast<Entry*>(static_cast<const DelayedCalls*>(this)->Find(id));
}

const DelayedCalls::Entry* DelayedCalls::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void DelayedCalls::Settle() {
    if (advancing_ || !dirty_) return;
    std::vector<std::function<void()>> doomed;
    // Stable, so the survivors stay in id order. The dead functions are moved to doomed and
    // destroyed last, because destructors of their captures may call back into this queue.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
    for (auto it = keep; it != entries_.end(); ++it) doomed.push_back(std::move(it->fn));
    entries_.erase(keep, entries_.end());
    dirty_ = false;
    doomed.clear();
}

}  // namespace engine
