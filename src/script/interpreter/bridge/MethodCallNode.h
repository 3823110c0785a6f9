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

namespace WexScript {

class FunctionNode;
class MemberAccessNode;
class MethodDesc;

class MethodCallNode : public ASTNode {
public:
    MethodCallNode(int line, NodePtr target) : ASTNode(line), method(std::move(target)) {}
    std::string_view NodeName() const override { return "MethodCallNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    NodePtr method;
    std::vector<NodePtr> parametters;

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
    // The call of `_function`, whose value `held` is, without copying the value.
    [[gnu::always_inline]] Value CallHeld(ExecutionContext& context, std::span<const Value> args, const Value& held);
    // The script function a function value holds (nullptr for none).
    FunctionNode* FunctionOf(const Value& target);

    std::shared_ptr<const MethodInfo> _methodInfo;
    // The parameter types of the chosen overload (nullptr: not registered).
    std::vector<const Type*> _paramTypes;
    // The function last called, for a cheap check that a value holds it again.
    FunctionNode* _function = nullptr;
    // The target as a member access, when it is one (found at the first evaluation).
    MemberAccessNode* _access = nullptr;
    bool _accessKnown = false;
};

}  // namespace WexScript
