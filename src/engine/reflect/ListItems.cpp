/*
 * Implements a list whose copies share one Store until one of them changes. Changing methods call
 * Mutable first to get a store of their own, then write a packed payload or, if the value does not
 * pack, Spill the store to full values. Only clear goes around Mutable, since it needs none of the
 * old items.
 */
#include "engine/reflect/ListItems.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace engine::reflect {

ListItems::ListItems(const Type* elementType) : packing_(elementType) {}

ListItems::Store& ListItems::Mutable() {
    // A list that was never changed has no store; the first change makes one, packed if the
    // element type allows.
    if (!store_) {
        store_ = std::make_shared<Store>();
        store_->packed = packing_.Packs();
    } else if (store_.use_count() > 1) {
        store_ = std::make_shared<Store>(*store_);  // a copy (a foreach) keeps the old items
    }
    return *store_;
}

void ListItems::Spill(Store& s) const {
    if (!s.packed) return;
    std::vector<Value> values;
    // Reserves the old capacity and not just the size, so room already set aside for growth is
    // kept.
    values.reserve(s.bits.capacity());
    for (int64_t x : s.bits) values.push_back(packing_.Unpack(x));
    s.values = std::move(values);
    s.bits = Store::Bits();
    s.packed = false;
}

std::vector<Value>& ListItems::Values() {
    Store& s = Mutable();
    // Comes after Mutable, so that a copy sharing the old store keeps its packed items and only
    // this list's store is converted.
    Spill(s);
    return s.values;
}

void ListItems::Set(size_t i, const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && packing_.TryPack(v, x)) {
        s.bits[i] = x;
        return;
    }
    Spill(s);
    s.values[i] = v;
}

void ListItems::push_back(const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && packing_.TryPack(v, x)) {
        s.bits.push_back(x);
        return;
    }
    Spill(s);
    s.values.push_back(v);
}

void ListItems::insert(size_t i, const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && packing_.TryPack(v, x)) {
        s.bits.insert(s.bits.begin() + static_cast<std::ptrdiff_t>(i), x);
        return;
    }
    Spill(s);
    s.values.insert(s.values.begin() + static_cast<std::ptrdiff_t>(i), v);
}

void ListItems::erase(size_t i) {
    Store& s = Mutable();
    if (s.packed) s.bits.erase(s.bits.begin() + static_cast<std::ptrdiff_t>(i));
    else s.values.erase(s.values.begin() + static_cast<std::ptrdiff_t>(i));
}

void ListItems::clear() {
    if (!store_) return;
    if (store_.use_count() > 1) {
        store_.reset();  // the copy keeps the items; nothing to copy
        return;
    }
    store_->bits.clear();
    store_->values.clear();
    store_->packed = packing_.Packs();  // empty again: items of the element type pack anew
}

void ListItems::reverse() {
    Store& s = Mutable();
    if (s.packed) std::reverse(s.bits.begin(), s.bits.end());
    else std::reverse(s.values.begin(), s.values.end());
}

}  // namespace engine::reflect
