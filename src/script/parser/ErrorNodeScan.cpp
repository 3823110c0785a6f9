/*
 * Walks a parse tree with its own stack of pending nodes and lists the error nodes it meets; a
 * null root gives an empty list.
 */
#include "script/parser/ErrorNodeScan.h"

namespace WexScript {

std::vector<SyntaxErrorNode> ErrorNodeScan::Collect(antlr4::tree::ParseTree* root) {
    std::vector<SyntaxErrorNode> out;
    // Depth-first in tree order with an explicit stack: trees may be
    // thousands of rules deep.
    std::vector<antlr4::tree::ParseTree*> pending;
    if (root != nullptr) pending.push_back(root);
    while (!pending.empty()) {
        antlr4::tree::ParseTree* node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) {
            const antlr4::Token* token = error->getSymbol();
            out.push_back({error->getText(), token != nullptr ? token->getLine() : 0});
            continue;
        }
        // Pushed last to first, so that the first child is popped next and its whole subtree is
        // done before its siblings.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(*child);
    }
    return out;
}

}  // namespace WexScript
