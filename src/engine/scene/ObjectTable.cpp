/*
 * Hands out table slots and takes them back, last freed first, so the table grows only when no
 * freed slot is left.
 */
#include "engine/scene/ObjectTable.h"

namespace engine {

std::vector<ObjectTable::Entry> ObjectTable::entries_;
std::vector<uint32_t> ObjectTable::free_;
size_t ObjectTable::live_ = 0;

ObjectId ObjectTable::Add(Object* object) {
    if (entries_.empty()) entries_.push_back(Entry{nullptr, 1});  // slot 0 = none
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.push_back(Entry{nullptr, 1});
    }
    entries_[slot].object = object;
    ++live_;
    return ObjectId{slot, entries_[slot].generation};
}

void ObjectTable::Remove(ObjectId id) {
    if (id.slot == 0 || id.slot >= entries_.size()) return;
    Entry& e = entries_[id.slot];
    // A stale id must not free a slot that its next owner holds: once slot 5 has moved from
    // generation 1 to 2, removing {5, 1} does nothing.
    if (e.generation != id.generation) return;
    e.object = nullptr;
    // Generation 0 is skipped so that a wrapped counter never matches a stale id of 0.
    if (++e.generation == 0) e.generation = 1;
    free_.push_back(id.slot);
    --live_;
}

}  // namespace engine
