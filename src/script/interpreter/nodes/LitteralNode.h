#pragma once
// A constant, parsed once at build time; the same value on every evaluation.
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/FastOperation.h"

namespace WexScript {

class LitteralNode : public ASTNode {
public:
    LitteralNode(int line, Value v) : ASTNode(line), value(std::move(v)), number(NumberOf(value)) { _leaf = Leaf::Literal; }
    std::string_view NodeName() const override { return "LitteralNode"; }

    const Value value;
    // NumberOf(value), read by the in-place operations. A typed value was
    // made after the platform types were installed, so this is exact.
    const FastNumber number;

protected:
    Value _Evaluate(ExecutionContext&) override { return value; }
};

}  // namespace WexScript
