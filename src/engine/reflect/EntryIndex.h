#pragma once
// A dictionary's index: for each key's hash, the position of its entry.
// Buckets hold chains of entry positions, with each entry's full hash kept
// beside: adding a key allocates nothing of its own (the keys live in the
// entries only), and a lookup compares keys only where the hash is the key's
// own, as a node-based map with stored hashes does. Buckets are chosen by the
// hash modulo a prime, so neighbouring integer keys fill neighbouring buckets
// (a loop over them walks memory in order) and strides spread as well.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/reflect/SpareBlocks.h"

namespace engine::reflect {

class EntryIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t size() const { return hashes_.size(); }
    void clear();
    // The entry whose key has hash `h` and for which `isKey(entry)` holds, or npos.
    template <class IsKey>
    size_t Find(size_t h, IsKey&& isKey) const {
        if (buckets_.empty()) return npos;
        for (uint32_t e = buckets_[Bucket(h)]; e != kNone; e = next_[e])
            if (hashes_[e] == h && isKey(static_cast<size_t>(e))) return e;
        return npos;
    }
    // Room for one more entry: Add after it allocates nothing and cannot
    // fail. Nothing changes when it fails.
    void MakeRoom() {
        const size_t n = hashes_.size() + 1;
        if (n > hashes_.capacity() || n > next_.capacity() || n > buckets_.size()) Grow();
    }
    // Records the next entry (position size()), whose key is not present yet;
    // nothing changes when it fails.
    void Add(size_t h) {
        MakeRoom();
        hashes_.push_back(h);
        next_.push_back(kNone);
        Link(static_cast<uint32_t>(hashes_.size() - 1));
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // The hash folded to 32 bits, modulo the bucket count by multiplying
    // (a division costs as much as the rest of a lookup).
    size_t Bucket(size_t h) const {
        const uint32_t folded = static_cast<uint32_t>(h ^ (h >> 32));
        return static_cast<size_t>((static_cast<unsigned __int128>(magic_ * folded) * buckets_.size()) >> 64);
    }
    void Link(uint32_t entry) {
        uint32_t& head = buckets_[Bucket(hashes_[entry])];
        next_[entry] = head;
        head = entry;
    }
    // MakeRoom's allocating part.
    void Grow();

    template <class T>
    using Storage = std::vector<T, SpareAllocator<T>>;
    Storage<uint32_t> buckets_;  // first entry of each chain; a prime number of them, at least one per entry
    Storage<uint32_t> next_;     // by entry: the next in its chain
    Storage<size_t> hashes_;     // by entry
    uint64_t magic_ = 0;         // 2^64 / bucket count, rounded up
};

}  // namespace engine::reflect
