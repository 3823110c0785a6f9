#include "script/interpreter/nodes/BinaryOperatorNode.h"

#include <algorithm>

#include "script/interpreter/bridge/MethodCallNode.h"
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/Truth.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// The highest conversion score at which "is" holds: same type, a base or
// interface, a null for a class, or numbers up to five rank steps apart.
constexpr int32_t kIsScoreBound = 5;

// An operand of kind K's number; kind None when it must be evaluated.
// K None stands for a call of a number function (MethodCallNode::Compute).
template <ASTNode::Leaf K>
[[gnu::always_inline]] inline FastNumber OperandAs(ASTNode& node, ExecutionContext& context) {
    if constexpr (K == ASTNode::Leaf::Literal) {
        return static_cast<LitteralNode&>(node).number;
    } else if constexpr (K == ASTNode::Leaf::Variable) {
        if (LocalVariable* v = static_cast<IdentifierNode&>(node).FindOperand(context)) return NumberOf(v->currentValue);
        return FastNumber();
    } else if constexpr (K == ASTNode::Leaf::Operation) {
        return static_cast<BinaryOperatorNode&>(node).Compute(context);
    } else {
        return static_cast<MethodCallNode&>(node).Compute(context);
    }
}

// The operator is a constant here, so FastCompute keeps only its case.
// Reads in place change nothing, so a right operation goes first when the
// left operand is a leaf: less is kept across its call.
template <OperatorCode Op, ASTNode::Leaf A, ASTNode::Leaf B>
[[gnu::always_inline]] inline FastNumber ComputeAs(BinaryOperatorNode& node, ExecutionContext& context) {
    if constexpr (B == ASTNode::Leaf::Operation && A != ASTNode::Leaf::Operation) {
        const FastNumber b = OperandAs<B>(*node.expressionB, context);
        if (!b) return b;
        const FastNumber a = OperandAs<A>(*node.expressionA, context);
        if (!a) return a;
        return FastCompute(a, b, Op);
    } else {
        const FastNumber a = OperandAs<A>(*node.expressionA, context);
        if (!a) return a;
        const FastNumber b = OperandAs<B>(*node.expressionB, context);
        if (!b) return b;
        return FastCompute(a, b, Op);
    }
}

// The rarer operators, decoded on each computation.
template <ASTNode::Leaf A, ASTNode::Leaf B>
[[gnu::always_inline]] inline FastNumber ComputeAny(BinaryOperatorNode& node, ExecutionContext& context) {
    const FastNumber a = OperandAs<A>(*node.expressionA, context);
    if (!a) return a;
    const FastNumber b = OperandAs<B>(*node.expressionB, context);
    if (!b) return b;
    return FastCompute(a, b, node.Op());
}

template <OperatorCode Op, ASTNode::Leaf A, ASTNode::Leaf B>
[[gnu::always_inline]] inline FastNumber ComputeOf(BinaryOperatorNode& node, ExecutionContext& context) {
    if constexpr (Op == OperatorCode::Other) return ComputeAny<A, B>(node, context);
    else return ComputeAs<Op, A, B>(node, context);
}

template <OperatorCode Op, ASTNode::Leaf A, ASTNode::Leaf B>
__attribute__((aligned(64))) FastNumber Computed(BinaryOperatorNode& node, ExecutionContext& context) {
    return ComputeOf<Op, A, B>(node, context);
}

// InPlace in one native frame with the computation.
template <OperatorCode Op, ASTNode::Leaf A, ASTNode::Leaf B>
__attribute__((aligned(64))) Value ValueAs(BinaryOperatorNode& node, ExecutionContext& context) {
    const FastNumber n = ComputeOf<Op, A, B>(node, context);
    // Each node of the tree one step; the leaves sit InPlaceDepth() levels down.
    // Both results are made in the caller's place.
    if (n && ExecutionGuard::LeafSteps(node.InPlaceNodes(), node.InPlaceDepth())) return ValueOf(n);
    return EvaluateNode(node, context);
}

