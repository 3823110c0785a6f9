#pragma once
// Multicast event: handlers added with Add are called in the order added by
// Raise. Since C++ functions cannot be compared, a handler is removed by the
// SubscriptionId that Add returned, by the owner pointer it was added with,
// or by tying it to a LifeToken (it is dropped once the owner has ended).
//
// Raising is reentrant and safe against changes from inside a handler:
// - a handler added during a raise is not called by that raise;
// - a handler removed during a raise is not called after its removal, and is
//   only destroyed once no raise is running (a handler may remove itself);
// - an exception escaping a handler is logged and the next handler runs.
// The Event itself must outlive any raise running on it.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"

namespace engine {

// 0 means "no subscription".
using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Subscriptions belong to one event; copying one would duplicate its ids.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An empty function is refused (returns 0).
    SubscriptionId Add(Handler fn, const void* owner = nullptr) { return Add(std::move(fn), LifeToken{}, owner); }
    SubscriptionId Add(Handler fn, LifeToken tie, const void* owner = nullptr) {
        if (!fn) return 0;
        SubscriptionId id = nextId_++;
        entries_.push_back(Entry{id, owner, std::move(tie), std::move(fn)});
        return id;
    }

    // False when the id is unknown or already removed.
    bool Remove(SubscriptionId id) {
        if (id == 0) return false;
        for (Entry& e : entries_) {
            if (e.id == id) {
                Drop(e);
                Settle();
                return true;
            }
        }
        return false;
    }

    // Removes every handler added with this owner (nullptr removes nothing).
    void RemoveOwner(const void* owner) {
        if (owner == nullptr) return;
        for (Entry& e : entries_)
            if (e.id != 0 && e.owner == owner) Drop(e);
        Settle();
    }

    void Raise(Args... args) {
        ++depth_;
        // Entries appended by handlers lie beyond `end` and wait for the next raise.
        // std::deque keeps references valid across push_back.
        const size_t end = entries_.size();
        for (size_t i = 0; i < end; ++i) {
            Entry& e = entries_[i];
            if (e.id == 0) continue;
            if (e.tie.Expired()) {
                Drop(e);
                continue;
            }
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Event handler threw: ") + ex.what());
            } catch (...) {
                Log::Exception("Event handler threw an unknown exception");
            }
        }
        --depth_;
        Settle();
    }

    // Live subscriptions (removed and expired ones excluded).
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : entries_)
            if (e.id != 0 && e.tie.Alive()) ++n;
        return n;
    }

    void Clear() {
        for (Entry& e : entries_) Drop(e);
        Settle();
    }

private:
    struct Entry {
        SubscriptionId id;
        const void* owner;
        LifeToken tie;
        Handler fn;
    };

    // Marks only: the entry may be running, or a caller may be iterating.
    void Drop(Entry& e) {
        e.id = 0;
        dirty_ = true;
    }

    // Destroys dropped entries once no raise is running.
    void Settle() {
        if (depth_ != 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
        dirty_ = false;
    }

    std::deque<Entry> entries_;
    SubscriptionId nextId_ = 1;
    int depth_ = 0;  // nested Raise calls running
    bool dirty_ = false;
};

}  // namespace engine
