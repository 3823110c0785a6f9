/*
 * Takes over when the inline Allocate runs out of room by moving on to a kept or a new block, and
 * rewinds, frees and counts the blocks.
 */
#include "script/parser/ByteBlocks.h"

#include <algorithm>

namespace WexScript {

void ByteBlocks::Use(std::size_t blocks) {
    current_ = blocks;
    base_ = blocks == 0 ? nullptr : blocks_[blocks - 1].bytes.get();
    size_ = blocks == 0 ? 0 : blocks_[blocks - 1].size;
}

void* ByteBlocks::AllocateInNextBlock(std::size_t size) {
    do {
        if (current_ == blocks_.size()) {
            const std::size_t next =
                blocks_.empty() ? FirstBlockSize : std::min(blocks_.back().size * 2, LastBlockSize);
            blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[next]), next});  // left uninitialised
        }
        // Blocks kept by a rewind are tried before a new one is made; one too small for the
        // request is passed over, its bytes unused.
        Use(current_ + 1);
    } while (size > size_);
    used_ = size;
    return base_;
}

void ByteBlocks::Rewind(Mark mark) {
    Use(mark.block);
    used_ = mark.used;
}

void ByteBlocks::Clear() {
    blocks_.clear();
    Use(0);
    used_ = 0;
}

std::size_t ByteBlocks::Held() const {
    std::size_t bytes = 0;
    for (const Block& block : blocks_) bytes += block.size;
    return bytes;
}

}  // namespace WexScript
