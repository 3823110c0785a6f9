#pragma once
// Raw storage handed out one piece after the other from blocks that grow from
// 2 KB to 64 KB, all freed at once; what lives there is destroyed by its owner.
// Storage handed out after a mark can be taken back (the blocks are kept for
// what comes next), so that one statement after the other reuses the same bytes.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace WexScript {

class ByteBlocks {
public:
    struct Mark {
        std::size_t block = 0;  // blocks in use
        std::size_t used = 0;   // in the last of them
    };

    // Room for `size` bytes aligned to `align` (a power of two, `size` at most
    // the last block's size).
    void* Allocate(std::size_t size, std::size_t align) {
        const std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (current_ == 0 || at + size > size_) return AllocateInNextBlock(size);
        used_ = at + size;
        return base_ + at;
    }

    Mark Here() const { return {current_, used_}; }
    // Everything handed out after `mark` is free again; the blocks are kept.
    void Rewind(Mark mark);

    void Clear();

    // Bytes held in blocks.
    std::size_t Held() const;

    void Swap(ByteBlocks& other) noexcept {
        blocks_.swap(other.blocks_);
        std::swap(current_, other.current_);
        std::swap(base_, other.base_);
        std::swap(size_, other.size_);
        std::swap(used_, other.used_);
    }

private:
    void* AllocateInNextBlock(std::size_t size);
    void Use(std::size_t blocks);

    // Blocks double up to the last size, so that a one-line script does not
    // take a large block.
    static constexpr std::size_t FirstBlockSize = 2 * 1024;
    static constexpr std::size_t LastBlockSize = 64 * 1024;

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    std::size_t current_ = 0;  // blocks in use, the last one being filled
    std::byte* base_ = nullptr;  // of the block being filled
    std::size_t size_ = 0;       // of the block being filled
    std::size_t used_ = 0;       // in the block being filled
};

}  // namespace WexScript
