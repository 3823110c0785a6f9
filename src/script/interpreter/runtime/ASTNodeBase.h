#pragma once
// The abstract root of all syntax nodes: a value and a store.
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class ExecutionContext;

class ASTNodeBase {
public:
    virtual ~ASTNodeBase() = default;

protected:
    virtual Value _Evaluate(ExecutionContext& context) = 0;
    // Stores `value` through the node; returns the value actually stored.
    virtual Value _Set(const Value& value, ExecutionContext& context) = 0;
};

}  // namespace WexScript
