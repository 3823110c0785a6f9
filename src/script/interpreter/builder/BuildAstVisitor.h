#pragma once
// Turns a parse tree into the syntax tree the evaluator runs, in one
// depth-first pass. Type names are resolved and literals parsed here, and
// "using" directives take effect here, so evaluation never reads parse-tree
// text. Rules without a case of their own keep the base visitor's default:
// every child is visited and the last child's node is the result.
//
// The parse tree (and its parser and token stream) must outlive the visit;
// the syntax tree keeps nothing of it. Every failure raises and ends the
// build; no partial tree remains. The tree's depth is bounded
// (ScriptLimits::kMaxTreeDepth).
#include <string>
#include <vector>

#include "CSharpParserBaseVisitor.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class StatementsListNode;

class BuildAstVisitor : public CSharpParserBaseVisitor {
public:
    BuildAstVisitor() = default;

    // The syntax tree of `tree`, or null when it yields no node.
    NodePtr Build(antlr4::tree::ParseTree* tree);

    // What Build gives for a statement_list, built one statement at a time
    // (ScriptParse::ParseEach): each top-level statement in order with its
    // list (only its start is read), then the list's node.
    void AddStatement(antlr4::ParserRuleContext* list, antlr4::tree::ParseTree* statement);
    NodePtr FinishStatements();

    // Parse-tree nodes of class T below `context`, depth first in tree order;
    // a match is not searched further.
    template <class T>
    static std::vector<T*>& FindChildren(antlr4::tree::ParseTree* context, std::vector<T*>& list) {
        for (antlr4::tree::ParseTree* child : context->children) {
            if (T* t = dynamic_cast<T*>(child)) list.push_back(t);
            else FindChildren(child, list);
        }
        return list;
    }

    // The type named by a dotted name and optional type-argument nodes
    // (which must be TypeNodes), or null when the name does not resolve.
    const Type* ResolveType(const std::string& fullTypePath, const std::vector<NodePtr>& typeParams);

    antlrcpp::Any visitChildren(antlr4::tree::ParseTree* node) override;

    // Types.
    antlrcpp::Any visitNamespace_or_type_name(CSharpParser::Namespace_or_type_nameContext* ctx) override;
    antlrcpp::Any visitType_(CSharpParser::Type_Context* ctx) override;
    antlrcpp::Any visitSimple_type(CSharpParser::Simple_typeContext* ctx) override;
    antlrcpp::Any visitClass_type(CSharpParser::Class_typeContext* ctx) override;
    antlrcpp::Any visitType_argument_list(CSharpParser::Type_argument_listContext* ctx) override;
    antlrcpp::Any visitPredefined_type(CSharpParser::Predefined_typeContext* ctx) override;
    antlrcpp::Any visitIsType(CSharpParser::IsTypeContext* ctx) override;

    // Statements and declarations.
    antlrcpp::Any visitStatement_list(CSharpParser::Statement_listContext* ctx) override;
    antlrcpp::Any visitDeclarationStatement(CSharpParser::DeclarationStatementContext* ctx) override;
    antlrcpp::Any visitFunctionDeclarationStatement(CSharpParser::FunctionDeclarationStatementContext* ctx) override;
    antlrcpp::Any visitUsingClassDirective(CSharpParser::UsingClassDirectiveContext* ctx) override;
    antlrcpp::Any visitBlock(CSharpParser::BlockContext* ctx) override;
    antlrcpp::Any visitExpressionStatement(CSharpParser::ExpressionStatementContext* ctx) override;
    antlrcpp::Any visitIfStatement(CSharpParser::IfStatementContext* ctx) override;
    antlrcpp::Any visitSwitchStatement(CSharpParser::SwitchStatementContext* ctx) override;
    antlrcpp::Any visitWhileStatement(CSharpParser::WhileStatementContext* ctx) override;
    antlrcpp::Any visitDoStatement(CSharpParser::DoStatementContext* ctx) override;
    antlrcpp::Any visitForStatement(CSharpParser::ForStatementContext* ctx) override;
    antlrcpp::Any visitForeachStatement(CSharpParser::ForeachStatementContext* ctx) override;
    antlrcpp::Any visitBreakStatement(CSharpParser::BreakStatementContext* ctx) override;
    antlrcpp::Any visitContinueStatement(CSharpParser::ContinueStatementContext* ctx) override;
    antlrcpp::Any visitReturnStatement(CSharpParser::ReturnStatementContext* ctx) override;
    antlrcpp::Any visitLocal_variable_declaration(CSharpParser::Local_variable_declarationContext* ctx) override;
    antlrcpp::Any visitFor_initializer(CSharpParser::For_initializerContext* ctx) override;
    antlrcpp::Any visitFor_iterator(CSharpParser::For_iteratorContext* ctx) override;

