// The builder's statements and declarations.
#include "script/interpreter/bridge/ObjectCreationNode.h"
#include "script/interpreter/builder/BuildAstVisitor.h"
#include "script/interpreter/builder/TreeDepth.h"
#include "script/interpreter/nodes/BreakNode.h"
#include "script/interpreter/nodes/ConditionalNode.h"
#include "script/interpreter/nodes/ContinueNode.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/ForeachLoopNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/LoopNode.h"
#include "script/interpreter/nodes/NoOpNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/SwitchBlockNode.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

using antlr4::ParserRuleContext;
using antlr4::tree::ParseTree;

namespace {
// Matches terminals only, so a rule node whose text happens to equal the token is not taken for
// it. A null `t` gives false before its text is read.
bool IsToken(ParseTree* t, const char* text) {
    return dynamic_cast<antlr4::tree::TerminalNode*>(t) && TextOf(t) == text;
}
}  // namespace

// statement_list : statement+
antlrcpp::Any BuildAstVisitor::visitStatement_list(CSharpParser::Statement_listContext* ctx) {
    // Statements keep their source order. A child whose visit yields no node is skipped, so the
    // list holds no null entries and the reserved size is an upper bound.
    auto list = std::make_shared<StatementsListNode>(LineOf(ctx));
    // Sized at once: growing a long list reallocates, and each large request
    // makes the allocator sweep its freed small blocks.
    list->statements.reserve(ctx->children.size());
    for (ParseTree* child : ctx->children)
        if (NodePtr n = V(child)) list->statements.push_back(std::move(n));
    return Result(list);
}

// Builds the same kind of list as visitStatement_list, but one statement per call, gathered in
// _statements. The first call creates the list with the line of `list`, even when the statement
// yields no node, so the result is then an empty list and not null.
void BuildAstVisitor::AddStatement(ParserRuleContext* list, ParseTree* statement) {
    if (!_statements) _statements = std::make_shared<StatementsListNode>(LineOf(list));
    if (NodePtr n = V(statement)) _statements->statements.push_back(std::move(n));
}

// As V ends the list's visit.
NodePtr BuildAstVisitor::FinishStatements() {
    // Moving out leaves _statements null, so the next AddStatement begins a new list. With no
    // AddStatement before it the result is null, which TreeDepth::Finish accepts.
    NodePtr node = std::move(_statements);
    TreeDepth::Finish(node.get());
    return node;
}

// statement : local_variable_declaration ';'
antlrcpp::Any BuildAstVisitor::visitDeclarationStatement(CSharpParser::DeclarationStatementContext* ctx) {
    return Result(Child(ctx, 0));
}

// statement : 'using' namespace_or_type_name ';'
antlrcpp::Any BuildAstVisitor::visitUsingClassDirective(CSharpParser::UsingClassDirectiveContext* ctx) {
    // Takes effect while the tree is built, not when it runs: statements visited after this one
    // are built with the name already added. The NoOpNode just keeps the statement's place and
    // line.
    ScriptContext::AddUsing(TextAt(ctx, 1));
    return Result(std::make_shared<NoOpNode>(LineOf(ctx)));
}

// block : '{' statement_list? '}'
antlrcpp::Any BuildAstVisitor::visitBlock(CSharpParser::BlockContext* ctx) { return Result(Child(ctx, 1)); }

// simple_embedded_statement : expression ';'
antlrcpp::Any BuildAstVisitor::visitExpressionStatement(CSharpParser::ExpressionStatementContext* ctx) {
    return Result(Child(ctx, 0));
}

// 'if' '(' expression ')' if_body ('else' if_body)?
antlrcpp::Any BuildAstVisitor::visitIfStatement(CSharpParser::IfStatementContext* ctx) {
    // Positions are fixed: «if (a) b; else c;» has seven children, with the condition at 2 and the
    // bodies at 4 and 6. Without an else there are five, and `otherwise` stays null.
    NodePtr condition = Child(ctx, 2);
    NodePtr then = Child(ctx, 4);
    NodePtr otherwise = ctx->children.size() > 5 ? Child(ctx, 6) : nullptr;
    return Result(std::make_shared<ConditionalNode>(LineOf(ctx), condition, then, otherwise));
}

