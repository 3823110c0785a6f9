#pragma once
// The identity a weak handle stores: a slot in the object table and the
// generation of the object that held it. Slot 0 is never used, so a
// default-constructed id is "none".
#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsNone() const { return slot == 0; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
