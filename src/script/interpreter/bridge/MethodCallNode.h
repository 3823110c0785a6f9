#pragma once
// «method(arguments)»: arguments first, then the target. A script callable
// is called in the frame's script context; a method group picks its
// overload once, on the node's first evaluation, by the run-time types of
// the arguments, and invokes it on the instance the member access recorded.
// A failure inside the call is wrapped with the call's details; a native
// exception becomes a script failure.
#include <memory>
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/FastOperation.h"

namespace WexScript {

class FunctionNode;
class IdentifierNode;
class LocalVariable;
class MemberAccessNode;
class MethodDesc;

class MethodCallNode : public ASTNode {
public:
    MethodCallNode(int line, NodePtr target) : ASTNode(line), method(std::move(target)) {}
    std::string_view NodeName() const override { return "MethodCallNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    NodePtr method;
    std::vector<NodePtr> parametters;

    // As an operand of an operation computed in place: when the target is
    // «name.member» and every argument reads in place (a constant, a name,
    // an in-place operation), the steps its evaluation counts (`nodes`, the
    // deepest `depth` levels down, this node 1). False otherwise.
    bool InPlaceShape(int& depth, int& nodes) const;
    // Of such a call, its result as a number with nothing counted: only
    // when the overload chosen is a pure number function (MethodInfo::pure)
    // found on a type, its arguments all numbers that convert in place and
    // its result a number. The function then runs (and runs again when the
    // caller falls back to the ordinary evaluation, which a pure function
    // cannot tell); a failure gives kind None, and the ordinary evaluation
    // meets it again. Kind None whenever this evaluation must be ordinary.
    FastNumber Compute(ExecutionContext& context);

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override;

private:
    void ResolveMethodInfo(std::span<const Value> paramsValues, const MethodDesc& methodObj, std::span<const Type* const> genericParams);

    // The call of a method group's overload, with its own argument buffer:
    // kept out of the frame a script function's call recurses through.
    [[gnu::noinline]] Value CallGroup(ExecutionContext& context, std::span<const Value> args, const MethodDesc& group);
    // The chosen overload on the recorded instance, with `values` converted from `args`.
    [[gnu::always_inline]] Value Invoke(ExecutionContext& context, const MethodDesc& group, std::span<const Value> values, std::span<const Value> args);
    // Of a static function over plain numbers (MethodInfo::direct): the
    // arguments as payload words (false: one converts only the general
    // way), and the call on them.
    static constexpr size_t kDirectArgs = 4;
    [[gnu::always_inline]] bool DirectWords(std::span<const Value> args, uint64_t* words) const;
    [[gnu::noinline]] Value CallDirect(const MethodDesc& group, std::span<const Value> args, const uint64_t* words);
    // Everything after the arguments: the target found, then called.
    [[gnu::always_inline]] Value Dispatch(ExecutionContext& context, std::span<const Value> args);
    // The target evaluated, then called.
    [[gnu::always_inline]] Value CallTarget(ExecutionContext& context, std::span<const Value> args);
    // A call with more arguments than kFewArgs, whose buffer may grow.
    [[gnu::noinline]] Value EvaluateMany(ExecutionContext& context);
    // The value of `_function` that the name `_name` holds, its read counted
    // (as a read in place counts it); nullptr, nothing counted, otherwise.
    [[gnu::always_inline]] const Value* HeldFunction(ExecutionContext& context);
    static constexpr size_t kFewArgs = 4;
    // The call of `_function`, whose value `held` is, without copying the value.
    [[noreturn, gnu::cold]] static void ThrowCallFailed(const Value& target, std::span<const Value> args);
    [[gnu::always_inline]] Value CallHeld(ExecutionContext& context, std::span<const Value> args, const Value& held);
    // The script function a function value holds (nullptr for none).
    FunctionNode* FunctionOf(const Value& target);

    std::shared_ptr<const MethodInfo> _methodInfo;
    // The parameter types of the chosen overload (nullptr: not registered).
    std::vector<const Type*> _paramTypes;
    // The chosen overload's arity when it is called directly (every
    // parameter type registered), else none: a call that gives all its
    // arguments goes there before anything else.
    static constexpr size_t kNotDirect = static_cast<size_t>(-1);
    size_t _directArity = kNotDirect;
    // The chosen overload may compute in place (Compute): pure, direct, a number result.
    bool _inPlace = false;
    // The function last called, for a cheap check that a value holds it again.
    FunctionNode* _function = nullptr;
    // The target as a member access, when it is one (found at the first evaluation).
    MemberAccessNode* _access = nullptr;
    // The target as a name that may find a variable, when it is one (found then too).
    IdentifierNode* _name = nullptr;
    size_t _nameHash = 0;
    bool _plainName = false;  // not a "$" name, which the top frame holds
    // The variable the name found from a frame that may not hold it, the
    // serial of that frame's parent, and the shadow epoch then.
    LocalVariable* _heldVariable = nullptr;
    uint64_t _heldParent = 0;
    uint64_t _heldEpoch = 0;
    bool _accessKnown = false;
};

}  // namespace WexScript
