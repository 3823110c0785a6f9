#include "script/interpreter/nodes/BinaryOperatorNode.h"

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