    // Expressions.
    antlrcpp::Any visitAssignment(CSharpParser::AssignmentContext* ctx) override;
    antlrcpp::Any visitConditional_expression(CSharpParser::Conditional_expressionContext* ctx) override;
    antlrcpp::Any visitNull_coalescing_expression(CSharpParser::Null_coalescing_expressionContext* ctx) override;
    antlrcpp::Any visitConditional_or_expression(CSharpParser::Conditional_or_expressionContext* ctx) override;
    antlrcpp::Any visitConditional_and_expression(CSharpParser::Conditional_and_expressionContext* ctx) override;
    antlrcpp::Any visitInclusive_or_expression(CSharpParser::Inclusive_or_expressionContext* ctx) override;
    antlrcpp::Any visitExclusive_or_expression(CSharpParser::Exclusive_or_expressionContext* ctx) override;
    antlrcpp::Any visitAnd_expression(CSharpParser::And_expressionContext* ctx) override;
    antlrcpp::Any visitEquality_expression(CSharpParser::Equality_expressionContext* ctx) override;
    antlrcpp::Any visitRelational_expression(CSharpParser::Relational_expressionContext* ctx) override;
    antlrcpp::Any visitShift_expression(CSharpParser::Shift_expressionContext* ctx) override;
    antlrcpp::Any visitAdditive_expression(CSharpParser::Additive_expressionContext* ctx) override;
    antlrcpp::Any visitMultiplicative_expression(CSharpParser::Multiplicative_expressionContext* ctx) override;
    antlrcpp::Any visitUnary_expression(CSharpParser::Unary_expressionContext* ctx) override;
    antlrcpp::Any visitPrimary_expression(CSharpParser::Primary_expressionContext* ctx) override;
    antlrcpp::Any visitParenthesisExpressions(CSharpParser::ParenthesisExpressionsContext* ctx) override;
    antlrcpp::Any visitObjectCreationExpression(CSharpParser::ObjectCreationExpressionContext* ctx) override;
    antlrcpp::Any visitTypeofExpression(CSharpParser::TypeofExpressionContext* ctx) override;
    antlrcpp::Any visitLiteral(CSharpParser::LiteralContext* ctx) override;
    antlrcpp::Any visitIdentifier(CSharpParser::IdentifierContext* ctx) override;
    antlrcpp::Any visitArgument_list(CSharpParser::Argument_listContext* ctx) override;
    antlrcpp::Any visitExpression_list(CSharpParser::Expression_listContext* ctx) override;
    antlrcpp::Any visitCollection_initializer(CSharpParser::Collection_initializerContext* ctx) override;
    antlrcpp::Any visitElement_initializer(CSharpParser::Element_initializerContext* ctx) override;
    antlrcpp::Any visitArray_initializer(CSharpParser::Array_initializerContext* ctx) override;
    antlrcpp::Any visitLambda_expression(CSharpParser::Lambda_expressionContext* ctx) override;

private:
    // Visits `tree` and returns its node (null for none), its depth set.
    // A rule that only passes its one child on is stepped over.
    NodePtr V(antlr4::tree::ParseTree* tree);
    // A visit's node: kept in the visitor, not boxed in the returned Any
    // (V takes it right after the visit), which saves an allocation and two
    // type checks per parse-tree node.
    antlrcpp::Any Result(NodePtr node) {
        _result = std::move(node);
        return antlrcpp::Any();
    }
    NodePtr _result;
    std::shared_ptr<StatementsListNode> _statements;  // being filled by AddStatement
    NodePtr Child(antlr4::ParserRuleContext* ctx, size_t i);
    // A child, or null (its text "") past the end: after a syntax error a
    // rule node may hold fewer children than its rule lists.
    static antlr4::tree::ParseTree* At(antlr4::ParserRuleContext* ctx, size_t i);
    static std::string TextAt(antlr4::ParserRuleContext* ctx, size_t i);
    // The type of a node that must be a TypeNode; `what` names the position.
    const Type* RequireType(const NodePtr& node, const char* what);
    antlrcpp::Any VisitBinaryOperation(antlr4::ParserRuleContext* ctx);
    // The nodes of an ExpressionsListNode, or the node itself.
    std::vector<NodePtr> Entries(const NodePtr& node);
    // Children at start, start + 2, ... before the closing token.
    std::vector<NodePtr> EverySecond(antlr4::ParserRuleContext* ctx, size_t start, bool beforeLast);
    NodePtr CommaList(antlr4::ParserRuleContext* ctx);
    std::vector<FunctionParam> Parameters(const std::vector<antlr4::ParserRuleContext*>& params);
};

// The line of a parse-tree node's first token.
int LineOf(antlr4::ParserRuleContext* ctx);

// The node's getText (its tokens' texts, joined), without a string stream per rule.
std::string TextOf(antlr4::tree::ParseTree* tree);

}  // namespace WexScript
