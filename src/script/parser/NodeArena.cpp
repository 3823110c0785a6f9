#include "script/parser/NodeArena.h"

#include <algorithm>

namespace WexScript {

void* NodeArena::Allocate(std::size_t size, std::size_t align) {
    std::size_t at = (used_ + align - 1) & ~(align - 1);
    if (blocks_.empty() || at + size > blockSize_) {
        // Nodes are a few hundred bytes at most.
        blockSize_ = blocks_.empty() ? FirstBlockSize : std::min(blockSize_ * 2, LastBlockSize);
        blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[blockSize_]));  // left uninitialised
        at = 0;
    }
    used_ = at + size;
    return blocks_.back().get() + at;
}

void NodeArena::Clear() {
    for (auto node = made_.rbegin(); node != made_.rend(); ++node) (*node)->~ParseTree();
    made_.clear();
    blocks_.clear();
    blockSize_ = 0;
    used_ = 0;
}

}  // namespace WexScript
