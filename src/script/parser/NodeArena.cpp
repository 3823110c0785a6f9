#include "script/parser/NodeArena.h"

namespace WexScript {

void NodeArena::Clear() {
    for (auto node = made_.rbegin(); node != made_.rend(); ++node) (*node)->~ParseTree();
    made_.clear();
    blocks_.Clear();
}

}  // namespace WexScript
