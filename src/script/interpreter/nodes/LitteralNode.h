#pragma once
// A constant, parsed once at build time; the same value on every evaluation.
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class LitteralNode : public ASTNode {
public:
    LitteralNode(int line, Value v) : ASTNode(line), value(std::move(v)) { _leaf = Leaf::Literal; }
    std::string_view NodeName() const override { return "LitteralNode"; }

    Value value;

protected:
    Value _Evaluate(ExecutionContext&) override { return value; }
};

}  // namespace WexScript
