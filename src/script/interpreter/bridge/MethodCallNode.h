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

    std::shared_ptr<const MethodInfo> _methodInfo;
    // The target as a member access, when it is one (found at the first evaluation).
    class MemberAccessNode* _access = nullptr;
    bool _accessKnown = false;
};

}  // namespace WexScript
