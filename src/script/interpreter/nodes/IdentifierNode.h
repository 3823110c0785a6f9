#pragma once
// A name: a scene-object path ("@path" or a name holding "/"), a "$" global
// of the top frame, a variable along the frame chain, a type (for static
// members), or a scene object by name, in this order on every evaluation.
// Assigning to a "$" name sets or declares that global, whatever else the
// name holds.
#include <string>

#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class IdentifierNode : public ASTNode {
public:
    IdentifierNode(int line, std::string name);
    std::string_view NodeName() const override { return "IdentifierNode"; }

    const std::string name;

    // The variable this node found last, when that lookup still holds for
    // `context` (see ExecutionContext::LookupCache); else nullptr.
    LocalVariable* RememberedVariable(const ExecutionContext& context) const {
        return (_kind == Kind::Global ? context.Top() : context).Remembered(_lookup, _hash);
    }
    // What Set stores and returns, done in place when it cannot fail and
    // needs nothing released: a remembered variable, a plain value of the
    // variable's type or a number that converts exactly. False otherwise,
    // and nothing is done.
    bool TryStoreInPlace(const Value& value, const ExecutionContext& context, Value& stored) const;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    Value _Set(const Value& value, ExecutionContext& context) override;
    std::string ErrorContext() const override { return "Identifier: " + name; }

private:
    enum class Kind { AtPath, SlashPath, Global, Plain };
    Value FindPath(std::string_view path) const;
    // ResolveType of the name, looked up again only when a type or a using
    // was added since (what a name resolves to changes only then).
    const Type* ResolvedType() const;
    Kind _kind;
    size_t _hash;
    ExecutionContext::LookupCache _lookup;
    mutable const Type* _type = nullptr;
    mutable uint64_t _typeGeneration = 0;
    mutable uint64_t _usingGeneration = 0;
    mutable bool _typeResolved = false;
};

}  // namespace WexScript
