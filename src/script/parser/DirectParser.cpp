/*
 * Runs a Reader over the default-channel tokens, either for a whole tree left in the arena or for
 * one statement at a time.
 */
#include "script/parser/DirectParser.h"

#include "script/parser/DirectReader.h"

namespace WexScript {

antlr4::ParserRuleContext* DirectParser::StatementList(NodeArena& nodes, const std::vector<antlr4::Token*>& tokens) {
    return StatementList(nodes, DefaultTokens::Of(tokens));
}

antlr4::ParserRuleContext* DirectParser::StatementList(NodeArena& nodes, const DefaultTokens& on) {
    directreading::Reader reader(nodes, on);
    antlr4::ParserRuleContext* tree = reader.Run();
    if (tree == nullptr) nodes.Clear();
    return tree;
}

bool DirectParser::EachStatement(NodeArena& nodes, const DefaultTokens& on, const StatementSink& each) {
    directreading::Reader reader(nodes, on);
    const bool read = reader.Each(each);
    // Cleared after success too, so `each` must not keep pointers into the arena.
    nodes.Clear();
    return read;
}

}  // namespace WexScript
