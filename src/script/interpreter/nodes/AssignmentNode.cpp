#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// RunInPlace for a name target and an expression of kind E; Plain for "=",
// else the compound operation reads the target first.
template <bool Plain, ASTNode::Leaf E>
bool RunAs(AssignmentNode& node, ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    // The expression's number and the steps its evaluation counts, `levels` deep.
    int nodes = 1, levels = 1;
    FastNumber value;
    if constexpr (E == ASTNode::Leaf::Literal) {
        value = static_cast<LitteralNode&>(*node.expression).number;
    } else if constexpr (E == ASTNode::Leaf::Variable) {
        LocalVariable* source = NameVariable(node.expression, context);
        if (!source) return false;
        value = NumberOf(source->currentValue);
    } else {
        auto& op = static_cast<BinaryOperatorNode&>(*node.expression);
        nodes = op.InPlaceNodes();
        levels = op.InPlaceDepth();
        value = op.Compute(context);
    }
    if (!value) return false;
    LocalVariable* v = NameVariable(node.variable, context);
    if (!v) return false;
    // This node, the expression's nodes and the store (a leaf step one level down).
    int64_t steps = outerSteps + 2 + nodes;
    if constexpr (!Plain) {
        // The target read as a leaf, before the store.
        value = FastCompute(NumberOf(v->currentValue), value, node.Op());
        ++steps;
    }
    const FastNumber stored = StoredNumber(value, *v);
    if (!stored || !ExecutionGuard::LeafSteps(steps, outerLevels + 1 + levels)) return false;
    PutPlainNumber(v->currentValue, stored);
    return true;
}

template <bool Plain>
AssignmentNode::RunFn PickRun(ASTNode::Leaf expression) {
    switch (expression) {
        case ASTNode::Leaf::Literal: return &RunAs<Plain, ASTNode::Leaf::Literal>;
        case ASTNode::Leaf::Variable: return &RunAs<Plain, ASTNode::Leaf::Variable>;
        case ASTNode::Leaf::Operation: return &RunAs<Plain, ASTNode::Leaf::Operation>;
        case ASTNode::Leaf::None: break;
    }
    return nullptr;
}
}  // namespace

AssignmentNode::AssignmentNode(int line, NodePtr target, std::string op, NodePtr expr)
    : ASTNode(line), operatorStr(std::move(op)), variable(std::move(target)), expression(std::move(expr)) {
    static constexpr std::string_view kCompound[] = {"+=", "-=", "*=", "/=", "&=", "|="};
    if (operatorStr == "=") _operation = "=";
    for (std::string_view c : kCompound)
        if (operatorStr == c) _operation = c.substr(0, 1);
    _plain = _operation == "=";
    if (!_plain) _op = DecodeOperator(_operation);
    _statement = Statement::Assignment;
    // Children are built before their parent, so their kinds are known here.
    if (!_operation.empty() && variable && expression && variable->LeafKind() == Leaf::Variable)
        _run = _plain ? PickRun<true>(expression->LeafKind()) : PickRun<false>(expression->LeafKind());
}

bool AssignmentNode::CombineInPlace(const Value& value, ExecutionContext& context, Value& stored) {
    LocalVariable* v = NameVariable(variable, context);
    if (!v) return false;
    const FastNumber n = StoredNumber(FastCompute(NumberOf(v->currentValue), NumberOf(value), _op), *v);
    // The target's read and its store, leaf steps one level down.
    if (!n || !ExecutionGuard::LeafSteps(2)) return false;
    PutNumber(v->currentValue, n);
    PutNumber(stored, n);
    return true;
}

Value AssignmentNode::_Evaluate(ExecutionContext& context) {
    Value value = ChildValue(Require(expression), context);
    if (_operation.empty()) throw ScriptException("Unhandled operator " + operatorStr);
    if (_plain) return StoreThrough(Require(variable), value, context);
    // One named result for every path, made in the caller's place (see AssignPlain).
    Value stored;
    if (Require(variable).LeafKind() == Leaf::Variable && CombineInPlace(value, context, stored)) return stored;
    Value current = ChildValue(*variable, context);
    stored = StoreThrough(*variable, TypeConversions::Operation(current, value, _op, _operation), context);
    return stored;
}

}  // namespace WexScript
