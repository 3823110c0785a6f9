#pragma once
// One script variable. Structure values are copied in (SetValue), so a
// variable never shares a structure with the expression that produced it.
#include <memory>
#include <string>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class LocalVariable {
public:
    LocalVariable(std::string identifier, const Type* type, const Value& value);
    // A new shared variable, from memory kept for reuse (no allocation per call).
    static std::shared_ptr<LocalVariable> Make(std::string identifier, const Type* type, const Value& value);
    // Values nested deeper than the stack allows are dropped without recursion.
    ~LocalVariable();
    LocalVariable(const LocalVariable&) = delete;
    LocalVariable& operator=(const LocalVariable&) = delete;

    // A structure is copied into the current value when that has the same
    // type, else into a new instance; anything else is stored as it is.
    void SetValue(const Value& val);

    const Type* variableType = nullptr;
    const std::string identifier;  // fixed: frames index the variable by it
    Value currentValue;
};

}  // namespace WexScript