// 'switch' '(' expression ')' '{' switch_section* '}'
// switch_section : switch_label+ statement_list
// Stacked labels share the section: any of them enters it.
antlrcpp::Any BuildAstVisitor::visitSwitchStatement(CSharpParser::SwitchStatementContext* ctx) {
    auto node = std::make_shared<SwitchBlockNode>(LineOf(ctx));
    node->conditionExpression = Child(ctx, 2);
    // Sections begin at 5, after «switch ( expression ) {», and `i + 1` leaves out the closing
    // brace. Two sections make eight children, so `i` takes 5 and 6.
    for (size_t i = 5; i + 1 < ctx->children.size(); ++i) {
        auto* section = dynamic_cast<ParserRuleContext*>(ctx->children[i]);
        if (!section) continue;
        SwitchSection s;
        for (ParseTree* part : section->children) {
            auto* label = dynamic_cast<CSharpParser::Switch_labelContext*>(part);
            if (!label) continue;
            // For «case 1: case 2: default:» the section gets 1 as its label, 2 in extraLabels and
            // isDefault set. A section with default alone has a null label.
            if (TextAt(label, 0) == "default") {
                s.isDefault = true;
            } else if (!s.label) {
                s.label = Child(label, 1);
            } else {
                s.extraLabels.push_back(Child(label, 1));
            }
        }
        // The grammar puts the statement list last, so the final child is the one to look at. The
        // empty check must come first, as back() on an empty vector is undefined.
        if (!section->children.empty() && dynamic_cast<CSharpParser::Statement_listContext*>(section->children.back()))
            s.statements = V(section->children.back());
        node->sections.push_back(std::move(s));
    }
    return Result(node);
}

// 'while' '(' expression ')' embedded_statement
antlrcpp::Any BuildAstVisitor::visitWhileStatement(CSharpParser::WhileStatementContext* ctx) {
    auto loop = std::make_shared<LoopNode>(LineOf(ctx), LoopType::WhileLoop);
    loop->condition = Child(ctx, 2);
    loop->statements = Child(ctx, 4);
    return Result(loop);
}

// 'do' embedded_statement 'while' '(' expression ')' ';'
antlrcpp::Any BuildAstVisitor::visitDoStatement(CSharpParser::DoStatementContext* ctx) {
    auto loop = std::make_shared<LoopNode>(LineOf(ctx), LoopType::DoWhileLoop);
    // The body comes before the condition here, the reverse of a while loop's order.
    loop->statements = Child(ctx, 1);
    loop->condition = Child(ctx, 4);
    return Result(loop);
}

// 'for' '(' for_initializer? ';' expression? ';' for_iterator? ')' embedded_statement
antlrcpp::Any BuildAstVisitor::visitForStatement(CSharpParser::ForStatementContext* ctx) {
    auto loop = std::make_shared<LoopNode>(LineOf(ctx), LoopType::ForLoop);
    // `k` tracks the next child, since each optional part shifts those after it. In «for (;;) x;»
    // the body ends up at 5; with all three parts present it is at 8.
    size_t k = 3;
    if (!IsToken(At(ctx, 2), ";")) loop->initialization = V(At(ctx, 2)), k = 4;
    // A part that is present moves `k` by two, past itself and its delimiter; an absent one moves
    // it by one, past the delimiter alone.
    if (!IsToken(At(ctx, k), ";")) loop->condition = V(At(ctx, k)), k += 2;
    else k += 1;
    if (!IsToken(At(ctx, k), ")")) loop->increment = V(At(ctx, k)), k += 2;
    else k += 1;
    loop->statements = Child(ctx, k);
    return Result(loop);
}

