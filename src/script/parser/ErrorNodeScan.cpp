#include "script/parser/ErrorNodeScan.h"

namespace WexScript {

namespace {

void Walk(antlr4::tree::ParseTree* node, std::vector<SyntaxErrorNode>& out) {
    if (node == nullptr) return;
    if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) {
        const antlr4::Token* token = error->getSymbol();
        out.push_back({error->getText(), token != nullptr ? token->getLine() : 0});
        return;
    }
    for (antlr4::tree::ParseTree* child : node->children) Walk(child, out);
}

}  // namespace

std::vector<SyntaxErrorNode> ErrorNodeScan::Collect(antlr4::tree::ParseTree* root) {
    std::vector<SyntaxErrorNode> out;
    Walk(root, out);
    return out;
}

}  // namespace WexScript
