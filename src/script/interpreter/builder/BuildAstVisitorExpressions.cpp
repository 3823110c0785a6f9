// The builder's expressions.
#include "script/interpreter/bridge/IndexerAccessNode.h"
#include "script/interpreter/bridge/MemberAccessNode.h"
#include "script/interpreter/bridge/MethodCallNode.h"
#include "script/interpreter/bridge/ObjectCreationNode.h"
#include "script/interpreter/builder/BuildAstVisitor.h"
#include "script/interpreter/builder/CharLiteral.h"
#include "script/interpreter/builder/TreeDepth.h"
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/CastOperatorNode.h"
#include "script/interpreter/nodes/ConditionalExpression.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/NullCoalescingNode.h"
#include "script/interpreter/nodes/PostOperatorNode.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/nodes/UnaryOperatorNode.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using antlr4::ParserRuleContext;
using antlr4::tree::ParseTree;
using antlr4::tree::TerminalNode;

// unary_expression assignment_operator expression
antlrcpp::Any BuildAstVisitor::visitAssignment(CSharpParser::AssignmentContext* ctx) {
    NodePtr target = Child(ctx, 0);
    std::string op = TextAt(ctx, 1);
    NodePtr value = Child(ctx, 2);
    return Result(std::make_shared<AssignmentNode>(LineOf(ctx), target, op, value));
}

// null_coalescing_expression ('?' expression ':' expression)?
antlrcpp::Any BuildAstVisitor::visitConditional_expression(CSharpParser::Conditional_expressionContext* ctx) {
    if (ctx->children.size() == 1) return Result(Child(ctx, 0));
    NodePtr c = Child(ctx, 0), t = Child(ctx, 2), f = Child(ctx, 4);
    return Result(std::make_shared<ConditionalExpression>(LineOf(ctx), c, t, f));
}

// conditional_or_expression ('??' null_coalescing_expression)?
antlrcpp::Any BuildAstVisitor::visitNull_coalescing_expression(CSharpParser::Null_coalescing_expressionContext* ctx) {
    if (ctx->children.size() == 1) return Result(Child(ctx, 0));
    NodePtr a = Child(ctx, 0), b = Child(ctx, 2);
    return Result(std::make_shared<NullCoalescingNode>(LineOf(ctx), a, b));
}

// operand (operator operand)*, grouped from the left.
antlrcpp::Any BuildAstVisitor::VisitBinaryOperation(ParserRuleContext* ctx) {
    if (ctx->children.size() == 1) return Result(Child(ctx, 0));
    int line = LineOf(ctx);
    NodePtr current = Child(ctx, 0);
    for (size_t i = 1; i + 1 < ctx->children.size(); i += 2) {
        std::string op = TextOf(ctx->children[i]);
        NodePtr operand = Child(ctx, i + 1);
        current = std::make_shared<BinaryOperatorNode>(line, current, std::move(op), std::move(operand));
        TreeDepth::Finish(current.get());
    }
    return Result(current);
}

