#pragma once
// Raw storage handed out one piece after the other from blocks that grow from
// 2 KB to 64 KB, all freed at once; what lives there is destroyed by its owner.
#include <cstddef>
#include <memory>
#include <vector>

namespace WexScript {

class ByteBlocks {
public:
    // Room for `size` bytes aligned to `align` (a power of two, `size` at most
    // the last block's size).
    void* Allocate(std::size_t size, std::size_t align);

    void Clear();

private:
    // Blocks double up to the last size, so that a one-line script does not
    // take a large block.
    static constexpr std::size_t FirstBlockSize = 2 * 1024;
    static constexpr std::size_t LastBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t blockSize_ = 0;  // of the last block
    std::size_t used_ = 0;       // in the last block
};

}  // namespace WexScript
