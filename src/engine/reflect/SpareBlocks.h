#pragma once
// Storage for the big arrays behind collections (packed list items,
// dictionary entries and indexes). A big block that is freed is kept for the
// next big array instead of going back to the system: a script that fills
// and drops a big collection on every run would otherwise get fresh memory
// each time and pay a page fault for every 4 KB it touches (a third of the
// time of filling a 200,000-key dictionary). A few blocks are kept per thread,
// the latest freed, up to kMaxSpareBytes; ReleaseSpareBlocks gives them back.
#include <cstddef>
#include <new>

namespace engine::reflect {

// Blocks from this size on are kept when freed; smaller ones are ordinary allocations.
constexpr size_t kMinSpareBlock = size_t{64} << 10;
constexpr size_t kMaxSpareBlocks = 16;
constexpr size_t kMaxSpareBytes = size_t{16} << 20;

// At least `bytes`, aligned as operator new aligns; fails with std::bad_alloc.
void* AllocateBlock(size_t bytes);
// A block AllocateBlock gave for `bytes`.
void FreeBlock(void* p, size_t bytes) noexcept;
// Frees every block kept by this thread (for a low-memory warning).
void ReleaseSpareBlocks() noexcept;
// The bytes this thread keeps now.
size_t SpareBytes() noexcept;

template <class T>
struct SpareAllocator {
    using value_type = T;
    SpareAllocator() = default;
    template <class U>
    SpareAllocator(const SpareAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / 2 / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SpareAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine::reflect
