#pragma once
// Memory blocks of one size kept for reuse on the thread that freed them:
// a script call declares its parameters and opens a frame each time, and
// the allocator would otherwise be the largest part of a small call.
// `PoolAllocator` hands such blocks to std::allocate_shared.
//
// The list is a plain pointer with no destructor, so it serves until the
// process ends; blocks still listed then stay reachable from it and are
// returned to the system with the process.
#include <cstddef>
#include <new>

namespace WexScript {

template <size_t Size>
class BlockPool {
public:
    static void* Get() {
        if (Node* n = t_head) {
            t_head = n->next;
            --t_count;
            return n;
        }
        return ::operator new(Size < sizeof(Node) ? sizeof(Node) : Size);
    }
    static void Put(void* p) noexcept {
        if (t_count >= kKept) {
            ::operator delete(p);
            return;
        }
        Node* n = static_cast<Node*>(p);
        n->next = t_head;
        t_head = n;
        ++t_count;
    }

private:
    struct Node {
        Node* next;
    };
    // Enough for a deep recursion's frames and variables; more are freed.
    static constexpr size_t kKept = 4096;
    static inline thread_local Node* t_head = nullptr;
    static inline thread_local size_t t_count = 0;
};

template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(BlockPool<sizeof(T)>::Get());
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n != 1) ::operator delete(p);
        else BlockPool<sizeof(T)>::Put(p);
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

}  // namespace WexScript