antlrcpp::Any BuildAstVisitor::visitConditional_or_expression(CSharpParser::Conditional_or_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitConditional_and_expression(CSharpParser::Conditional_and_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitInclusive_or_expression(CSharpParser::Inclusive_or_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitExclusive_or_expression(CSharpParser::Exclusive_or_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitAnd_expression(CSharpParser::And_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitEquality_expression(CSharpParser::Equality_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitRelational_expression(CSharpParser::Relational_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitShift_expression(CSharpParser::Shift_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitAdditive_expression(CSharpParser::Additive_expressionContext* ctx) { return VisitBinaryOperation(ctx); }
antlrcpp::Any BuildAstVisitor::visitMultiplicative_expression(CSharpParser::Multiplicative_expressionContext* ctx) { return VisitBinaryOperation(ctx); }

// unary_expression : primary_expression | '(' type_ ')' unary_expression | op unary_expression
antlrcpp::Any BuildAstVisitor::visitUnary_expression(CSharpParser::Unary_expressionContext* ctx) {
    if (ctx->children.size() == 1) return Result(Child(ctx, 0));
    int line = LineOf(ctx);
    if (TextAt(ctx, 0) == "(") {
        const Type* type = RequireType(Child(ctx, 1), "a cast");
        return Result(std::make_shared<CastOperatorNode>(line, type, Child(ctx, 3)));
    }
    return Result(std::make_shared<UnaryOperatorNode>(line, TextAt(ctx, 0), Child(ctx, 1)));
}

// primary_expression : primary_expression_start bracket_expression*
//     ((member_access | method_invocation | '++' | '--') bracket_expression*)*
antlrcpp::Any BuildAstVisitor::visitPrimary_expression(CSharpParser::Primary_expressionContext* ctx) {
    if (ctx->children.size() == 1) return Result(Child(ctx, 0));
    int line = LineOf(ctx);
    NodePtr current = Child(ctx, 0);
    for (size_t i = 1; i < ctx->children.size(); ++i) {
        ParseTree* part = ctx->children[i];
        if (dynamic_cast<TerminalNode*>(part)) {
            std::string op = TextOf(part);
            if (op == "++" || op == "--") current = std::make_shared<PostOperatorNode>(line, current, op);
        } else if (auto* access = dynamic_cast<CSharpParser::Member_accessContext*>(part)) {
            auto node = std::make_shared<MemberAccessNode>(line, current, TextAt(access, 1));
            if (access->children.size() == 3) {
                node->hasGenericParametters = true;
                for (const NodePtr& t : Entries(V(access->children[2])))
                    node->genericParametters.push_back(RequireType(t, "a type argument"));
            }
            current = node;
        } else if (auto* call = dynamic_cast<CSharpParser::Method_invocationContext*>(part)) {
            auto node = std::make_shared<MethodCallNode>(line, current);
            if (call->children.size() > 2)
                for (NodePtr& arg : Entries(V(call->children[1]))) node->parametters.push_back(std::move(arg));
            current = node;
        } else if (auto* bracket = dynamic_cast<CSharpParser::Bracket_expressionContext*>(part)) {
            // '?'? '[' expression (',' expression)* ']'; «a?[i]» yields null for a null «a».
            auto node = std::make_shared<IndexerAccessNode>(line, current);
            size_t first = 1;
            if (TextAt(bracket, 0) == "?") {
                node->nullConditional = true;
                first = 2;
            }
            for (size_t k = first; k + 1 < bracket->children.size(); k += 2) node->indicesExpression.push_back(V(bracket->children[k]));
            current = node;
        }
        TreeDepth::Finish(current.get());
    }
    return Result(current);
}

// '(' expression ')'
antlrcpp::Any BuildAstVisitor::visitParenthesisExpressions(CSharpParser::ParenthesisExpressionsContext* ctx) {
    return Result(Child(ctx, 1));
}

// 'new' type_ (object_creation_expression | object_or_collection_initializer
//     | '[' expression_list ']' rank_specifier* array_initializer? | rank_specifier+ array_initializer)
antlrcpp::Any BuildAstVisitor::visitObjectCreationExpression(CSharpParser::ObjectCreationExpressionContext* ctx) {
    auto node = std::make_shared<ObjectCreationNode>(LineOf(ctx), RequireType(Child(ctx, 1), "an object creation"));
    if (!node->objectType) throw ScriptException("Unresolved type of object creation " + TextAt(ctx, 1));
    auto& c = ctx->children;
    auto initializer = [&](ParseTree* t) { node->arrayInitializer = std::make_unique<std::vector<NodePtr>>(Entries(V(t))); };
    for (size_t i = 2; i < c.size(); ++i) {
        ParseTree* part = c[i];
        if (auto* rank = dynamic_cast<CSharpParser::Rank_specifierContext*>(part)) {
            node->objectType = TypeConversions::MakeArrayType(node->objectType, static_cast<int>(rank->children.size()) - 1);
        } else if (auto* args = dynamic_cast<CSharpParser::Object_creation_expressionContext*>(part)) {
            auto& a = args->children;
            for (size_t k = 0; k < a.size(); ++k) {
                if (TextOf(a[k]) == "(" && dynamic_cast<TerminalNode*>(a[k])) {
                    if (k + 1 < a.size() && TextOf(a[k + 1]) != ")") {
                        node->parametters = std::make_unique<std::vector<NodePtr>>(Entries(V(a[k + 1])));
                        ++k;
                    }
                } else if (TextOf(a[k]) == ")" && dynamic_cast<TerminalNode*>(a[k])) {
                } else if (dynamic_cast<CSharpParser::Object_or_collection_initializerContext*>(a[k])) {
                    initializer(a[k]);
                } else {
                    throw ScriptException("Unhandled object creation");
                }
            }
        } else if (dynamic_cast<TerminalNode*>(part) && TextOf(part) == "[") {
            auto sizes = std::make_unique<std::vector<NodePtr>>();
            for (++i; i < c.size() && !(dynamic_cast<TerminalNode*>(c[i]) && TextOf(c[i]) == "]"); ++i) {
                if (dynamic_cast<TerminalNode*>(c[i]) && TextOf(c[i]) == ",") continue;
                for (NodePtr& n : Entries(V(c[i]))) sizes->push_back(std::move(n));
            }
            node->objectType = TypeConversions::MakeArrayType(node->objectType, static_cast<int>(sizes->size()));
            node->arrayDimentions = std::move(sizes);
        } else if (dynamic_cast<CSharpParser::Object_or_collection_initializerContext*>(part) ||
                   dynamic_cast<CSharpParser::Array_initializerContext*>(part)) {
            initializer(part);
        } else {
            throw ScriptException("Unhandled object creation");
        }
        if (!node->objectType) throw ScriptException("Unresolved array type " + TextOf(ctx));
    }
    return Result(node);
}

// 'typeof' '(' (unbound_type_name | type_ | 'void') ')'
antlrcpp::Any BuildAstVisitor::visitTypeofExpression(CSharpParser::TypeofExpressionContext* ctx) {
    return Result(Child(ctx, 2));
}

// literal : boolean_literal | string_literal | INTEGER_LITERAL | ... | 'null'
antlrcpp::Any BuildAstVisitor::visitLiteral(CSharpParser::LiteralContext* ctx) {
    std::string text = TextOf(ctx);
    Value value;
    if (!CharLiteral::TryParse(text, value)) value = TypeConversions::ParseLitteral(text);
    return Result(std::make_shared<LitteralNode>(LineOf(ctx), std::move(value)));
}

antlrcpp::Any BuildAstVisitor::visitIdentifier(CSharpParser::IdentifierContext* ctx) {
    return Result(std::make_shared<IdentifierNode>(LineOf(ctx), TextOf(ctx)));
}

// argument (',' argument)*
antlrcpp::Any BuildAstVisitor::visitArgument_list(CSharpParser::Argument_listContext* ctx) {
    auto list = std::make_shared<ExpressionsListNode>(LineOf(ctx));
    list->expressions = EverySecond(ctx, 0, false);
    return Result(list);
}

// expression (',' expression)*
antlrcpp::Any BuildAstVisitor::visitExpression_list(CSharpParser::Expression_listContext* ctx) {
    auto list = std::make_shared<ExpressionsListNode>(LineOf(ctx));
    list->expressions = EverySecond(ctx, 0, false);
    return Result(list);
}

// '{' element_initializer (',' element_initializer)* ','? '}'
antlrcpp::Any BuildAstVisitor::visitCollection_initializer(CSharpParser::Collection_initializerContext* ctx) {
    auto list = std::make_shared<ExpressionsListNode>(LineOf(ctx));
    list->expressions = EverySecond(ctx, 1, true);
    return Result(list);
}

// element_initializer : non_assignment_expression | '{' expression_list '}'
antlrcpp::Any BuildAstVisitor::visitElement_initializer(CSharpParser::Element_initializerContext* ctx) {
    return Result(ctx->children.size() == 1 ? Child(ctx, 0) : Child(ctx, 1));
}

// '{' (variable_initializer (',' variable_initializer)* ','?)? '}'
antlrcpp::Any BuildAstVisitor::visitArray_initializer(CSharpParser::Array_initializerContext* ctx) {
    auto list = std::make_shared<ExpressionsListNode>(LineOf(ctx));
    list->expressions = EverySecond(ctx, 1, true);
    return Result(list);
}

// ASYNC? anonymous_function_signature right_arrow anonymous_function_body
antlrcpp::Any BuildAstVisitor::visitLambda_expression(CSharpParser::Lambda_expressionContext* ctx) {
    auto function = std::make_shared<FunctionNode>(LineOf(ctx));
    ParseTree* signature = nullptr;
    for (ParseTree* part : ctx->children)
        if (dynamic_cast<CSharpParser::Anonymous_function_signatureContext*>(part)) signature = part;
    if (signature) {
        std::vector<CSharpParser::Explicit_anonymous_function_parameterContext*> params;
        FindChildren(signature, params);
        function->parametters = Parameters(std::vector<ParserRuleContext*>(params.begin(), params.end()));
    }
    auto* body = ctx->children.empty() ? nullptr : dynamic_cast<ParserRuleContext*>(ctx->children.back());
    function->statements = V(body);
    function->expressionBody = body && !body->children.empty() && !dynamic_cast<CSharpParser::BlockContext*>(body->children[0]);
    return Result(function);
}

}  // namespace WexScript