// An operand's value as ChildValue gives it; a node that reads nothing in
// place (a call) is evaluated without the switch on its kind.
template <bool Evaluated>
[[gnu::always_inline]] inline Value OperandValue(const NodePtr& node, ExecutionContext& context) {
    if constexpr (Evaluated) return EvaluateNode(Require(node), context);
    else return ChildValue(Require(node), context);
}

// The operation of the two operand values, its common case for the
// operator decoded here.
template <OperatorCode Op, bool EvaluatedA, bool EvaluatedB>
Value OperandsAs(BinaryOperatorNode& node, ExecutionContext& context) {
    Value a = OperandValue<EvaluatedA>(node.expressionA, context);
    Value b = OperandValue<EvaluatedB>(node.expressionB, context);
    if constexpr (Op != OperatorCode::Other) {
        const FastNumber r = FastCompute(NumberOf(a), NumberOf(b), Op);
        if (r) return ValueOf(r);
    }
    return TypeConversions::Operation(a, b, node.Op(), node.operatorStr);
}

template <OperatorCode Op>
BinaryOperatorNode::OperandsFn PickOperands(bool evaluatedA, bool evaluatedB) {
    if (evaluatedA) return evaluatedB ? &OperandsAs<Op, true, true> : &OperandsAs<Op, true, false>;
    return evaluatedB ? &OperandsAs<Op, false, true> : &OperandsAs<Op, false, false>;
}

// `pick.template operator()<Op>()` for the operators with functions of their
// own; Other stands for every other operator.
template <class Pick>
auto ForOperator(OperatorCode op, Pick&& pick) {
    switch (op) {
        case OperatorCode::Add: return pick.template operator()<OperatorCode::Add>();
        case OperatorCode::Sub: return pick.template operator()<OperatorCode::Sub>();
        case OperatorCode::Mul: return pick.template operator()<OperatorCode::Mul>();
        case OperatorCode::Lt: return pick.template operator()<OperatorCode::Lt>();
        case OperatorCode::Gt: return pick.template operator()<OperatorCode::Gt>();
        case OperatorCode::Le: return pick.template operator()<OperatorCode::Le>();
        case OperatorCode::Ge: return pick.template operator()<OperatorCode::Ge>();
        case OperatorCode::Eq: return pick.template operator()<OperatorCode::Eq>();
        case OperatorCode::Ne: return pick.template operator()<OperatorCode::Ne>();
        default: return pick.template operator()<OperatorCode::Other>();
    }
}

BinaryOperatorNode::OperandsFn PickOperands(OperatorCode op, const NodePtr& a, const NodePtr& b) {
    const bool evaluatedA = a && a->LeafKind() == ASTNode::Leaf::None;
    const bool evaluatedB = b && b->LeafKind() == ASTNode::Leaf::None;
    return ForOperator(op, [&]<OperatorCode Op>() { return PickOperands<Op>(evaluatedA, evaluatedB); });
}

using ComputeFn = BinaryOperatorNode::ComputeFn;
using ValueFn = BinaryOperatorNode::ValueFn;
using Leaf = ASTNode::Leaf;

struct Picked {
    ComputeFn compute;
    ValueFn value;
};

template <OperatorCode Op, Leaf A, Leaf B>
constexpr Picked kCompute = {&Computed<Op, A, B>, &ValueAs<Op, A, B>};

template <OperatorCode Op, Leaf A>
Picked PickRight(Leaf b) {
    switch (b) {
        case Leaf::Literal: return kCompute<Op, A, Leaf::Literal>;
        case Leaf::Variable: return kCompute<Op, A, Leaf::Variable>;
        case Leaf::Operation: return kCompute<Op, A, Leaf::Operation>;
        case Leaf::None: return kCompute<Op, A, Leaf::None>;
    }
    return {};
}

template <OperatorCode Op>
Picked PickLeft(Leaf a, Leaf b) {
    switch (a) {
        case Leaf::Literal: return PickRight<Op, Leaf::Literal>(b);
        case Leaf::Variable: return PickRight<Op, Leaf::Variable>(b);
        case Leaf::Operation: return PickRight<Op, Leaf::Operation>(b);
        case Leaf::None: return PickRight<Op, Leaf::None>(b);
    }
    return {};
}

