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
}  // namespace

BinaryOperatorNode::BinaryOperatorNode(int line, NodePtr a, std::string op, NodePtr b)
    : ASTNode(line), operatorStr(std::move(op)), expressionA(std::move(a)), expressionB(std::move(b)) {
    if (operatorStr == "&&") _kind = Kind::And;
    else if (operatorStr == "||") _kind = Kind::Or;
    else if (operatorStr == "is") _kind = Kind::Is;
    else if (operatorStr == "as") _kind = Kind::As;
    else _kind = Kind::Other;
    _op = DecodeOperator(operatorStr);
    // Children are built before their parent, so their kinds are known here.
    // A call of a number function may compute in place too (MethodCallNode::Compute).
    auto shape = [](const NodePtr& n, int& depth, int& nodes, MethodCallNode*& call) {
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
            case Leaf::None:
                call = dynamic_cast<MethodCallNode*>(n.get());
                return call && call->InPlaceShape(depth, nodes);
        }
        return false;
    };
    int depthA = 0, nodesA = 0, depthB = 0, nodesB = 0;
    MethodCallNode *callA = nullptr, *callB = nullptr;
    if (_kind == Kind::Other && _op != OperatorCode::Other && shape(expressionA, depthA, nodesA, callA) &&
        shape(expressionB, depthB, nodesB, callB)) {
        _leaf = Leaf::Operation;
        _inPlaceDepth = 1 + std::max(depthA, depthB);
        _inPlaceNodes = 1 + nodesA + nodesB;
        _leafPair = _inPlaceNodes == 3 && !callA && !callB;
        _callA = callA;
        _callB = callB;
    }
}

namespace {
// A leaf's or an in-place operation's number; kind None when it must be evaluated.
[[gnu::always_inline]] inline FastNumber Operand(ASTNode& node, ExecutionContext& context) {
    switch (node.LeafKind()) {
        case ASTNode::Leaf::Literal: return NumberOf(static_cast<LitteralNode&>(node).value);
        case ASTNode::Leaf::Variable:
            if (LocalVariable* v = static_cast<IdentifierNode&>(node).FindVariable(context)) return NumberOf(v->currentValue);
            break;
        case ASTNode::Leaf::Operation: return static_cast<BinaryOperatorNode&>(node).Compute(context);
        case ASTNode::Leaf::None: break;
    }
    return FastNumber();
}
}  // namespace

FastNumber BinaryOperatorNode::ComputeTree(ExecutionContext& context) {
    // A call operand reads as none; it is computed only then, so trees without one pay nothing.
    FastNumber a = Operand(*expressionA, context);
    if (!a && (!_callA || !(a = _callA->Compute(context)))) return a;
    FastNumber b = Operand(*expressionB, context);
    if (!b && (!_callB || !(b = _callB->Compute(context)))) return b;
    return FastCompute(a, b, _op);
}

Value BinaryOperatorNode::InPlace(ExecutionContext& context) {
    const FastNumber n = Compute(context);
    // Each node of the tree one step; the leaves sit _inPlaceDepth levels down.
    // Both results are made in the caller's place.
    if (n && ExecutionGuard::LeafSteps(_inPlaceNodes, _inPlaceDepth)) return ValueOf(n);
    return EvaluateNode(*this, context);
}

const Type* BinaryOperatorNode::RightType() const {
    auto* t = dynamic_cast<const TypeNode*>(expressionB.get());
    if (!t) throw ScriptException("The right operand of " + operatorStr + " must be a type");
    return t->baseType;
}

Value BinaryOperatorNode::_Evaluate(ExecutionContext& context) {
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
    Value a = ChildValue(Require(expressionA), context);
    Value b = ChildValue(Require(expressionB), context);
    return TypeConversions::Operation(a, b, _op, operatorStr);
}

}  // namespace WexScript
