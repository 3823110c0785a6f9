#include "script/parser/ParseTreeDump.h"

namespace WexScript {

namespace {

void Dump(antlr4::tree::ParseTree* node, const std::vector<std::string>& ruleNames, bool verbose,
          std::size_t indent, std::string& out) {
    if (node == nullptr) return;
    auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(node);
    if (rule == nullptr) {
        out.append(indent, ' ');
        out += node->getText();
        out += '\n';
        return;
    }
    const bool branches = rule->children.size() > 1;
    if (branches || verbose) {
        const std::size_t index = rule->getRuleIndex();
        out.append(indent, ' ');
        out += index < ruleNames.size() ? ruleNames[index] : std::string("<rule ") + std::to_string(index) + ">";
        out += '\n';
    }
    const std::size_t childIndent = branches ? indent + 4 : indent;
    for (antlr4::tree::ParseTree* child : rule->children) Dump(child, ruleNames, verbose, childIndent, out);
}

}  // namespace

std::string ParseTreeDump::Write(antlr4::tree::ParseTree* root, const std::vector<std::string>& ruleNames,
                                 bool verbose, std::size_t indent) {
    std::string out;
    Dump(root, ruleNames, verbose, indent, out);
    return out;
}

}  // namespace WexScript
