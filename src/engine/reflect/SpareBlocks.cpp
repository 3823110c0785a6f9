#include "engine/reflect/SpareBlocks.h"

#include <cstdlib>

namespace engine::reflect {

namespace {

// A big block starts with its real size; the caller's part follows.
constexpr size_t kHeader = 2 * sizeof(size_t);  // keeps the 16-byte alignment of malloc

// Plain members only: collections freed after the thread's storage ended
// (static objects at exit) still find `ended` and free their blocks.
struct Spares {
    struct Block {
        void* base;
        size_t size;  // usable bytes after the header
    };
    Block kept[kMaxSpareBlocks];
    size_t count = 0;
    size_t bytes = 0;
    bool ended = false;

    ~Spares() {
        Clear();
        ended = true;
    }
    void Clear() noexcept {
        for (size_t i = 0; i < count; ++i) std::free(kept[i].base);
        count = 0;
        bytes = 0;
    }
    // Kept in the order they came, the oldest first.
    void Drop(size_t i) noexcept {
        bytes -= kept[i].size;
        for (--count; i < count; ++i) kept[i] = kept[i + 1];
    }
    // The smallest kept block for `n` bytes that wastes at most as much again.
    void* Take(size_t n) noexcept {
        size_t best = count;
        for (size_t i = 0; i < count; ++i)
            if (kept[i].size >= n && kept[i].size <= 2 * n && (best == count || kept[i].size < kept[best].size)) best = i;
        if (best == count) return nullptr;
        void* base = kept[best].base;
        Drop(best);
        return base;
    }
    void Keep(void* base, size_t size) noexcept {
        if (ended || size > kMaxSpareBytes) {
            std::free(base);
            return;
        }
        // Room made by the oldest: what the collections of late needed is what comes back.
        while (count == kMaxSpareBlocks || bytes + size > kMaxSpareBytes) {
            std::free(kept[0].base);
            Drop(0);
        }
        kept[count++] = {base, size};
        bytes += size;
    }
};

thread_local Spares t_spares;

}  // namespace

void* AllocateBlock(size_t bytes) {
    if (bytes < kMinSpareBlock) return ::operator new(bytes);
    void* base = t_spares.Take(bytes);
    if (!base) {
        base = std::malloc(kHeader + bytes);
        if (!base) throw std::bad_alloc();
        *static_cast<size_t*>(base) = bytes;
    }
    return static_cast<char*>(base) + kHeader;
}

void FreeBlock(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kMinSpareBlock) {
        ::operator delete(p);
        return;
    }
    void* base = static_cast<char*>(p) - kHeader;
    t_spares.Keep(base, *static_cast<size_t*>(base));
}

void ReleaseSpareBlocks() noexcept { t_spares.Clear(); }

size_t SpareBytes() noexcept { return t_spares.bytes; }

}  // namespace engine::reflect
