#pragma once
// A statement that does nothing at run time (a using directive, applied when built).
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class NoOpNode : public ASTNode {
public:
    explicit NoOpNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "NoOpNode"; }

protected:
    Value _Evaluate(ExecutionContext&) override { return Value(); }
};

}  // namespace WexScript