// A comma-separated expression list (for initializer, for iterator): every
// expression runs, in order.
NodePtr BuildAstVisitor::CommaList(ParserRuleContext* ctx) {
    // A single child needs no list, so its own node is returned. A for initializer that is a
    // declaration takes this path too.
    if (ctx->children.size() == 1) return V(ctx->children[0]);
    auto list = std::make_shared<StatementsListNode>(LineOf(ctx));
    // Commas sit at the odd indexes: «i = 0, j = 9» has three children, of which 0 and 2 are
    // visited.
    for (size_t i = 0; i < ctx->children.size(); i += 2)
        if (NodePtr n = V(ctx->children[i])) list->statements.push_back(std::move(n));
    return list;
}

// for_initializer : local_variable_declaration | expression (',' expression)*
antlrcpp::Any BuildAstVisitor::visitFor_initializer(CSharpParser::For_initializerContext* ctx) { return Result(CommaList(ctx)); }

// for_iterator : expression (',' expression)*
antlrcpp::Any BuildAstVisitor::visitFor_iterator(CSharpParser::For_iteratorContext* ctx) { return Result(CommaList(ctx)); }

// 'foreach' '(' local_variable_type identifier 'in' expression ')' embedded_statement
antlrcpp::Any BuildAstVisitor::visitForeachStatement(CSharpParser::ForeachStatementContext* ctx) {
    int line = LineOf(ctx);
    auto loop = std::make_shared<ForeachLoopNode>(line);
    const Type* type = RequireType(Child(ctx, 2), "the foreach variable");
    loop->localVariable = std::make_shared<LocalVariableDefinition>(line, type, TextAt(ctx, 3));
    // The variable is made here and not by a visit of its own, so its depth has to be set by hand
    // before the loop's depth is worked out from its children.
    TreeDepth::Finish(loop->localVariable.get());
    loop->collection = Child(ctx, 5);
    loop->statements = Child(ctx, 7);
    return Result(loop);
}

// The node is given just its line, with no reference to the statement it leaves.
antlrcpp::Any BuildAstVisitor::visitBreakStatement(CSharpParser::BreakStatementContext* ctx) {
    return Result(std::make_shared<BreakNode>(LineOf(ctx)));
}

antlrcpp::Any BuildAstVisitor::visitContinueStatement(CSharpParser::ContinueStatementContext* ctx) {
    return Result(std::make_shared<ContinueNode>(LineOf(ctx)));
}

// 'return' expression? ';'
antlrcpp::Any BuildAstVisitor::visitReturnStatement(CSharpParser::ReturnStatementContext* ctx) {
    // In a bare «return;» child 1 is the semicolon and not an expression.
    return Result(std::make_shared<ReturnNode>(LineOf(ctx), Child(ctx, 1)));
}

// local_variable_declaration : local_variable_type local_variable_declarator (',' local_variable_declarator)*
// local_variable_declarator : identifier ('=' local_variable_initializer)?
antlrcpp::Any BuildAstVisitor::visitLocal_variable_declaration(CSharpParser::Local_variable_declarationContext* ctx) {
    int line = LineOf(ctx);
    NodePtr typeNode = Child(ctx, 0);
    // Two routes set the type: a TypeNode from the visit, or the word `function`, which stands for
    // the callable interface. If neither gives one, the first declarator throws, before its
    // initializer is visited.
    const Type* type = nullptr;
    if (auto* t = dynamic_cast<TypeNode*>(typeNode.get())) type = t->baseType;
    else if (TextAt(ctx, 0) == "function") type = ICallable::InterfaceType();
    std::vector<NodePtr> definitions;
    // Declarators sit at the odd indexes and commas between them: «int a = 1, b» has four
    // children, and the loop takes 1 and 3.
    for (size_t i = 1; i < ctx->children.size(); i += 2) {
        auto* declarator = dynamic_cast<ParserRuleContext*>(ctx->children[i]);
        if (!type) throw ScriptException("Unresolved type of declaration " + TextAt(ctx, 0));
        if (!declarator) continue;
        NodePtr init;
        std::string identifier = TextAt(declarator, 0);
        // «b» alone has one child and leaves `init` null; «a = 1» has three, with the value at 2.
        if (declarator->children.size() >= 2) {
            init = Child(declarator, 2);
            // «int[] a = { 1, 2 };»: an array initializer makes the array.
            if (type->IsArray() && dynamic_cast<ExpressionsListNode*>(init.get())) {
                auto creation = std::make_shared<ObjectCreationNode>(line, type);
                creation->arrayInitializer = std::make_unique<std::vector<NodePtr>>(Entries(init));
                // Depths are set from the inside out, the creation first and then the definition
                // holding it, because Finish reads the stored depth of direct children and does
                // not descend further.
                TreeDepth::Finish(creation.get());
                init = creation;
            }
        }
        auto def = std::make_shared<LocalVariableDefinition>(line, type, std::move(identifier), std::move(init));
        TreeDepth::Finish(def.get());
        definitions.push_back(std::move(def));
    }
    // «int a;» gives the definition itself, while «int a, b;» gives a list of two in source order.
    if (definitions.size() == 1) return Result(definitions[0]);
    auto list = std::make_shared<StatementsListNode>(line);
    list->statements = std::move(definitions);
    return Result(list);
}

