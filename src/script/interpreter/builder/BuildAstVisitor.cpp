// The builder's frame: the default visit, helpers, and the type rules.
#include "script/interpreter/builder/BuildAstVisitor.h"

#include <typeinfo>
#include <unordered_map>

#include "script/interpreter/bridge/MemberAccessNode.h"
#include "script/interpreter/builder/TreeDepth.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using antlr4::ParserRuleContext;
using antlr4::tree::ParseTree;

int LineOf(ParserRuleContext* ctx) {
    antlr4::Token* t = ctx ? ctx->getStart() : nullptr;
    return t ? static_cast<int>(t->getLine()) : 0;
}

namespace {
void AppendText(ParseTree* tree, std::string& out) {
    if (tree->children.empty()) {
        out += tree->getText();  // a token's text; "" for an empty rule
        return;
    }
    for (ParseTree* child : tree->children) AppendText(child, out);
}

// Rules whose visit, with a single child, is that child's visit: the
// expression chain from expression down to primary_expression, and
// embedded_statement. None has labelled alternatives.
bool PassesOnlyChild(size_t rule) {
    switch (rule) {
        case CSharpParser::RuleExpression:
        case CSharpParser::RuleNon_assignment_expression:
        case CSharpParser::RuleConditional_expression:
        case CSharpParser::RuleNull_coalescing_expression:
        case CSharpParser::RuleConditional_or_expression:
        case CSharpParser::RuleConditional_and_expression:
        case CSharpParser::RuleInclusive_or_expression:
        case CSharpParser::RuleExclusive_or_expression:
        case CSharpParser::RuleAnd_expression:
        case CSharpParser::RuleEquality_expression:
        case CSharpParser::RuleRelational_expression:
        case CSharpParser::RuleShift_expression:
        case CSharpParser::RuleAdditive_expression:
        case CSharpParser::RuleMultiplicative_expression:
        case CSharpParser::RuleUnary_expression:
        case CSharpParser::RulePrimary_expression:
        case CSharpParser::RuleEmbedded_statement: return true;
        default: return false;
    }
}

// The visit of each parse-tree class, found by its type_info (no cast
// through the visitor hierarchy per node, as accept() does). Classes not
// listed, terminals and error nodes take accept().
using VisitFunction = antlrcpp::Any (*)(BuildAstVisitor&, ParseTree*);

// A class whose visit, for a node with `size` children, is the visit of its
// child `child` and nothing else: V goes down to that child at once (the
// statement and block wrappers around every statement cost a lookup, a call
// and a depth check each otherwise). size 0: any number of children.
struct Visit {
    VisitFunction function;
    std::size_t size = kNever;
    std::size_t child = 0;
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    ParseTree* Passes(ParseTree* t) const {
        const std::size_t n = t->children.size();
        if (size == kNever || child >= n || (size != 0 && n != size)) return nullptr;
        return t->children[child];
    }
};

template <class C, antlrcpp::Any (BuildAstVisitor::*M)(C*)>
antlrcpp::Any Call(BuildAstVisitor& v, ParseTree* t) {
    return (v.*M)(static_cast<C*>(t));
}

antlrcpp::Any CallChildren(BuildAstVisitor& v, ParseTree* t) { return v.visitChildren(t); }

const std::unordered_map<const std::type_info*, Visit>& VisitTable() {
#define VISIT(C, M) {&typeid(CSharpParser::C), {&Call<CSharpParser::C, &BuildAstVisitor::M>}}
// Visits that are their child `K`'s visit for `N` children (0: any number).
#define PASS(C, M, N, K) {&typeid(CSharpParser::C), {&Call<CSharpParser::C, &BuildAstVisitor::M>, N, K}}
// Rules the base visitor visits child by child: with one child, that
// child's visit.
#define CHILDREN(C) {&typeid(CSharpParser::C), {&CallChildren, 1, 0}}
    static const std::unordered_map<const std::type_info*, Visit> table = {
        VISIT(Namespace_or_type_nameContext, visitNamespace_or_type_name),
        VISIT(Type_Context, visitType_),
        VISIT(Simple_typeContext, visitSimple_type),
        VISIT(Class_typeContext, visitClass_type),
        VISIT(Type_argument_listContext, visitType_argument_list),
        VISIT(Predefined_typeContext, visitPredefined_type),
        VISIT(IsTypeContext, visitIsType),
        VISIT(Statement_listContext, visitStatement_list),
        PASS(DeclarationStatementContext, visitDeclarationStatement, 0, 0),
        VISIT(FunctionDeclarationStatementContext, visitFunctionDeclarationStatement),
        VISIT(UsingClassDirectiveContext, visitUsingClassDirective),
        PASS(BlockContext, visitBlock, 0, 1),
        PASS(ExpressionStatementContext, visitExpressionStatement, 0, 0),
        VISIT(IfStatementContext, visitIfStatement),
        VISIT(SwitchStatementContext, visitSwitchStatement),
        VISIT(WhileStatementContext, visitWhileStatement),
        VISIT(DoStatementContext, visitDoStatement),
        VISIT(ForStatementContext, visitForStatement),
        VISIT(ForeachStatementContext, visitForeachStatement),
        VISIT(BreakStatementContext, visitBreakStatement),
        VISIT(ContinueStatementContext, visitContinueStatement),
        VISIT(ReturnStatementContext, visitReturnStatement),
        VISIT(Local_variable_declarationContext, visitLocal_variable_declaration),
        VISIT(For_initializerContext, visitFor_initializer),
        VISIT(For_iteratorContext, visitFor_iterator),
        VISIT(AssignmentContext, visitAssignment),
        VISIT(Conditional_expressionContext, visitConditional_expression),
        VISIT(Null_coalescing_expressionContext, visitNull_coalescing_expression),
        VISIT(Conditional_or_expressionContext, visitConditional_or_expression),
        VISIT(Conditional_and_expressionContext, visitConditional_and_expression),
        VISIT(Inclusive_or_expressionContext, visitInclusive_or_expression),
        VISIT(Exclusive_or_expressionContext, visitExclusive_or_expression),
        VISIT(And_expressionContext, visitAnd_expression),
        VISIT(Equality_expressionContext, visitEquality_expression),
        VISIT(Relational_expressionContext, visitRelational_expression),
        VISIT(Shift_expressionContext, visitShift_expression),
        VISIT(Additive_expressionContext, visitAdditive_expression),
        VISIT(Multiplicative_expressionContext, visitMultiplicative_expression),
        VISIT(Unary_expressionContext, visitUnary_expression),
        VISIT(Primary_expressionContext, visitPrimary_expression),
        VISIT(ParenthesisExpressionsContext, visitParenthesisExpressions),
        VISIT(ObjectCreationExpressionContext, visitObjectCreationExpression),
        VISIT(TypeofExpressionContext, visitTypeofExpression),
        VISIT(LiteralContext, visitLiteral),
        VISIT(IdentifierContext, visitIdentifier),
        VISIT(Argument_listContext, visitArgument_list),
        VISIT(Expression_listContext, visitExpression_list),
        VISIT(Collection_initializerContext, visitCollection_initializer),
        VISIT(Element_initializerContext, visitElement_initializer),
        VISIT(Array_initializerContext, visitArray_initializer),
        VISIT(Lambda_expressionContext, visitLambda_expression),
        CHILDREN(EmbeddedStatementContext),
        CHILDREN(Embedded_statementContext),
        CHILDREN(If_bodyContext),
        CHILDREN(LiteralExpressionContext),
        CHILDREN(SimpleNameExpressionContext),
        CHILDREN(MemberAccessExpressionContext),
        CHILDREN(LiteralAccessExpressionContext),
        CHILDREN(Local_variable_initializerContext),
        CHILDREN(Local_variable_declaratorContext),
        CHILDREN(Local_variable_typeContext),
        CHILDREN(ArgumentContext),
        CHILDREN(ExpressionContext),
        CHILDREN(Non_assignment_expressionContext),
        CHILDREN(Boolean_literalContext),
        CHILDREN(String_literalContext),
        CHILDREN(Base_typeContext),
        CHILDREN(Numeric_typeContext),
        CHILDREN(Integral_typeContext),
        CHILDREN(Floating_point_typeContext),
        CHILDREN(Object_or_collection_initializerContext),
        CHILDREN(Variable_initializerContext),
        CHILDREN(Method_invocationContext),
        CHILDREN(Member_accessContext),
        CHILDREN(Assignment_operatorContext),
        CHILDREN(Bracket_expressionContext),
        CHILDREN(Object_creation_expressionContext),
        CHILDREN(Method_bodyContext),
    };
#undef VISIT
#undef PASS
#undef CHILDREN
    return table;
}
}  // namespace

