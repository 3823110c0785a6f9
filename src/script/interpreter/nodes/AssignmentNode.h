#pragma once
// «variable op expression» for "=" and the compound operators "+=", "-=",
// "*=", "/=", "&=", "|="; "%=", "^=", "<<=" and ">>=" fail. A compound
// assignment evaluates its target twice: once to read, once to store.
#include <string>

#include "script/interpreter/bridge/IndexerAccessNode.h"
#include "script/interpreter/nodes/NameLookup.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/OperatorCode.h"

namespace WexScript {

class AssignmentNode : public ASTNode {
public:
    AssignmentNode(int line, NodePtr target, std::string op, NodePtr expr);
    std::string_view NodeName() const override { return "AssignmentNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(variable.get());
        out.push_back(expression.get());
    }

    const std::string operatorStr;
    NodePtr variable;
    NodePtr expression;

    // As a statement (its value dropped): what Evaluate does, counted as it
    // counts, for a number computed in place (ChildValue, BinaryOperatorNode::
    // InPlace) stored in place into a remembered variable; false, nothing
    // counted or changed, when it must be evaluated. `outerSteps` steps of
    // enclosing nodes `outerLevels` deep (a statement list's) are counted with
    // it at once.
    // One native call, made for the operator and the expression's kind when
    // the node is built; none when the node never runs in place.
    [[gnu::always_inline]] bool RunInPlace(ExecutionContext& context, int64_t outerSteps = 0, int outerLevels = 0) {
        return _run && _run(*this, context, outerSteps, outerLevels);
    }
    using RunFn = bool (*)(AssignmentNode&, ExecutionContext&, int64_t, int);
    // A compound operator's operation ("+" for "+="); Other for "=".
    OperatorCode Op() const { return _op; }

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override { return "Operator: " + operatorStr; }

private:
    // A compound operator's combination and store, once `value` is known,
    // done in place as the ordinary read, operation and store would do it.
    bool CombineInPlace(const Value& value, ExecutionContext& context, Value& stored);
    // The operation of a compound operator ("+" for "+="), "=" for a plain
    // store, empty for an operator that is not handled.
    std::string_view _operation;
    bool _plain = false;
    OperatorCode _op = OperatorCode::Other;
    RunFn _run = nullptr;
};

}  // namespace WexScript
