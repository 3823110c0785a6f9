#include "script/interpreter/nodes/LoopNode.h"

#include <algorithm>

#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/Condition.h"
#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

namespace WexScript {

namespace {

// A for loop's pass: its step and its condition's truth.
[[gnu::always_inline]] inline bool ForPass(const NodePtr& condition, ExecutionContext& frame) {
    if (condition) return PassCondition(condition, frame);
    ExecutionGuard::Step();
    return true;
}

// «i++» (or ++i, i--, --i) and the next pass over «i < n» (a name or a
// constant on the right, never «i» itself), done as their ordinary
// evaluations would do them, one after the other, but counted at once: all
// steps fit or nothing is done and the two are run apart.
// Op: the condition's operator when known here (the common «<»), else Other.
template <OperatorCode Op, class StepNode>
[[gnu::always_inline]] inline bool StepAndPass(StepNode& step, BinaryOperatorNode& condition, ExecutionContext& frame, bool& pass) {
    FastNumber next;
    LocalVariable* v = step.NextInPlace(frame, next);
    if (!v) return false;
    const FastNumber truth = condition.ComputeWithLeft<Op>(next, frame);
    // The increment's steps, the pass's and its condition's nodes, each from the loop's level.
    if (truth.kind != NumberKind::Boolean ||
        !ExecutionGuard::LeafSteps(StepNode::kInPlaceSteps + 1 + condition.InPlaceNodes(),
                                   std::max(StepNode::kInPlaceLevels, condition.InPlaceDepth())))
        return false;
    PutStep(*v, next);
    pass = truth.i != 0;
    return true;
}

// Whether the increment steps a name (see StepsName) that the condition
// compares first (and only there), so that the condition reads what the
// step stores. Decided once per loop run.
bool Fusable(const NodePtr& increment, const NodePtr& condition) {
    if (!increment || !condition || condition->LeafKind() != ASTNode::Leaf::Operation) return false;
    const auto& test = static_cast<const BinaryOperatorNode&>(*condition);
    if (!test.LeafPair() || !test.expressionA || test.expressionA->LeafKind() != ASTNode::Leaf::Variable) return false;
    const ASTNode* stepped = nullptr;
    switch (increment->StatementKind()) {
        case ASTNode::Statement::PostStep: {
            const auto& step = static_cast<const PostOperatorNode&>(*increment);
            if (step.StepsName()) stepped = step.expression.get();
            break;
        }
        case ASTNode::Statement::PreStep: {
            const auto& step = static_cast<const UnaryOperatorNode&>(*increment);
            if (step.StepsName()) stepped = step.expression.get();
            break;
        }
        default: break;
    }
    if (!stepped) return false;
    const std::string& name = static_cast<const IdentifierNode&>(*stepped).name;
    if (static_cast<const IdentifierNode&>(*test.expressionA).name != name) return false;
    const ASTNode* right = test.expressionB.get();
    return right && (right->LeafKind() == ASTNode::Leaf::Literal ||
                     (right->LeafKind() == ASTNode::Leaf::Variable && static_cast<const IdentifierNode&>(*right).name != name));
}

// The lone statement of a block body, decided once per loop run: it runs
// in place with the block's step and level, as StatementsListNode::Run does.
ASTNode* LoneStatement(const NodePtr& body) {
    if (!body || body->StatementKind() != ASTNode::Statement::List) return nullptr;
    const auto& list = static_cast<const StatementsListNode&>(*body);
    return list.statements.size() == 1 ? list.statements[0].get() : nullptr;
}

// The body of one pass; `assignment`: the lone statement when it is an
// assignment (the common body), whose kind then needs no test per pass.
[[gnu::always_inline]] inline void RunBody(ASTNode& body, ASTNode* lone, AssignmentNode* assignment, ExecutionContext& frame) {
    if (assignment ? assignment->RunInPlace(frame, 1, 1) : lone ? RunInPlace(*lone, frame, 1, 1) : false) return;
    if (lone) return static_cast<StatementsListNode&>(body).RunWrapped(frame);
    RunStatement(body, frame);
}

}  // namespace

Value LoopNode::_Evaluate(ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(true, false);
    ASTNode* const lone = LoneStatement(statements);
    auto* const assignment = lone && lone->StatementKind() == Statement::Assignment ? static_cast<AssignmentNode*>(lone) : nullptr;
    switch (loopType) {
        case LoopType::WhileLoop:
            for (;;) {
                if (!PassCondition(condition, frame)) break;
                if (statements) RunBody(*statements, lone, assignment, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
            }
            break;
        case LoopType::ForLoop: {
            if (initialization) RunStatement(*initialization, frame);
            const bool fused = Fusable(increment, condition);
            const bool post = increment && increment->StatementKind() == ASTNode::Statement::PostStep;
            const bool less = fused && static_cast<const BinaryOperatorNode&>(*condition).Op() == OperatorCode::Lt;
            for (bool pass = ForPass(condition, frame); pass;) {
                if (statements) RunBody(*statements, lone, assignment, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (fused) {
                    auto& test = static_cast<BinaryOperatorNode&>(*condition);
                    if (post && less ? StepAndPass<OperatorCode::Lt>(static_cast<PostOperatorNode&>(*increment), test, frame, pass)
                        : post       ? StepAndPass<OperatorCode::Other>(static_cast<PostOperatorNode&>(*increment), test, frame, pass)
                                     : StepAndPass<OperatorCode::Other>(static_cast<UnaryOperatorNode&>(*increment), test, frame, pass))
                        continue;
                }
                if (increment) RunStatement(*increment, frame);
                pass = ForPass(condition, frame);
            }
            break;
        }
        case LoopType::DoWhileLoop:
            for (;;) {
                ExecutionGuard::Step();
                if (statements) RunBody(*statements, lone, assignment, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (!Condition(Require(condition), frame)) break;
            }
            break;
    }
    return Value();
}

}  // namespace WexScript