// Keeps the parameters in source order. «int x = 5» has four children, so the default is read from
// index 3 only when there are more than three; otherwise defaultValue is left untouched.
std::vector<FunctionParam> BuildAstVisitor::Parameters(const std::vector<ParserRuleContext*>& params) {
    std::vector<FunctionParam> out;
    for (ParserRuleContext* p : params) {
        FunctionParam param;
        param.paramType = RequireType(Child(p, 0), "a parameter");
        param.identifier = TextAt(p, 1);
        if (p->children.size() > 3) param.defaultValue = Child(p, 3);
        out.push_back(std::move(param));
    }
    return out;
}

// statement : (type_ | 'void') method_declaration
// method_declaration : method_member_name '(' formal_parameter_list? ')' (method_body | right_arrow expression ';')
antlrcpp::Any BuildAstVisitor::visitFunctionDeclarationStatement(CSharpParser::FunctionDeclarationStatementContext* ctx) {
    int line = LineOf(ctx);
    auto function = std::make_shared<FunctionNode>(line);
    NodePtr returnType = Child(ctx, 0);
    // When the first child gives no TypeNode, returnType keeps the value FunctionNode starts with.
    if (auto* t = dynamic_cast<TypeNode*>(returnType.get())) function->returnType = t->baseType;
    auto* method = dynamic_cast<CSharpParser::Method_declarationContext*>(At(ctx, 1));
    if (!method) throw ScriptException("Invalid function declaration");
    std::vector<CSharpParser::Arg_declarationContext*> args;
    // The parameter list is optional. Without one `args` stays empty, and so does the result of
    // Parameters.
    for (ParseTree* part : method->children)
        if (dynamic_cast<CSharpParser::Formal_parameter_listContext*>(part)) FindChildren(part, args);
    function->parametters = Parameters(std::vector<ParserRuleContext*>(args.begin(), args.end()));
    const size_t n = method->children.size();
    if (n == 0) throw ScriptException("Invalid function declaration");
    // Counted from the end, because the optional parameter list shifts positions counted from the
    // front. «int F() => 1;» gives the method six children, with the arrow at 3 and the expression
    // at 4; a plain body is the last child. `n >= 3` keeps the unsigned `n - 3` from wrapping
    // around.
    if (n >= 3 && dynamic_cast<CSharpParser::Right_arrowContext*>(method->children[n - 3])) {
        function->statements = V(method->children[n - 2]);
        function->expressionBody = true;
    } else {
        function->statements = V(method->children[n - 1]);
    }
    TreeDepth::Finish(function.get());
    // A function is declared as a local variable: the method's name, the callable interface as
    // type and the FunctionNode as initial value. The function's depth is set first, since the
    // definition's depends on it.
    return Result(std::make_shared<LocalVariableDefinition>(line, ICallable::InterfaceType(), TextAt(method, 0), function));
}

}  // namespace WexScript
