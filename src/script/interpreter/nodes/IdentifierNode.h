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
    // Found again from the same frame, while the shadow epoch holds, it is
    // the variable found last; also from a new frame that may not hold the
    // name (an if branch made on each pass of a loop) whose parent is that
    // frame. Else it is looked up (remembered too, see
    // ExecutionContext::LookupCache).
    [[gnu::always_inline]] LocalVariable* FindVariable(const ExecutionContext& context) const {
        if (_seenFrom == context.Serial() && _seenEpoch == ExecutionContext::ShadowEpoch()) return _seen;
        return LookUp(context);
    }
    // The same, a parameter read in a new call frame of its function found
    // at its slot without a call (LookUp's first answer), for the readers of
    // operands and values; names that are types keep the one check.
    [[gnu::always_inline]] LocalVariable* FindOperand(const ExecutionContext& context) const {
        if (_seenFrom == context.Serial() && _seenEpoch == ExecutionContext::ShadowEpoch()) return _seen;
        if (LocalVariable* v = context.LaidOutParameter(_lookup.layout, _lookup.slot)) return v;
        return LookUp(context);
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
    [[gnu::noinline]] LocalVariable* LookUp(const ExecutionContext& context) const;
    [[gnu::noinline]] LocalVariable* Search(const ExecutionContext& context) const;
    Kind _kind;
    size_t _hash;
    mutable ExecutionContext::LookupCache _lookup;
    // The last variable found, the frame its lookup started from (serials
    // start at 1), that frame's parent when it may not hold the name (else
    // 0), and the epoch then.
    mutable uint64_t _seenFrom = 0;
    mutable uint64_t _seenParent = 0;
    mutable uint64_t _seenEpoch = 0;
    mutable LocalVariable* _seen = nullptr;
    mutable const Type* _type = nullptr;
    mutable uint64_t _typeGeneration = 0;
    mutable uint64_t _usingGeneration = 0;
    mutable bool _typeResolved = false;
};

}  // namespace WexScript
