/*
 * Adds, removes and looks up a cell's trail successors by comparing the object behind each handle
 * with the given pointer.
 */
#include "gameplay/Chunk.h"

#include <algorithm>

namespace Nivra {

void Chunk::AddCoinPath(Chunk* next) {
    if (!next || HasCoinPath(next)) return;
    NextCoinPaths.emplace_back(next);
}

void Chunk::RemoveCoinPath(const Chunk* next) {
    // A null argument would otherwise match, and erase, every handle that yields null.
    if (!next) return;
    std::erase_if(NextCoinPaths, [next](const engine::Handle<Chunk>& h) { return h.Get() == next; });
}

bool Chunk::HasCoinPath(const Chunk* next) const {
    return std::any_of(NextCoinPaths.begin(), NextCoinPaths.end(),
                       [next](const engine::Handle<Chunk>& h) { return h.Get() == next; });
}

}  // namespace Nivra
