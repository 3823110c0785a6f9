/*
 * Changes a dictionary's entries while keeping them in one of two forms, with packed_ telling
 * which of bits_ and pairs_ holds them. A write first tries to pack what it is given; if that
 * fails, Spill converts the entries already there and the write goes to pairs_. Once spilled, the
 * entries stay full pairs until clear.
 */
#include "engine/reflect/DictionaryEntries.h"

#include "engine/reflect/Collections.h"

namespace engine::reflect {

DictionaryEntries::DictionaryEntries(const Type* keyType, const Type* valueType)
    : keys_(keyType), values_(valueType), packed_(keys_.Packs() && values_.Packs()) {}

void DictionaryEntries::reserve(size_t n) {
    if (packed_) bits_.reserve(n);
    else pairs_.reserve(n);
}

bool DictionaryEntries::KeyEqualsSlow(size_t i, const Value& key) const {
    return packed_ ? ValueEquals(Key(i), key) : ValueEquals(pairs_[i].first, key);
}

void DictionaryEntries::Spill() {
    if (!packed_) return;
    std::vector<std::pair<Value, Value>> pairs;
    pairs.reserve(bits_.capacity());
    // Built in a local vector, so that if an allocation fails here, bits_ and packed_ still
    // describe the entries.
    for (const auto& b : bits_) pairs.emplace_back(keys_.Unpack(b.first), values_.Unpack(b.second));
    pairs_ = std::move(pairs);
    bits_ = Bits();
    packed_ = false;
}

std::vector<std::pair<Value, Value>>& DictionaryEntries::Pairs() {
    Spill();
    return pairs_;
}

void DictionaryEntries::SetValue(size_t i, const Value& v) {
    int64_t x;
    // Only the value needs to pack: while packed_ holds, the key at i is a payload already and is
    // left alone.
    if (packed_ && values_.TryPack(v, x)) {
        bits_[i].second = x;
        return;
    }
    Spill();
    pairs_[i].second = v;
}

void DictionaryEntries::PushSlow(const Value& key, const Value& value) {
    int64_t k, v;
    if (packed_ && keys_.TryPack(key, k) && values_.TryPack(value, v)) {
        bits_.emplace_back(k, v);
        return;
    }
    Spill();
    pairs_.emplace_back(key, value);  // made in place: a copy of a value just made stalls
}

void DictionaryEntries::pop_back() {
    if (packed_) bits_.pop_back();
    else pairs_.pop_back();
}

void DictionaryEntries::erase(size_t i) {
    if (packed_) bits_.erase(bits_.begin() + static_cast<std::ptrdiff_t>(i));
    else pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(i));
}

void DictionaryEntries::clear() {
    bits_.clear();
    pairs_.clear();
    packed_ = keys_.Packs() && values_.Packs();  // empty again: entries of the types pack anew
}

}  // namespace engine::reflect
