// The reader's statements, declarations and functions.
#include "script/parser/DirectReader.h"

namespace WexScript::directreading {

// Reads one or more statements and leaves the token that ended the list unread: Block then expects
// its "}", and the switch loop looks for the next section.
ParserRuleContext* Reader::StatementList(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Statement_listContext>(parent, state);
    // Three pointers take the heap's smallest piece, as one does; a script's
    // own list grows long.
    c->children.reserve(parent == nullptr ? 8 : 3);
    // The test comes after the first statement, so a caller that allows an empty list has to check
    // beforehand, as Block does.
    do {
        Statement(c, 781);
    } while (T(0) != Token::EOF && T(0) != P::CLOSE_BRACE && T(0) != P::CASE && T(0) != P::DEFAULT);
    return Close(c);
}

// Picks one of four node kinds by looking ahead before anything is consumed, since the node must
// be made as the right alternative from the start. Recursion among statements passes through here,
// EmbeddedStatement or IfBody, and each of these holds a Nest while it runs.
void Reader::Statement(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    parenGroups_ = 0;
    const std::size_t t = T(0);
    if (t == P::USING) {
        auto* c = MakeAlt<P::UsingClassDirectiveContext, P::StatementContext>(parent, state);
        Term(c);
        NamespaceOrTypeName(c, 641);
        Expect(P::SEMICOLON, c);
        Close(c);
        return;
    }
    bool function = t == P::VOID;
    bool declaration = t == P::FUNCTION;
    // `var` counts as a type only before a name. The token after that name decides: `var f(` is a
    // function, `var x = 1` a declaration.
    if (t == P::VAR && IsIdentifier(T(1))) {
        function = T(2) == P::OPEN_PARENS;
        declaration = !function;
    } else if (!function && !declaration && (IsIdentifier(t) || IsPredefinedType(t))) {
        // q is the position of the declared name, so the token after it tells `int f(` from `int x
        // = 1`, `int x, y` and `int x;`. With kNone the statement is left to be read as an
        // embedded one.
        const std::size_t q = DeclaratorAhead();
        if (q != kNone) {
            const std::size_t next = TypeAt(q + 1);
            if (next == P::OPEN_PARENS) function = true;
            else if (next == P::ASSIGNMENT || next == P::COMMA || next == P::SEMICOLON) declaration = true;
            else throw GiveUp{};
        }
    }
    if (declaration) {
        auto* c = MakeAlt<P::DeclarationStatementContext, P::StatementContext>(parent, state);
        LocalVariableDeclaration(c, 631);
        Expect(P::SEMICOLON, c);
        Close(c);
    } else if (function) {
        auto* c = MakeAlt<P::FunctionDeclarationStatementContext, P::StatementContext>(parent, state);
        // `void` is a bare token of the statement, while other return types, `var` included, get a
        // node through Type. MethodDeclaration then starts at the function's name.
        if (t == P::VOID) Term(c);
        else Type(c, 634);
        MethodDeclaration(c, 638);
        Close(c);
    } else {
        auto* c = MakeAlt<P::EmbeddedStatementContext, P::StatementContext>(parent, state);
        EmbeddedStatement(c, 639);
        Close(c);
    }
}

void Reader::EmbeddedStatement(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    auto* c = Make<P::Embedded_statementContext>(parent, state);
    if (T(0) == P::OPEN_BRACE) Block(c, 646);
    else SimpleEmbeddedStatement(c, 647);
    Close(c);
}

// Makes the same choice as EmbeddedStatement under another node type. An `else if` is no special
// form: the second `if` is a simple statement inside the else's body.
void Reader::IfBody(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    auto* c = Make<P::If_bodyContext>(parent, state);
    if (T(0) == P::OPEN_BRACE) Block(c, 762);
    else SimpleEmbeddedStatement(c, 763);
    Close(c);
}

// An empty `{}` gives a node with just its two braces and no statement list.
void Reader::Block(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::BlockContext>(parent, state);
    Expect(P::OPEN_BRACE, c);
    if (T(0) != P::CLOSE_BRACE) StatementList(c, 734);
    Expect(P::CLOSE_BRACE, c);
    Close(c);
}

// Adds the brackets and the expression straight to the caller's node, which stays open for what
// follows.
void Reader::Parenthesised(ParserRuleContext* c, std::size_t state) {
    Expect(P::OPEN_PARENS, c);
    Expression(c, state);
    Expect(P::CLOSE_PARENS, c);
}

// Each case makes its own node and reads up to the statement's last token; the shared Close at the
// end finishes it. A "{" is taken by both callers beforehand, so no case handles it.
void Reader::SimpleEmbeddedStatement(ParserRuleContext* parent, std::size_t state) {
    ParserRuleContext* c = nullptr;
    switch (T(0)) {
        case P::SEMICOLON:
            c = Simple<P::TheEmptyStatementContext>(parent, state);
            Term(c);
            break;
        case P::IF:
            c = Simple<P::IfStatementContext>(parent, state);
            Term(c);
            Parenthesised(c, 656);
            IfBody(c, 658);
            // An inner `if` gets here before the outer one does, so in `if (a) if (b) x; else y;`
            // the else belongs to `if (b)`.
            if (T(0) == P::ELSE) {
                Term(c);
                IfBody(c, 660);
            }
            break;
        case P::SWITCH:
            c = Simple<P::SwitchStatementContext>(parent, state);
            Term(c);
            Parenthesised(c, 665);
            Expect(P::OPEN_BRACE, c);
            while (T(0) == P::CASE || T(0) == P::DEFAULT) SwitchSection(c, 668);
            // A switch without sections passes, but a token other than `case` or `default` where a
            // section could start must be this brace.
            Expect(P::CLOSE_BRACE, c);
            break;
        case P::WHILE:
            c = Simple<P::WhileStatementContext>(parent, state);
            Term(c);
            Parenthesised(c, 678);
            EmbeddedStatement(c, 680);
            break;
        case P::DO:
            c = Simple<P::DoStatementContext>(parent, state);
            Term(c);
            EmbeddedStatement(c, 683);
            Expect(P::WHILE, c);
            Parenthesised(c, 686);
            Expect(P::SEMICOLON, c);
            break;
        case P::FOR:
            c = Simple<P::ForStatementContext>(parent, state);
            Term(c);
            Expect(P::OPEN_PARENS, c);
            // Each of the three header parts may be absent and then leaves no node: `for (;;)`
            // adds just its brackets and semicolons before the body.
            if (T(0) != P::SEMICOLON) ForInitializer(c, 692);
            Expect(P::SEMICOLON, c);
            if (T(0) != P::SEMICOLON) Expression(c, 696);
            Expect(P::SEMICOLON, c);
            if (T(0) != P::CLOSE_PARENS) ExpressionsInto(Make<P::For_iteratorContext>(c, 700), 797, 799);
            Expect(P::CLOSE_PARENS, c);
            EmbeddedStatement(c, 704);
            break;
        case P::FOREACH:
            c = Simple<P::ForeachStatementContext>(parent, state);
            Term(c);
            Expect(P::OPEN_PARENS, c);
            LocalVariableType(c, 707);
            Identifier(c, 708);
            Expect(P::IN, c);
            Expression(c, 710);
            Expect(P::CLOSE_PARENS, c);
            EmbeddedStatement(c, 712);
            break;
        case P::BREAK:
            c = Simple<P::BreakStatementContext>(parent, state);
            Term(c);
            Expect(P::SEMICOLON, c);
            break;
        case P::CONTINUE:
            c = Simple<P::ContinueStatementContext>(parent, state);
            Term(c);
            Expect(P::SEMICOLON, c);
            break;
        case P::RETURN:
            c = Simple<P::ReturnStatementContext>(parent, state);
            Term(c);
            if (T(0) != P::SEMICOLON) Expression(c, 727);
            Expect(P::SEMICOLON, c);
            break;
        // Whatever starts with no keyword above is taken for an expression; whether the token can
        // begin one is left to Expression.
        default:
            c = Simple<P::ExpressionStatementContext>(parent, state);
            Expression(c, 651);
            Expect(P::SEMICOLON, c);
            break;
    }
    Close(c);
}

void Reader::SwitchSection(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Switch_sectionContext>(parent, state);
    // Labels in a row share one section: `case 1: case 2: x();` gives two label nodes and one
    // statement list. The caller has already seen `case` or `default`, so the else branch holds
    // `default` each time.
    do {
        auto* label = Make<P::Switch_labelContext>(c, 766);
        if (T(0) == P::CASE) {
            Term(label);
            Expression(label, 774);
        } else {
            Term(label);
        }
        Expect(P::COLON, label);
        Close(label);
    } while (T(0) == P::CASE || T(0) == P::DEFAULT);
    // At least one statement is read here, and the list stops by itself at the next label or the
    // closing brace.
    StatementList(c, 771);
    Close(c);
}

// Leaves the ";" to the caller, because a `for` header and a plain statement each keep it in their
// own node.
void Reader::LocalVariableDeclaration(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Local_variable_declarationContext>(parent, state);
    LocalVariableType(c, 739);
    LocalVariableDeclarator(c, 740);
    while (T(0) == P::COMMA) {
        Term(c);
        LocalVariableDeclarator(c, 742);
    }
    Close(c);
}

void Reader::LocalVariableDeclarator(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Local_variable_declaratorContext>(parent, state);
    Identifier(c, 753);
    if (T(0) == P::ASSIGNMENT) {
        Term(c);
        auto* init = Make<P::Local_variable_initializerContext>(c, 755);
        if (T(0) == P::OPEN_BRACE) ArrayInitializer(init, 759);
        else Expression(init, 758);
        Close(init);
    }
    Close(c);
}

void Reader::ForInitializer(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::For_initializerContext>(parent, state);
    if (LocalDeclarationAhead()) {
        LocalVariableDeclaration(c, 786);
        Close(c);
    } else {
        // ExpressionsInto closes the node itself, so this branch has no Close of its own.
        ExpressionsInto(c, 787, 789);
    }
}

// Fills a node the caller has made and closes it, so the caller must not close it again. The first
// expression gets the state `first`, those after a comma get `next`: `i++, j--, k++` uses first,
// next, next.
void Reader::ExpressionsInto(ParserRuleContext* c, std::size_t first, std::size_t next) {
    Expression(c, first);
    while (T(0) == P::COMMA) {
        Term(c);
        Expression(c, next);
    }
    Close(c);
}

// Starts at the name, as Statement has already read the return type. The body may be `=>
// expression;`, a block, or a lone ";".
void Reader::MethodDeclaration(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Method_declarationContext>(parent, state);
    auto* name = Make<P::Method_member_nameContext>(c, 943);
    Identifier(name, 956);
    Close(name);
    Expect(P::OPEN_PARENS, c);
    // `f()` gets no parameter list node at all, rather than an empty one.
    if (T(0) != P::CLOSE_PARENS) {
        auto* list = Make<P::Formal_parameter_listContext>(c, 945);
        auto* fixed = Make<P::Fixed_parametersContext>(list, 856);
        // The first parameter is made with state 863 and later ones with 865. After a comma
        // another parameter is read without a check, so the list cannot end in one.
        for (std::size_t at = 863;; at = 865) {
            auto* param = Make<P::Fixed_parameterContext>(fixed, at);
            ArgDeclaration(Make<P::Arg_declarationContext>(param, 871), 967, 968, 970);
            Close(param);
            if (T(0) != P::COMMA) break;
            Term(fixed);
        }
        Close(fixed);
        Close(list);
    }
    Expect(P::CLOSE_PARENS, c);
    // The arrow comes as two tokens, "=" and ">". Seeing "=" is enough to choose this form, and
    // RightArrow reads both.
    if (T(0) == P::ASSIGNMENT) {
        RightArrow(c, 950);
        Expression(c, 951);
        Expect(P::SEMICOLON, c);
    } else {
        auto* body = Make<P::Method_bodyContext>(c, 949);
        if (T(0) == P::OPEN_BRACE) Block(body, 851);
        else Expect(P::SEMICOLON, body);
        Close(body);
    }
    Close(c);
}

// Fills and closes the node its caller made; the three states are for the type, the name and the
// default value, the last used just when "=" follows.
void Reader::ArgDeclaration(ParserRuleContext* c, std::size_t type, std::size_t name, std::size_t value) {
    Type(c, type);
    Identifier(c, name);
    if (T(0) == P::ASSIGNMENT) {
        Term(c);
        Expression(c, value);
    }
    Close(c);
}

void Reader::RightArrow(ParserRuleContext* parent, std::size_t state) {
    Pair<P::Right_arrowContext>(parent, state, P::ASSIGNMENT, P::GT);
}

}  // namespace WexScript::directreading
