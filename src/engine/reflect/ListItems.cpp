#include "engine/reflect/ListItems.h"

#include <algorithm>
#include <cstring>

#include "engine/reflect/Type.h"

namespace engine::reflect {

namespace {
bool IsPackableCode(TypeCode c) { return c >= TypeCode::Boolean && c <= TypeCode::Double; }
}  // namespace

ListItems::ListItems(const Type* elementType) : element_(elementType) {
    if (!elementType || !elementType->IsPrimitive() || !IsPackableCode(elementType->Code())) return;
    switch (elementType->Code()) {
        case TypeCode::Int32: pack_ = Pack::Int32; break;
        case TypeCode::Int64: pack_ = Pack::Int64; break;
        case TypeCode::Single: pack_ = Pack::Single; break;
        case TypeCode::Double: pack_ = Pack::Double; break;
        default: pack_ = Pack::Integer; break;
    }
}

Value ListItems::UnpackOther(int64_t x) const {
    switch (pack_) {
        case Pack::Int64: return Value::Int64(x);
        case Pack::Single: {
            float f;
            std::memcpy(&f, &x, sizeof f);
            return Value::Single(f);
        }
        case Pack::Double: {
            double d;
            std::memcpy(&d, &x, sizeof d);
            return Value::Double(d);
        }
        default: return Value::Integer(element_, x);  // already within the type's width
    }
}

bool ListItems::TryPack(const Value& v, int64_t& out) const {
    if (pack_ == Pack::None || v.GetType() != element_) return false;
    if (pack_ == Pack::Single) {
        out = 0;
        float f = v.AsSingle();
        std::memcpy(&out, &f, sizeof f);
    } else if (pack_ == Pack::Double) {
        double d = v.AsDouble();
        std::memcpy(&out, &d, sizeof d);
    } else {
        out = v.AsInt64();
    }
    return true;
}

ListItems::Store& ListItems::Mutable() {
    if (!store_) {
        store_ = std::make_shared<Store>();
        store_->packed = pack_ != Pack::None;
    } else if (store_.use_count() > 1) {
        store_ = std::make_shared<Store>(*store_);  // a copy (a foreach) keeps the old items
    }
    return *store_;
}

void ListItems::Spill(Store& s) const {
    if (!s.packed) return;
    std::vector<Value> values;
    values.reserve(s.bits.capacity());
    for (int64_t x : s.bits) values.push_back(Unpack(x));
    s.values = std::move(values);
    s.bits = std::vector<int64_t>();
    s.packed = false;
}

std::vector<Value>& ListItems::Values() {
    Store& s = Mutable();
    Spill(s);
    return s.values;
}

void ListItems::Set(size_t i, const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && TryPack(v, x)) {
        s.bits[i] = x;
        return;
    }
    Spill(s);
    s.values[i] = v;
}

void ListItems::push_back(const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && TryPack(v, x)) {
        s.bits.push_back(x);
        return;
    }
    Spill(s);
    s.values.push_back(v);
}

void ListItems::insert(size_t i, const Value& v) {
    Store& s = Mutable();
    int64_t x;
    if (s.packed && TryPack(v, x)) {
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
    store_->packed = pack_ != Pack::None;  // empty again: items of the element type pack anew
}

void ListItems::reverse() {
    Store& s = Mutable();
    if (s.packed) std::reverse(s.bits.begin(), s.bits.end());
    else std::reverse(s.values.begin(), s.values.end());
}

}  // namespace engine::reflect
