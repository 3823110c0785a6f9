#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

AssignmentNode::AssignmentNode(int line, NodePtr target, std::string op, NodePtr expr)
    : ASTNode(line), operatorStr(std::move(op)), variable(std::move(target)), expression(std::move(expr)) {
    static constexpr std::string_view kCompound[] = {"+=", "-=", "*=", "/=", "&=", "|="};
    if (operatorStr == "=") _operation = "=";
    for (std::string_view c : kCompound)
        if (operatorStr == c) _operation = c.substr(0, 1);
    _plain = _operation == "=";
    if (!_plain) _op = DecodeOperator(_operation);
    _statement = Statement::Assignment;
}

namespace {
// The number of an expression read or computed in place, with the steps
// its evaluation counts (`nodes`, `levels` deep); kind None when it must
// be evaluated.
[[gnu::always_inline]] inline FastNumber ExpressionNumber(const NodePtr& node, ChildLookup& lookup, ChildIndexer& indexer,
                                                           ExecutionContext& context, int& nodes, int& levels) {
    nodes = 1;
    levels = 1;
    switch (node->LeafKind()) {
        case ASTNode::Leaf::Literal: return NumberOf(static_cast<LitteralNode&>(*node).value);
        case ASTNode::Leaf::Variable:
            if (LocalVariable* v = lookup.Find(node, context)) return NumberOf(v->currentValue);
            break;
        case ASTNode::Leaf::Operation: {
            auto& op = static_cast<BinaryOperatorNode&>(*node);
            nodes = op.InPlaceNodes();
            levels = op.InPlaceDepth();
            return op.Compute(context);
        }
        case ASTNode::Leaf::None:
            if (IndexerAccessNode* read = indexer.Of(node)) return read->NumberInPlace(context, nodes, levels);
            break;
    }
    return FastNumber();
}
}  // namespace

bool AssignmentNode::IndexedInPlace(ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    IndexerAccessNode* target = _targetIndexer.Of(variable);
    if (!target) return false;
    int nodes = 0, levels = 0;
    const FastNumber value = ExpressionNumber(expression, _source, _sourceIndexer, context, nodes, levels);
    // This node and the expression's nodes; the target adds its store's.
    return value && target->StoreInPlace(value, context, outerSteps + 1 + nodes, outerLevels + 1 + levels, outerLevels + 1);
}

bool AssignmentNode::RunInPlace(ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    if (_operation.empty() || !variable || !expression) return false;
    if (variable->LeafKind() != Leaf::Variable) return _plain && IndexedInPlace(context, outerSteps, outerLevels);
    int nodes = 0, levels = 0;
    FastNumber value = ExpressionNumber(expression, _source, _sourceIndexer, context, nodes, levels);
    if (!value) return false;
    LocalVariable* v = _target.Find(variable, context);
    if (!v) return false;
    // This node, the expression's nodes and the store (a leaf step one level down).
    int64_t steps = outerSteps + 2 + nodes;
    if (!_plain) {
        // The target read as a leaf, before the store.
        value = FastCompute(NumberOf(v->currentValue), value, _op);
        ++steps;
    }
    const FastNumber stored = StoredNumber(value, *v);
    if (!stored || !ExecutionGuard::LeafSteps(steps, outerLevels + 1 + levels)) return false;
    PutNumber(v->currentValue, stored);
    return true;
}

bool AssignmentNode::CombineInPlace(const Value& value, ExecutionContext& context, Value& stored) {
    LocalVariable* v = _target.Find(variable, context);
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
