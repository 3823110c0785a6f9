#pragma once
// Text dump of a parse tree for tests and debugging, one node per line:
// a rule node with more than one child is written as its rule name and its
// children are indented four more blanks; a rule node with one child or none
// is written only when `verbose` is set and does not step the indent; a token
// or error node is written as its text. Each line ends with "\n".
// Reads token texts: call while the parser and its token stream are alive.
#include <cstddef>
#include <string>
#include <vector>

#include "antlr4-runtime.h"

namespace WexScript {

class ParseTreeDump {
public:
    static std::string Write(antlr4::tree::ParseTree* root, const std::vector<std::string>& ruleNames,
                             bool verbose = false, std::size_t indent = 0);
};

}  // namespace WexScript