std::string TextOf(ParseTree* tree) {
    std::string out;
    if (tree) AppendText(tree, out);
    return out;
}

NodePtr BuildAstVisitor::Build(ParseTree* tree) { return tree ? V(tree) : nullptr; }

NodePtr BuildAstVisitor::V(ParseTree* tree) {
    const auto& table = VisitTable();
    auto visit = table.end();
    for (;;) {
        // Only rule nodes have children, so the cast holds.
        while (tree && tree->children.size() == 1 && PassesOnlyChild(static_cast<antlr4::RuleContext*>(tree)->getRuleIndex()))
            tree = tree->children[0];
        if (!tree) return nullptr;
        visit = table.find(&typeid(*tree));
        if (visit == table.end()) break;
        ParseTree* inner = visit->second.Passes(tree);
        if (!inner) break;
        tree = inner;
    }
    _result = nullptr;
    if (visit != table.end()) visit->second.function(*this, tree);
    else tree->accept(this);
    NodePtr node = std::move(_result);
    TreeDepth::Finish(node.get());
    return node;
}

NodePtr BuildAstVisitor::Child(ParserRuleContext* ctx, size_t i) {
    return i < ctx->children.size() ? V(ctx->children[i]) : nullptr;
}

antlr4::tree::ParseTree* BuildAstVisitor::At(ParserRuleContext* ctx, size_t i) {
    return ctx && i < ctx->children.size() ? ctx->children[i] : nullptr;
}

