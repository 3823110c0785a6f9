#pragma once
// A two-operand operator: "&&" and "||" short-circuit on truth values; "is"
// and "as" test and convert against the type of their TypeNode operand by
// conversion score; every other operator is TypeConversions::Operation.
#include <string>

#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/FastOperation.h"
#include "script/interpreter/values/OperatorCode.h"

namespace WexScript {

class BinaryOperatorNode : public ASTNode {
public:
    BinaryOperatorNode(int line, NodePtr a, std::string op, NodePtr b);
    std::string_view NodeName() const override { return "BinaryOperatorNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(expressionA.get());
        out.push_back(expressionB.get());
    }

    const std::string operatorStr;
    NodePtr expressionA;
    NodePtr expressionB;

    // For a Leaf::Operation node, what Evaluate gives: computed in place
    // when the whole tree of operations and leaves below it reads in place
    // and each operation is a FastOperation case, the steps of all its nodes
    // then counted at once as their evaluations would count them; else (or
    // when a step or the nesting bound would fail) through Evaluate, with
    // nothing counted before. Values are built where they are returned: a
    // copy of a value just made costs a stalled load.
    [[gnu::always_inline]] Value InPlace(ExecutionContext& context) { return _value(*this, context); }
    // The value of the in-place tree as a number, nothing counted; kind None
    // when some part needs the ordinary path. The steps it stands for are
    // InPlaceNodes() at InPlaceDepth() levels (leaves count 1).
    // One native call per operation, made for its operator and the kinds
    // of its two operands when the node is built.
    [[gnu::always_inline]] FastNumber Compute(ExecutionContext& context) { return _compute(*this, context); }
    using ComputeFn = FastNumber (*)(BinaryOperatorNode&, ExecutionContext&);
    using ValueFn = Value (*)(BinaryOperatorNode&, ExecutionContext&);
    // What _Evaluate gives for an arithmetic or comparison operator: one
    // function per operator and operand shape, picked when the node is built.
    using OperandsFn = ValueFn;
    int InPlaceNodes() const { return _inPlaceNodes; }
    OperatorCode Op() const { return _op; }
    int InPlaceDepth() const { return _inPlaceDepth; }
    // The truth of a Leaf::Operation node that gives a boolean, computed and
    // counted in place as Evaluate would count it, with `outerSteps` more
    // steps of the caller's at once (a loop's pass); false (nothing counted)
    // when it must be evaluated.
    [[gnu::always_inline]] bool TruthInPlace(ExecutionContext& context, bool& truth, int64_t outerSteps = 0) {
        const FastNumber n = Compute(context);
        if (n.kind != NumberKind::Boolean || !ExecutionGuard::LeafSteps(outerSteps + _inPlaceNodes, _inPlaceDepth)) return false;
        truth = n.i != 0;
        return true;
    }

    // An operation over two leaves (a loop's condition joined with its step).
    bool LeafPair() const { return _leafPair; }
    // Of such an operation, what Compute gives when its left leaf reads
    // `left` (a loop's condition right after its increment stored it).
    // Op: this node's operator when the caller knows it, else Other.
    template <OperatorCode Op = OperatorCode::Other>
    [[gnu::always_inline]] FastNumber ComputeWithLeft(FastNumber left, ExecutionContext& context) {
        return FastCompute(left, LeafNumber(*expressionB, context), Op == OperatorCode::Other ? _op : Op);
    }

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override { return "Operator: " + operatorStr; }

private:
    enum class Kind : uint8_t { And, Or, Is, As, Other };
    // A constant's or a found variable's number; kind None otherwise.
    [[gnu::always_inline]] static FastNumber LeafNumber(ASTNode& node, ExecutionContext& context) {
        if (node.LeafKind() == Leaf::Literal) return static_cast<LitteralNode&>(node).number;
        if (LocalVariable* v = static_cast<IdentifierNode&>(node).FindVariable(context)) return NumberOf(v->currentValue);
        return FastNumber();
    }

    const Type* RightType() const;
    // _Evaluate of "&&", "||", "is" and "as".
    [[gnu::noinline]] Value EvaluateLogical(ExecutionContext& context);
    ComputeFn _compute = nullptr;
    ValueFn _value = nullptr;  // InPlace, picked with _compute
    OperandsFn _operands = nullptr;
    // Of the in-place tree: levels (leaves count 1) and nodes.
    int _inPlaceDepth = 0;
    int _inPlaceNodes = 0;
    // The byte fields last, packed: a larger node moves every node built after
    // it, which measured slower on loops that never run this code.
    Kind _kind;
    OperatorCode _op = OperatorCode::Other;
    bool _leafPair = false;  // an in-place operation over two leaves
};

}  // namespace WexScript
