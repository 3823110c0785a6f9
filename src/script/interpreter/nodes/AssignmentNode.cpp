#include "script/interpreter/nodes/AssignmentNode.h"

#include <optional>

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// What an in-place assignment reads its number from: a leaf, an in-place
// operation, or a list or dictionary read through its indexer.
enum class Source { Literal, Variable, Operation, Indexer };

// The expression's number and the steps its evaluation counts (`nodes`,
// `levels` deep); kind None when it must be evaluated.
template <Source S>
[[gnu::always_inline]] inline FastNumber SourceNumber(AssignmentNode& node, ExecutionContext& context, int& nodes, int& levels) {
    nodes = 1;
    levels = 1;
    if constexpr (S == Source::Literal) {
        return static_cast<LitteralNode&>(*node.expression).number;
    } else if constexpr (S == Source::Variable) {
        LocalVariable* source = NameVariable(node.expression, context);
        return source ? NumberOf(source->currentValue) : FastNumber();
    } else if constexpr (S == Source::Operation) {
        auto& op = static_cast<BinaryOperatorNode&>(*node.expression);
        nodes = op.InPlaceNodes();
        levels = op.InPlaceDepth();
        return op.Compute(context);
    } else {
        return static_cast<IndexerAccessNode&>(*node.expression).NumberInPlace(context, nodes, levels);
    }
}

// RunInPlace for a name target and an expression read from S; Plain for
// "=", else the compound operation reads the target first.
template <bool Plain, Source S>
bool RunAs(AssignmentNode& node, ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    int nodes = 1, levels = 1;
    FastNumber value = SourceNumber<S>(node, context, nodes, levels);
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

// RunInPlace for «container[index] = number» (IndexerAccessNode::StoreInPlace).
template <Source S>
bool RunIndexedAs(AssignmentNode& node, ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    int nodes = 1, levels = 1;
    const FastNumber value = SourceNumber<S>(node, context, nodes, levels);
    // This node and the expression's nodes; the target adds its store's.
    return value && static_cast<IndexerAccessNode&>(*node.variable)
                        .StoreInPlace(value, context, outerSteps + 1 + nodes, outerLevels + 1 + levels, outerLevels + 1);
}

std::optional<Source> SourceOf(const ASTNode& expression) {
    switch (expression.LeafKind()) {
        case ASTNode::Leaf::Literal: return Source::Literal;
        case ASTNode::Leaf::Variable: return Source::Variable;
        case ASTNode::Leaf::Operation: return Source::Operation;
        case ASTNode::Leaf::None: break;
    }
    if (dynamic_cast<const IndexerAccessNode*>(&expression)) return Source::Indexer;
    return std::nullopt;
}

// Into a container (Indexed, always "=") or into a name (Plain for "=").
template <bool Indexed, bool Plain, Source S>
constexpr AssignmentNode::RunFn kRun = Indexed ? &RunIndexedAs<S> : &RunAs<Plain, S>;

template <bool Indexed, bool Plain>
AssignmentNode::RunFn PickRun(std::optional<Source> source) {
    if (!source) return nullptr;
    switch (*source) {
        case Source::Literal: return kRun<Indexed, Plain, Source::Literal>;
        case Source::Variable: return kRun<Indexed, Plain, Source::Variable>;
        case Source::Operation: return kRun<Indexed, Plain, Source::Operation>;
        case Source::Indexer: return kRun<Indexed, Plain, Source::Indexer>;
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
    if (_operation.empty() || !variable || !expression) return;
    if (variable->LeafKind() == Leaf::Variable)
        _run = _plain ? PickRun<false, true>(SourceOf(*expression)) : PickRun<false, false>(SourceOf(*expression));
    else if (_plain && dynamic_cast<IndexerAccessNode*>(variable.get()))
        _run = PickRun<true, true>(SourceOf(*expression));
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
