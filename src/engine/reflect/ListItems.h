#pragma once
// The items of a List`1.
//
// A list of numbers, booleans or characters keeps each item as its 8-byte
// payload while every item has exactly the element type: a million ints take
// 8 MB instead of a million full values, which is most of the cost of filling
// and dropping a big list. The first other value stored (a null, or a value
// put in directly by native code) turns the list into full values for good.
//
// Copies share the storage until one of them changes it (the change copies
// it first): a foreach keeps a copy taken at its start and so still sees the
// items as they were then, without copying them when nothing changes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflect/ScalarPacking.h"
#include "engine/reflect/SpareBlocks.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

class Type;

class ListItems {
public:
    explicit ListItems(const Type* elementType = nullptr);

    size_t size() const { return store_ ? store_->Size() : 0; }
    bool empty() const { return size() == 0; }
    // Item i (i < size()), a value of its own.
    Value Get(size_t i) const {
        const Store& s = *store_;
        return s.packed ? packing_.Unpack(s.bits[i]) : s.values[i];
    }
    // The items are stored as they come; the caller copies structures.
    void Set(size_t i, const Value& v);
    void push_back(const Value& v);
    void insert(size_t i, const Value& v);
    void erase(size_t i);
    void clear();
    void reverse();

    // The items as full values, for code that walks or changes them in place
    // (a packed list is turned into full values for good).
    std::vector<Value>& Values();
    Value& operator[](size_t i) { return Values()[i]; }
    operator std::vector<Value>&() { return Values(); }

private:
    struct Store {
        bool packed = false;
        using Bits = std::vector<int64_t, SpareAllocator<int64_t>>;
        Bits bits;  // while packed
        std::vector<Value> values;  // otherwise
        size_t Size() const { return packed ? bits.size() : values.size(); }
    };

    // The storage, made or unshared, ready to change.
    Store& Mutable();
    // Turns packed storage into full values.
    void Spill(Store& s) const;

    ScalarPacking packing_;
    std::shared_ptr<Store> store_;
};

}  // namespace engine::reflect
