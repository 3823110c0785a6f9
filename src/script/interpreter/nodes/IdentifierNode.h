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

    // The variable the name finds from `context` (the top frame for a "$"
    // name), as evaluation looks it up first; nullptr when there is none.
    // Remembered between lookups (see ExecutionContext::LookupCache).
    LocalVariable* FindVariable(const ExecutionContext& context) const {
        if (_kind == Kind::Global) return context.Top().FindOwn(name, _hash, _lookup);
        return context.GetVariable(name, _hash, _lookup);
    }
    // What Set stores and returns, done in place when it cannot fail and
    // needs nothing released: a remembered variable, a plain value of the
    // variable's type or a number that converts exactly. False otherwise,
    // and nothing is done.
    // The type a plain name finds when no variable holds it (evaluation's
    // next choice), or nullptr; nothing is counted.
    const Type* PlainType() const { return _kind == Kind::Plain ? ResolvedType() : nullptr; }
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
    mutable ExecutionContext::LookupCache _lookup;
    mutable const Type* _type = nullptr;
    mutable uint64_t _typeGeneration = 0;
    mutable uint64_t _usingGeneration = 0;
    mutable bool _typeResolved = false;
};

}  // namespace WexScript
