#pragma once
// Slot table behind weak handles. Every live Object owns one slot; when the
// object is destroyed its slot's generation moves on, so every handle that
// still names the old generation reads as none. Lookups are one bounds check
// and one compare, cheap enough for per-frame use.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/ObjectId.h"

namespace engine {

class Object;

class ObjectTable {
public:
    // Gives `object` a fresh slot. Main thread only, like the rest of the scene.
    static ObjectId Add(Object* object);
    // Frees the slot; handles holding `id` read as none from now on.
    static void Remove(ObjectId id);
    // The object for `id`, or nullptr when it was destroyed (or `id` is none).
    static Object* Find(ObjectId id) {
        const auto& e = entries_;
        if (id.slot >= e.size()) return nullptr;
        const Entry& entry = e[id.slot];
        return entry.generation == id.generation ? entry.object : nullptr;
    }
    static size_t LiveCount() { return live_; }

private:
    struct Entry {
        Object* object;
        uint32_t generation;
    };
    // Slot 0 is reserved on first use, so a none id never matches. Empty
    // vectors are constant-initialised: safe to use from any static init.
    static std::vector<Entry> entries_;
    static std::vector<uint32_t> free_;
    static size_t live_;
};

}  // namespace engine
