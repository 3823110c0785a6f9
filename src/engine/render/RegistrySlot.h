#pragma once
// A live list of components (cameras, renderers, lights) with O(1) add and remove,
// for lists that change whenever whole parts of a level are switched on and off.
// Each member keeps its RegistrySlot; copying a member (Instantiate) gives an
// unregistered slot, since the copy joins the list on its own OnEnable.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct RegistrySlot {
    size_t index = SIZE_MAX;
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
    bool registered() const { return index != SIZE_MAX; }
};

// `SlotOf(T*)` must return the member's slot.
template <class T, RegistrySlot& (*SlotOf)(T*)>
class LiveList {
public:
    void Add(T* item) {
        RegistrySlot& s = SlotOf(item);
        if (s.registered()) return;
        s.index = items_.size();
        items_.push_back(item);
    }
    // Swap-remove: the order is the same for the same sequence of changes, which is
    // all the renderer needs (equal depths keep submission order).
    void Remove(T* item) {
        RegistrySlot& s = SlotOf(item);
        if (!s.registered() || s.index >= items_.size() || items_[s.index] != item) return;
        T* last = items_.back();
        items_[s.index] = last;
        SlotOf(last).index = s.index;
        items_.pop_back();
        s.index = SIZE_MAX;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
