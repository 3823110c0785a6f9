#pragma once
// Storage for the nodes of one parse tree: objects are placed one after the
// other in large blocks and destroyed all together, instead of one heap
// allocation and one free per node (allocating and freeing nodes one by one
// was about half the time of a warm parse).
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "antlr4-runtime.h"

namespace WexScript {

class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena() { Clear(); }

    template <class T, class... Args>
    T* Make(Args&&... args) {
        static_assert(std::is_base_of_v<antlr4::tree::ParseTree, T>);
        T* node = new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        made_.push_back(node);
        return node;
    }

    // Destroys every node (newest first) and frees the blocks.
    void Clear();

private:
    // Blocks double from the first size to the last, so that a one-line
    // script does not take a large block.
    static constexpr std::size_t FirstBlockSize = 2 * 1024;
    static constexpr std::size_t LastBlockSize = 64 * 1024;

    void* Allocate(std::size_t size, std::size_t align);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t blockSize_ = 0;  // of the last block
    std::size_t used_ = 0;       // in the last block
    std::vector<antlr4::tree::ParseTree*> made_;
};

}  // namespace WexScript