std::string BuildAstVisitor::TextAt(ParserRuleContext* ctx, size_t i) {
    ParseTree* t = At(ctx, i);
    return t ? TextOf(t) : std::string();
}

const Type* BuildAstVisitor::RequireType(const NodePtr& node, const char* what) {
    auto* t = dynamic_cast<TypeNode*>(node.get());
    if (!t) throw ScriptException(std::string("A type is expected for ") + what);
    return t->baseType;
}

std::vector<NodePtr> BuildAstVisitor::Entries(const NodePtr& node) {
    if (auto* list = dynamic_cast<ExpressionsListNode*>(node.get())) return list->expressions;
    return {node};
}

std::vector<NodePtr> BuildAstVisitor::EverySecond(ParserRuleContext* ctx, size_t start, bool beforeLast) {
    std::vector<NodePtr> out;
    size_t end = ctx->children.size() - (beforeLast && !ctx->children.empty() ? 1 : 0);
    for (size_t i = start; i < end; i += 2) out.push_back(V(ctx->children[i]));
    return out;
}

// default: every child in order; the last child's node is the result.
antlrcpp::Any BuildAstVisitor::visitChildren(ParseTree* node) {
    // primary_expression_start reached without a labelled alternative (only after a syntax error).
    if (typeid(*node) == typeid(CSharpParser::Primary_expression_startContext)) {
        auto* ctx = static_cast<ParserRuleContext*>(node);
        if (ctx->children.size() == 1) return Result(V(ctx->children[0]));
        if (!ctx->children.empty() && TextOf(ctx->children[0]) == "(") return Result(Child(ctx, 1));
        throw ScriptException("Unhandled expression_start");
    }
    NodePtr last;
    for (ParseTree* child : node->children) last = V(child);
    return Result(last);
}

const Type* BuildAstVisitor::ResolveType(const std::string& fullTypePath, const std::vector<NodePtr>& typeParams) {
    std::string name = ScriptContext::ResolveUsing(fullTypePath);
    if (!typeParams.empty()) name += "`" + std::to_string(typeParams.size());
    const Type* found = TypeConversions::ResolveType(name);
    if (!found || typeParams.empty()) return found;
    std::vector<const Type*> args;
    for (const NodePtr& p : typeParams) {
        const Type* t = RequireType(p, "a type argument");
        if (!t) throw ScriptException("Unresolved type argument of " + fullTypePath);
        args.push_back(t);
    }
    return found->MakeGenericType(args);
}

// namespace_or_type_name : identifier type_argument_list? ('.' identifier type_argument_list?)*
antlrcpp::Any BuildAstVisitor::visitNamespace_or_type_name(CSharpParser::Namespace_or_type_nameContext* ctx) {
    std::string name;
    std::vector<NodePtr> typeArgs;
    const size_t n = ctx->children.size();
    for (size_t i = 0; i < n; i += 2) {
        name += TextOf(ctx->children[i]);
        if (i + 1 >= n) continue;
        if (auto* list = dynamic_cast<CSharpParser::Type_argument_listContext*>(ctx->children[i + 1])) {
            for (size_t k = 1; k < list->children.size(); k += 2) typeArgs.push_back(V(list->children[k]));
        } else {
            name += ".";
        }
    }
    int line = LineOf(ctx);
    if (const Type* t = ResolveType(name, typeArgs)) return Result(std::make_shared<TypeNode>(line, t));
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) throw ScriptException("Failed parsing Namespace or Type " + name);
    auto owner = std::make_shared<TypeNode>(line, ResolveType(name.substr(0, dot), typeArgs));
    TreeDepth::Finish(owner.get());
    return Result(std::make_shared<MemberAccessNode>(line, owner, name.substr(dot + 1)));
}

