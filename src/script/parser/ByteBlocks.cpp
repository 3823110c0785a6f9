#include "script/parser/ByteBlocks.h"

#include <algorithm>

namespace WexScript {

void* ByteBlocks::Allocate(std::size_t size, std::size_t align) {
    std::size_t at = (used_ + align - 1) & ~(align - 1);
    if (blocks_.empty() || at + size > blockSize_) {
        blockSize_ = blocks_.empty() ? FirstBlockSize : std::min(blockSize_ * 2, LastBlockSize);
        blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[blockSize_]));  // left uninitialised
        at = 0;
    }
    used_ = at + size;
    return blocks_.back().get() + at;
}

void ByteBlocks::Clear() {
    blocks_.clear();
    blockSize_ = 0;
    used_ = 0;
}

}  // namespace WexScript
