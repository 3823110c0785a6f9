#pragma once
// The `Instance` pattern of managers: one static slot per class, set when the
// manager is created (in Awake) and cleared when it is destroyed, but only if
// it still points at the object being destroyed, so that a newer instance that
// already took the slot keeps it. For scene objects the slot is a weak handle,
// so a destroyed instance reads as none even if nobody cleared it.
//
//   void Awake() override { SingleInstance<GameController>::Set(this); }
//   void OnDestroy() override { SingleInstance<GameController>::Clear(this); }
//   static GameController* Instance() { return SingleInstance<GameController>::Get(); }
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T>
class SingleInstance {
public:
    static T* Get() {
        if constexpr (kIsObject)
            return slot_.Get();
        else
            return slot_;
    }
    // The newest wins.
    static void Set(T* instance) { slot_ = instance; }
    // Clears only when the slot still holds `instance`.
    static void Clear(const T* instance) {
        if (Get() == instance) slot_ = Slot();
    }
    static void Reset() { slot_ = Slot(); }

private:
    static constexpr bool kIsObject = std::is_base_of_v<Object, T>;
    using Slot = std::conditional_t<kIsObject, Handle<T>, T*>;
    static inline Slot slot_{};
};

}  // namespace engine
