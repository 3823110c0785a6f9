#pragma once
// Storage for the nodes of one parse tree: objects are placed one after the
// other in large blocks and destroyed all together, instead of one heap
// allocation and one free per node (allocating and freeing nodes one by one
// was about half the time of a warm parse).
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "antlr4-runtime.h"
#include "script/parser/ByteBlocks.h"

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
        T* node = new (blocks_.Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        made_.push_back(node);
        return node;
    }

    void Reserve(std::size_t nodes) { made_.reserve(nodes); }

    struct Mark {
        std::size_t made = 0;
        ByteBlocks::Mark bytes;
    };
    Mark Here() const { return {made_.size(), blocks_.Here()}; }
    // Destroys the nodes made after `mark` (newest first); their room is reused.
    void Release(Mark mark);

    // Destroys every node (newest first) and frees the blocks.
    void Clear();

private:
    ByteBlocks blocks_;
    std::vector<antlr4::tree::ParseTree*> made_;
};

}  // namespace WexScript
