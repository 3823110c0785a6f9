#pragma once
// Collects the error nodes of a parse tree, depth first in tree order.
// The tree's tokens belong to the parser's token stream and the nodes to the
// parser: call this while both are alive; the result owns copies.
#include <vector>

#include "antlr4-runtime.h"
#include "script/parser/SyntaxErrorNode.h"

namespace WexScript {

class ErrorNodeScan {
public:
    static std::vector<SyntaxErrorNode> Collect(antlr4::tree::ParseTree* root);
};

}  // namespace WexScript
