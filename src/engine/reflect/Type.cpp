/*
 * Answers lookup, convertibility and copy questions by following the links a Type holds to its
 * base, interfaces and element type. Name lookups start at the type itself and climb, so a derived
 * member is found before a base member of the same name. Behaviour that differs per type sits in
 * optional function hooks, and most methods fall back to a plain result when a hook is empty.
 */
#include "engine/reflect/Type.h"

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::reflect {

bool Type::IsAssignableFrom(const Type* other) const {
    if (!other) return false;
    if (this == other) return true;
    if (this == Builtins().Object) return true;
    // Arrays of reference types are covariant: a Dog[] is an Animal[].
    if (kind_ == TypeKind::Array && other->kind_ == TypeKind::Array) {
        // Value type elements are refused on either side, so an Int32[] is no Object[]. The
        // recursion also covers nested arrays.
        return rank_ == other->rank_ && !element_->IsValueType() && !other->element_->IsValueType() &&
               element_->IsAssignableFrom(other->element_);
    }
    for (const Type* t = other; t; t = t->base_) {
        if (t == this) return true;
        // The recursive call reaches interfaces that an interface itself extends.
        for (const Type* i : t->interfaces_)
            if (i == this || IsAssignableFrom(i)) return true;
    }
    return false;
}

// Each step runs the pointer through a converter, because a base or interface part may lie at
// another address within the object. A link without a converter is a dead end, so the result can
// be null even where IsAssignableFrom says true.
void* Type::CastPointer(void* p, const Type* target) const {
    if (!p || target == this) return p;
    if (base_ && toBase_) {
        if (void* r = base_->CastPointer(toBase_(p), target)) return r;
    }
    for (size_t i = 0; i < interfaces_.size(); ++i) {
        if (!toInterface_[i]) continue;
        if (void* r = interfaces_[i]->CastPointer(toInterface_[i](p), target)) return r;
    }
    return nullptr;
}

const FieldInfo* Type::GetField(std::string_view name) const {
    for (const Type* t = this; t; t = t->base_) {
        for (const FieldInfo& f : t->fields_) {
            if (f.name != name) continue;
            // An inherited static is passed over without ending the search, so an instance field
            // higher up can still match.
            if (!f.isStatic || t == this) return &f;
        }
    }
    return nullptr;
}

const PropertyInfo* Type::GetProperty(std::string_view name) const {
    for (const Type* t = this; t; t = t->base_) {
        for (const PropertyInfo& p : t->properties_) {
            if (p.name != name || !p.indexParams.empty()) continue;
            if (!p.isStatic || t == this) return &p;
        }
    }
    return nullptr;
}

std::vector<const PropertyInfo*> Type::GetIndexers() const {
    std::vector<const PropertyInfo*> out;
    for (const Type* t = this; t; t = t->base_)
        for (const PropertyInfo& p : t->properties_)
            if (!p.indexParams.empty() && !p.isStatic) out.push_back(&p);
    return out;
}

std::vector<const MethodInfo*> Type::GetMethods(std::string_view name) const {
    std::vector<const MethodInfo*> out;
    for (const MethodInfo& m : methods_)
        if (m.name == name) out.push_back(&m);
    // Overridden methods are not filtered out: the same signature can appear twice, the derived
    // one first.
    for (const Type* t = base_; t; t = t->base_)
        for (const MethodInfo& m : t->methods_)
            if (m.name == name && !m.isStatic) out.push_back(&m);
    return out;
}

std::vector<const FieldInfo*> Type::InstanceFields() const {
    std::vector<const FieldInfo*> out;
    if (base_) out = base_->InstanceFields();
    for (const FieldInfo& f : fields_)
        if (!f.isStatic) out.push_back(&f);
    return out;
}

std::string Type::EnumName(int64_t v) const {
    // Combined flags are not split: with entries 1 and 2, the value 3 gives "3".
    for (const EnumEntry& e : enumEntries_)
        if (e.value == v) return e.name;
    return std::to_string(v);
}

const Type* Type::MakeGenericType(TypeList args) const {
    return TypeRegistry::Instance().MakeGenericType(this, args);
}

const Type* Type::Tracker() const {
    // Both hooks are required because TrackedAlive and TrackedTag call them unchecked; call those
    // on the type returned here.
    for (const Type* t = this; t; t = t->base_)
        if (t->isAlive_ && t->tagOf_) return t;
    return nullptr;
}

Value Type::CreateDefault() const {
    if (createDefault_) return createDefault_();
    if (kind_ == TypeKind::Enum) return Value::Enum(this, 0);
    if (kind_ == TypeKind::Class) {
        for (const ConstructorInfo& c : constructors_)
            if (c.params.empty()) return c.invoke({});
    }
    return Value();
}

Value Type::CopyValue(const Value& v) const {
    // Without a copy hook the value comes back as given, whereas AssignValue throws without its
    // hook.
    if (kind_ != TypeKind::Struct || !copy_ || v.IsNull()) return v;
    return copy_(v);
}

void Type::AssignValue(const Value& src, const Value& dest) const {
    if (!assign_) throw ReflectError(ErrorKind::NotSupported, "Type " + fullName_ + " cannot be copied");
    assign_(src, dest);
}

std::string Type::ToText(const Value& v) const {
    if (toText_) return toText_(v);
    return fullName_;
}

}  // namespace engine::reflect
