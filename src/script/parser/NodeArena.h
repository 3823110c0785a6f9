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
        if constexpr (std::is_base_of_v<antlr4::ParserRuleContext, T>) {
            // A child list released with an earlier node, its room kept.
            if (!spareLists_.empty() && node->children.empty()) {
                node->children.swap(spareLists_.back());
                spareLists_.pop_back();
            }
        }
        return node;
    }

    void Reserve(std::size_t nodes) { made_.reserve(nodes); }

    struct Mark {
        std::size_t made = 0;
        ByteBlocks::Mark bytes;
    };
    Mark Here() const { return {made_.size(), blocks_.Here()}; }
    // Destroys the nodes made after `mark` (newest first); their room is
    // reused, and so are their child lists (empty, for the next nodes made:
    // the next statement's nodes come in the order these were made, so a
    // list usually goes to a node of the same rule, with no heap call).
    void Release(Mark mark);

    // Destroys every node (newest first) and frees the blocks.
    void Clear();

private:
    ByteBlocks blocks_;
    std::vector<antlr4::tree::ParseTree*> made_;
    std::vector<std::vector<antlr4::tree::ParseTree*>> spareLists_;  // by Release, last made last
};

}  // namespace WexScript
