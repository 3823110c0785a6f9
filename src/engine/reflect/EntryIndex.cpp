#include "engine/reflect/EntryIndex.h"

namespace engine::reflect {

namespace {
// Primes, each about twice the one before (a dictionary holds at most 2^24 keys).
constexpr size_t kSizes[] = {13,      29,      59,      127,      257,      521,      1049,     2099,
                             4201,    8419,    16843,   33703,    67411,    134837,   269683,   539389,
                             1078787, 2157587, 4315183, 8630387, 17260781, 34521589};

size_t NextSize(size_t now) {
    for (size_t s : kSizes)
        if (s > now) return s;
    return now * 2 + 1;
}
}  // namespace

void EntryIndex::clear() {
    buckets_.clear();
    magic_ = 0;
    next_.clear();
    hashes_.clear();
}

void EntryIndex::Grow() {
    const size_t n = hashes_.size() + 1;
    if (hashes_.capacity() < n) hashes_.reserve(n < 8 ? 8 : 2 * hashes_.size());
    if (next_.capacity() < n) next_.reserve(hashes_.capacity());
    if (n > buckets_.size()) {
        // Made apart and swapped in: the index stays whole if this fails.
        Storage<uint32_t> buckets(NextSize(buckets_.size()), kNone);
        buckets_.swap(buckets);
        magic_ = UINT64_MAX / buckets_.size() + 1;
        for (size_t e = 0; e < hashes_.size(); ++e) Link(static_cast<uint32_t>(e));
    }
}

}  // namespace engine::reflect
