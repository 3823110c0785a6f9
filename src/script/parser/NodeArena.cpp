#include "script/parser/NodeArena.h"

namespace WexScript {

void NodeArena::Clear() {
    for (auto node = made_.rbegin(); node != made_.rend(); ++node) (*node)->~ParseTree();
    made_.clear();
    spareLists_.clear();
    blocks_.Clear();
}

void NodeArena::Release(Mark mark) {
    while (made_.size() > mark.made) {
        antlr4::tree::ParseTree* node = made_.back();
        if (node->children.capacity() != 0) {
            node->children.clear();
            spareLists_.push_back(std::move(node->children));
        }
        node->~ParseTree();
        made_.pop_back();
    }
    blocks_.Rewind(mark.bytes);
}

}  // namespace WexScript