// type_ : base_type rank_specifier*
antlrcpp::Any BuildAstVisitor::visitType_(CSharpParser::Type_Context* ctx) {
    if (ctx->children.size() == 1) {
        if (const Type* t = ResolveType(TextOf(ctx), {})) return Result(std::make_shared<TypeNode>(LineOf(ctx), t));
        return Result(Child(ctx, 0));
    }
    NodePtr base = Child(ctx, 0);
    auto* typeNode = dynamic_cast<TypeNode*>(base.get());
    if (!typeNode || !typeNode->baseType) throw ScriptException("A type is expected for an array element");
    for (size_t i = 1; i < ctx->children.size(); ++i) {
        auto* rank = dynamic_cast<CSharpParser::Rank_specifierContext*>(ctx->children[i]);
        if (!rank) continue;
        typeNode->baseType = TypeConversions::MakeArrayType(typeNode->baseType, static_cast<int>(rank->children.size()) - 1);
        if (!typeNode->baseType) throw ScriptException("Unresolved array type " + TextOf(ctx));
    }
    return Result(base);
}

// simple_type : numeric_type | 'bool'
antlrcpp::Any BuildAstVisitor::visitSimple_type(CSharpParser::Simple_typeContext* ctx) {
    return Result(std::make_shared<TypeNode>(LineOf(ctx), TypeConversions::ResolveType(TextOf(ctx))));
}

// class_type : namespace_or_type_name | 'object' | DYNAMIC | 'string'
// "object" and "string" resolve as their keywords, also as array elements.
antlrcpp::Any BuildAstVisitor::visitClass_type(CSharpParser::Class_typeContext* ctx) {
    std::string text = TextOf(ctx);
    if (ctx->children.size() == 1 && (text == "object" || text == "string"))
        return Result(std::make_shared<TypeNode>(LineOf(ctx), TypeConversions::ResolveType(text)));
    return visitChildren(ctx);
}

// type_argument_list : '<' type_ (',' type_)* '>'
antlrcpp::Any BuildAstVisitor::visitType_argument_list(CSharpParser::Type_argument_listContext* ctx) {
    auto list = std::make_shared<ExpressionsListNode>(LineOf(ctx));
    list->expressions = EverySecond(ctx, 1, true);
    return Result(list);
}

// predefined_type : 'bool' | 'byte' | ... | 'ushort'
antlrcpp::Any BuildAstVisitor::visitPredefined_type(CSharpParser::Predefined_typeContext* ctx) {
    return Result(std::make_shared<TypeNode>(LineOf(ctx), TypeConversions::ResolveType(TextOf(ctx))));
}

// isType : type_ rank_specifier* '?'?
// The whole text first; a generic or array type that the text does not name
// is taken from its type_ and rank specifiers. A nullable form ("int?")
// names no type, and neither does a name the game lacks: the test is then
// false instead of failing the script, which may guard on a type that only
// newer games have.
antlrcpp::Any BuildAstVisitor::visitIsType(CSharpParser::IsTypeContext* ctx) {
    int line = LineOf(ctx);
    const std::string text = TextOf(ctx);
    if (const Type* t = TypeConversions::ResolveType(text)) return Result(std::make_shared<TypeNode>(line, t));
    if (!text.empty() && text.back() == '?') return Result(std::make_shared<TypeNode>(line, nullptr));
    NodePtr base;
    try {
        base = Child(ctx, 0);
    } catch (const std::exception&) {
        return Result(std::make_shared<TypeNode>(line, nullptr));
    }
    auto* typeNode = dynamic_cast<TypeNode*>(base.get());
    if (!typeNode || !typeNode->baseType) return Result(std::make_shared<TypeNode>(line, nullptr));
    const Type* t = typeNode->baseType;
    for (size_t i = 1; i < ctx->children.size() && t; ++i)
        if (auto* rank = dynamic_cast<CSharpParser::Rank_specifierContext*>(ctx->children[i]))
            t = TypeConversions::MakeArrayType(t, static_cast<int>(rank->children.size()) - 1);
    return Result(std::make_shared<TypeNode>(line, t));
}

}  // namespace WexScript
