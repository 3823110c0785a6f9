#include "script/parser/NodeArena.h"

namespace WexScript {

void NodeArena::Clear() {
    for (auto node = made_.rbegin(); node != made_.rend(); ++node) (*node)->~ParseTree();
    made_.clear();
    blocks_.Clear();
}

void NodeArena::Release(Mark mark) {
    while (made_.size() > mark.made) {
        made_.back()->~ParseTree();
        made_.pop_back();
    }
    blocks_.Rewind(mark.bytes);
}

}  // namespace WexScript
