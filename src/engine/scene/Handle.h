#pragma once
// Weak handle to a scene object or component. It never keeps the object alive
// and reads as none (Get() == nullptr, false in a condition) once the object
// has been destroyed: "a destroyed object counts as none". Cheap to copy
// (8 bytes) and to test.
#include <cstddef>
#include <type_traits>

#include "engine/scene/ObjectId.h"
#include "engine/scene/ObjectTable.h"

namespace engine {

class Object;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? object->id() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The object, or nullptr once destroyed. The pointer is valid until the
    // next end-of-frame destroy pass; keep the handle, not the pointer.
    T* Get() const { return static_cast<T*>(ObjectTable::Find(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    // Two handles are equal when they name the same live object or are both none.
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(o.AsObject());
    }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    Object* AsObject() const { return ObjectTable::Find(id_); }

private:
    ObjectId id_;
};

using ObjectRef = Handle<Object>;

}  // namespace engine