Picked PickCompute(OperatorCode op, Leaf a, Leaf b) {
    return ForOperator(op, [&]<OperatorCode Op>() { return PickLeft<Op>(a, b); });
}
}  // namespace

BinaryOperatorNode::BinaryOperatorNode(int line, NodePtr a, std::string op, NodePtr b)
    : ASTNode(line), operatorStr(std::move(op)), expressionA(std::move(a)), expressionB(std::move(b)) {
    if (operatorStr == "&&") _kind = Kind::And;
    else if (operatorStr == "||") _kind = Kind::Or;
    else if (operatorStr == "is") _kind = Kind::Is;
    else if (operatorStr == "as") _kind = Kind::As;
    else _kind = Kind::Other;
    _op = DecodeOperator(operatorStr);
    if (_kind == Kind::Other) _operands = PickOperands(_op, expressionA, expressionB);
    // Children are built before their parent, so their kinds are known here.
    // A call of a number function may compute in place too (MethodCallNode::Compute).
    auto shape = [](const NodePtr& n, int& depth, int& nodes, bool& call) {
        if (!n) return false;
        switch (n->LeafKind()) {
            case Leaf::Literal:
            case Leaf::Variable: depth = 1; nodes = 1; return true;
            case Leaf::Operation: {
                auto& op = static_cast<const BinaryOperatorNode&>(*n);
                depth = op._inPlaceDepth;
                nodes = op._inPlaceNodes;
                return true;
            }
            case Leaf::None: {
                auto* c = dynamic_cast<MethodCallNode*>(n.get());
                call = c != nullptr;
                return c && c->InPlaceShape(depth, nodes);
            }
        }
        return false;
    };
    int depthA = 0, nodesA = 0, depthB = 0, nodesB = 0;
    bool callA = false, callB = false;
    if (_kind == Kind::Other && _op != OperatorCode::Other && shape(expressionA, depthA, nodesA, callA) &&
        shape(expressionB, depthB, nodesB, callB)) {
        _leaf = Leaf::Operation;
        _inPlaceDepth = 1 + std::max(depthA, depthB);
        _inPlaceNodes = 1 + nodesA + nodesB;
        _leafPair = _inPlaceNodes == 3 && !callA && !callB;
        const Picked picked = PickCompute(_op, expressionA->LeafKind(), expressionB->LeafKind());
        _compute = picked.compute;
        _value = picked.value;
    }
}

const Type* BinaryOperatorNode::RightType() const {
    auto* t = dynamic_cast<const TypeNode*>(expressionB.get());
    if (!t) throw ScriptException("The right operand of " + operatorStr + " must be a type");
    return t->baseType;
}

Value BinaryOperatorNode::_Evaluate(ExecutionContext& context) {
    // Arithmetic and comparisons go straight to their picked function.
    if (_kind == Kind::Other) return _operands(*this, context);
    return EvaluateLogical(context);
}

Value BinaryOperatorNode::EvaluateLogical(ExecutionContext& context) {
    switch (_kind) {
        case Kind::And:
            if (!Truth(Require(expressionA).Evaluate(context))) return Value::Boolean(false);
            return Value::Boolean(Truth(Require(expressionB).Evaluate(context)));
        case Kind::Or:
            if (Truth(Require(expressionA).Evaluate(context))) return Value::Boolean(true);
            return Value::Boolean(Truth(Require(expressionB).Evaluate(context)));
        case Kind::Is: {
            Value a = Require(expressionA).Evaluate(context);
            const Type* t = RightType();
            return Value::Boolean(TypeConversions::ConversionScore(a.GetType(), t) <= kIsScoreBound);
        }
        case Kind::As: {
            Value a = Require(expressionA).Evaluate(context);
            const Type* t = RightType();
            if (TypeConversions::ConversionScore(a.GetType(), t) > kIsScoreBound) return Value();
            return TypeConversions::ConvertType(a, t);
        }
        case Kind::Other: break;
    }
    return _operands(*this, context);
}

}  // namespace WexScript
