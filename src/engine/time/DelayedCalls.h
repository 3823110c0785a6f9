#pragma once
// Calls a function once after a delay, in game time (scaled, stops at time
// scale 0) or real time (unscaled). The frame driver calls Advance once per
// frame with that frame's deltas.
//
// A call counts from the first Advance after it was made and fires when its
// delay has elapsed (a delay <= 0 fires on that first Advance). Calls made
// during an Advance (from a firing call) are first advanced by the next one.
// A call tied to a LifeToken is dropped, unfired, once its owner has ended.
// A call that throws is logged; the others still run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/LifeToken.h"

namespace engine {

// Ids are never reused, so a stale handle reads as inactive.
struct DelayedCallHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelayedCallHandle&) const = default;
};

class DelayedCalls {
public:
    DelayedCalls() = default;
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    static DelayedCalls& Main();

    // An empty function is refused (empty handle).
    DelayedCallHandle Call(float seconds, std::function<void()> fn, bool realTime = false, LifeToken tie = {});
    void Kill(DelayedCallHandle handle);
    // Pending: not fired, not killed, owner alive.
    bool IsActive(DelayedCallHandle handle) const;
    void Advance(float scaledDt, float unscaledDt);
    void Clear();
    // Drops every call but those tied to an owner `keep` accepts.
    void ClearExcept(const std::function<bool(const LifeToken& tie)>& keep);
    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        double remaining;  // seconds
        bool realTime;
        bool dead;
        LifeToken tie;
        std::function<void()> fn;
    };

    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    void Settle();

    std::vector<Entry> entries_;  // sorted by id
    uint64_t nextId_ = 1;
    bool advancing_ = false;
    bool dirty_ = false;
};

}  // namespace engine
