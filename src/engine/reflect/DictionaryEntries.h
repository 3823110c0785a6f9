#pragma once
// The entries of a Dictionary`2, in insertion order.
//
// When both the key and the value type are numbers, booleans or characters,
// each entry is kept as two 8-byte payloads while every key and value has
// exactly its type (16 bytes an entry instead of two full values); the first
// other value stored (a null value, or a value put in directly by native
// code) turns the entries into full pairs for good.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/reflect/ScalarPacking.h"
#include "engine/reflect/SpareBlocks.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

class DictionaryEntries {
public:
    DictionaryEntries(const Type* keyType = nullptr, const Type* valueType = nullptr);

    size_t size() const { return packed_ ? bits_.size() : pairs_.size(); }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return packed_ ? bits_.capacity() : pairs_.capacity(); }
    void reserve(size_t n);
    // Entry i's key and value (i < size()), values of their own.
    Value Key(size_t i) const { return packed_ ? keys_.Unpack(bits_[i].first) : pairs_[i].first; }
    Value ValueAt(size_t i) const { return packed_ ? values_.Unpack(bits_[i].second) : pairs_[i].second; }
    // ValueEquals(Key(i), key), without making the key for integer keys.
    bool KeyEquals(size_t i, const Value& key) const {
        int64_t x;
        if (packed_ && keys_.ComparesByPayload()) return keys_.TryPack(key, x) && x == bits_[i].first;
        return KeyEqualsSlow(i, key);
    }
    // Stored as they come; the caller copies structures.
    void SetValue(size_t i, const Value& v);
    void push_back(const Value& key, const Value& value) {
        int64_t k, v;
        if (packed_ && keys_.TryPack(key, k) && values_.TryPack(value, v)) bits_.emplace_back(k, v);
        else PushSlow(key, value);
    }
    void pop_back();
    void erase(size_t i);
    void clear();

    // The entries as full pairs, for code that walks or changes them in place
    // (packed entries are turned into full pairs for good).
    std::vector<std::pair<Value, Value>>& Pairs();

private:
    void Spill();
    bool KeyEqualsSlow(size_t i, const Value& key) const;
    void PushSlow(const Value& key, const Value& value);

    ScalarPacking keys_;
    ScalarPacking values_;
    bool packed_ = false;
    using Bits = std::vector<std::pair<int64_t, int64_t>, SpareAllocator<std::pair<int64_t, int64_t>>>;
    Bits bits_;  // while packed
    std::vector<std::pair<Value, Value>> pairs_;     // otherwise
};

}  // namespace engine::reflect
