#pragma once
// During Instantiate: which copy was made of which original (objects,
// transforms and components). Components use it in RemapReferences() to point
// their handles at the copy instead of the template.
#include <unordered_map>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original`, or nullptr when it was not part of the template.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // The copy when `h` names something inside the template, else `h` itself.
    template <class T>
    Handle<T> Remap(Handle<T> h) const {
        Object* copy = Find(h.AsObject());
        return copy ? Handle<T>(static_cast<T*>(copy)) : h;
    }
    template <class T>
    T* Remap(T* p) const {
        Object* copy = Find(p);
        return copy ? static_cast<T*>(copy) : p;
    }
    size_t size() const { return map_.size(); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
