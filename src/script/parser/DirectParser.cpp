#include "script/parser/DirectParser.h"

#include "script/parser/DirectReader.h"

namespace WexScript {

antlr4::ParserRuleContext* DirectParser::StatementList(NodeArena& nodes, const std::vector<antlr4::Token*>& tokens) {
    directreading::Reader reader(nodes, tokens);
    antlr4::ParserRuleContext* tree = reader.Run();
    if (tree == nullptr) nodes.Clear();
    return tree;
}

}  // namespace WexScript
