#pragma once
// A stack of idle objects for reuse (last dropped, first grabbed). The owner
// supplies a constructor callback and, optionally, callbacks run when an object
// is handed out and when it is given back (typically to show and hide it).
//
// Lifetimes: the pool destroys nothing. T is a nullable handle or shared type
// (std::shared_ptr, an engine object handle); the pool keeps each idle object
// alive through its own copy of T, so a dropped object is never left dangling.
// Raw pointers are refused for that reason. A null T stands for "none".
//
// The pool does not check where a dropped object came from: dropping the same
// object twice puts it on the stack twice. Owners drop each object once.
#include <cstdint>
#include <functional>
#include <limits>
#include <stack>
#include <string>
#include <type_traits>
#include <utility>

namespace Nivra {

template <typename T>
class Pool {
    static_assert(!std::is_pointer_v<T>, "Pool<T> keeps objects alive: use a shared or handle type, not a raw pointer");

public:
    using TConstructor = std::function<T()>;
    using PoolEvent = std::function<void(const T&)>;

    // The most objects the pool constructs on demand (Fill ignores it).
    int32_t MaxCapacity = std::numeric_limits<int32_t>::max();

    Pool(TConstructor constructor, int32_t startSize = 0, std::string name = "",
         int32_t maxCapacity = std::numeric_limits<int32_t>::max())
        : Pool(std::move(constructor), nullptr, nullptr, startSize, std::move(name), maxCapacity) {}

    Pool(TConstructor constructor, PoolEvent grabEvent, PoolEvent dropEvent, int32_t startSize = 0,
         std::string name = "", int32_t maxCapacity = std::numeric_limits<int32_t>::max())
        : _name(std::move(name)),
          _constructor(std::move(constructor)),
          onGrabEvent(std::move(grabEvent)),
          onDropEvent(std::move(dropEvent)) {
        MaxCapacity = maxCapacity;
        Fill(startSize);
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return _name; }
    std::stack<T>& Stack() { return _stack; }
    // Objects constructed so far, pre-filled ones included; never decreases.
    int32_t ObjectCount() const { return _objectCount; }

    // Constructs `size` objects and drops each into the pool (drop callback included).
    void Fill(int32_t size) {
        for (int32_t i = 0; i < size; ++i) {
            Drop(Construct());
            CountOne();
        }
    }

    // The most recently dropped idle object, else a new one while fewer than
    // MaxCapacity were made, else null (and no callback).
    T Grab() {
        T obj{};
        if (!_stack.empty()) {
            obj = std::move(_stack.top());
            _stack.pop();
        } else if (_objectCount >= MaxCapacity) {
            return T{};
        } else {
            obj = Construct();
            CountOne();
        }
        if (!IsNull(obj) && onGrabEvent) onGrabEvent(obj);
        return obj;
    }

    bool TryGrab(T& obj) {
        obj = Grab();
        return !IsNull(obj);
    }

    // Null is ignored; otherwise the object goes on the stack, then the drop callback runs.
    void Drop(T t) {
        if (IsNull(t)) return;
        _stack.push(t);
        if (onDropEvent) onDropEvent(t);
    }

private:
    static bool IsNull(const T& t) {
        if constexpr (requires { t == nullptr; })
            return t == nullptr;
        else
            return !static_cast<bool>(t);
    }

    void CountOne() {
        if (_objectCount < std::numeric_limits<int32_t>::max()) ++_objectCount;
    }

    T Construct() { return _constructor ? _constructor() : T{}; }

    std::stack<T> _stack;
    std::string _name;
    TConstructor _constructor;
    PoolEvent onGrabEvent;
    PoolEvent onDropEvent;
    int32_t _objectCount = 0;
};

}  // namespace Nivra
