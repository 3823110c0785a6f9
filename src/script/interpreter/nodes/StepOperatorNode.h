#pragma once
// What the prefix and postfix operators share: their operator and operand,
// and the in-place «++» or «--» of a name.
#include <string>

#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/nodes/NameLookup.h"
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class StepOperatorNode : public ASTNode {
public:
    StepOperatorNode(int line, std::string op, NodePtr expr)
        : ASTNode(line), operatorStr(std::move(op)), expression(std::move(expr)) {}
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(expression.get()); }

    const std::string operatorStr;
    NodePtr expression;

    // As a statement (its value dropped): what Evaluate does, counted as it
    // counts, for a «++» or «--» on a remembered number variable; false,
    // nothing counted, when it must be evaluated. `outerSteps` steps of
    // enclosing nodes `outerLevels` deep (a statement list's) are counted with
    // it at once.
    bool RunInPlace(ExecutionContext& context, int64_t outerSteps = 0, int outerLevels = 0);
    // A «++» or «--» of a name, the only one RunInPlace runs.
    bool StepsName() const { return _step != Step::None && expression && expression->LeafKind() == Leaf::Variable; }
    // Of a node that StepsName(): the variable RunInPlace would step and the
    // value it would store (`next`), nothing done or counted; null when it
    // would decline (a bound, a non-number, no variable). Stored with PutStep
    // and counted as kInPlaceSteps at kInPlaceLevels, the step is what
    // RunInPlace does.
    [[gnu::always_inline]] LocalVariable* NextInPlace(ExecutionContext& context, FastNumber& next) {
        LocalVariable* v = NameVariable(expression, context);
        next = NextStep(v, _step == Step::Increment);
        return next ? v : nullptr;
    }
    // This node's step, and the read and the store one level below.
    static constexpr int64_t kInPlaceSteps = 3;
    static constexpr int kInPlaceLevels = 2;

protected:
    std::string ErrorContext() const override { return "Operator: " + operatorStr; }

    // Decoded once: "++" adds 1, "--" subtracts 1, anything else neither.
    enum class Step { None, Increment, Decrement };
    static Step StepOf(std::string_view op) { return op == "++" ? Step::Increment : op == "--" ? Step::Decrement : Step::None; }
    const Step _step = StepOf(operatorStr);
};

}  // namespace WexScript
