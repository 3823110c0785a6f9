#pragma once
// A type named in the script, resolved at build time; evaluates to the type
// value (null when the name did not resolve).
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class TypeNode : public ASTNode {
public:
    TypeNode(int line, const Type* type) : ASTNode(line), baseType(type) {}
    std::string_view NodeName() const override { return "TypeNode"; }

    const Type* baseType = nullptr;

protected:
    Value _Evaluate(ExecutionContext&) override { return baseType ? Value::TypeValue(baseType) : Value(); }
};

}  // namespace WexScript
