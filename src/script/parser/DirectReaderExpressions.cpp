// The reader's expressions, from assignment down to the primary ones.
#include "script/parser/DirectReader.h"

namespace WexScript::directreading {

// There is no "=>" token: the arrow is "=" and ">" that touch. For a parenthesised list, only the
// matching ")" and what follows it are checked, not the parameters inside.
bool Reader::LambdaAhead() const {
    if (IsIdentifier(T(0))) return T(1) == P::ASSIGNMENT && T(2) == P::GT && Touching(1);
    if (T(0) != P::OPEN_PARENS) return false;
    std::size_t open = 0;
    // Starts on the "(" itself, so the count is 1 before a ")" can lower it. TypeAt yields EOF
    // past the end, which stops an unclosed group.
    for (std::size_t i = pos_;; ++i) {
        const std::size_t t = TypeAt(i);
        if (t == Token::EOF) return false;
        if (t == P::OPEN_PARENS) {
            ++open;
        } else if (t == P::CLOSE_PARENS && --open == 0) {
            return TypeAt(i + 1) == P::ASSIGNMENT && TypeAt(i + 2) == P::GT &&
                   IndexAt(i + 1) + 1 == IndexAt(i + 2);
        }
    }
}

// Assignment and plain expression both begin with a unary expression, so that operand is read
// once, and the token after it decides which contexts are built around it.
void Reader::Expression(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    auto* c = Make<P::ExpressionContext>(parent, state);
    if (LambdaAhead()) {
        auto* n = Make<P::Non_assignment_expressionContext>(c, 246);
        Lambda(n, 249);
        Close(n);
    } else {
        const std::size_t start = pos_;
        // The operand has no parent or invoking state yet. Attach supplies both, either below as
        // the assignment's left side or at the bottom of Binary.
        ParserRuleContext* unary = Unary(nullptr, 0);
        // ">>=" arrives as ">" and ">=", which must touch.
        if (IsAssignmentOperator(T(0)) || (T(0) == P::GT && T(1) == P::OP_GE && Touching(0))) {
            // The operand is already consumed, so the context is given the saved start; the
            // current position would make it begin at the operator.
            auto* a = Make<P::AssignmentContext>(c, start, 245);
            Attach(a, unary, 253);
            auto* op = Make<P::Assignment_operatorContext>(a, 254);
            if (T(0) == P::GT) Pair<P::Right_shift_assignmentContext>(op, 267, P::GT, P::OP_GE);
            else Term(op);
            Close(op);
            // Recursing for the right side groups "a = b = c" as a = (b = c).
            Expression(a, 255);
            Close(a);
        } else {
            auto* n = Make<P::Non_assignment_expressionContext>(c, start, 246);
            Conditional(n, 250, unary, start);
            Close(n);
        }
    }
    Close(c);
}

// For places where no assignment may stand. In the initializer "{ a = 1 }" it reads "a" and leaves
// the "=", at which the caller's check for "}" gives up.
void Reader::NonAssignment(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    auto* c = Make<P::Non_assignment_expressionContext>(parent, state);
    if (LambdaAhead()) Lambda(c, 249);
    else Conditional(c, 250, nullptr, pos_);
    Close(c);
}

void Reader::Lambda(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Lambda_expressionContext>(parent, state);
    auto* sig = Make<P::Anonymous_function_signatureContext>(c, 600);
    if (T(0) == P::OPEN_PARENS) {
        Term(sig);
        if (T(0) != P::CLOSE_PARENS) {
            auto* list = Make<P::Explicit_anonymous_function_parameter_listContext>(sig, 607);
            // ArgDeclaration closes the context it is given, so the parameter needs no Close here.
            // The first parameter and those after a comma have different call sites, hence 613 and
            // 615.
            ArgDeclaration(Make<P::Explicit_anonymous_function_parameterContext>(list, 613), 621, 622, 624);
            while (T(0) == P::COMMA) {
                Term(list);
                ArgDeclaration(Make<P::Explicit_anonymous_function_parameterContext>(list, 615), 621, 622, 624);
            }
            Close(list);
        }
        Expect(P::CLOSE_PARENS, sig);
    } else {
        Identifier(sig, 610);
    }
    Close(sig);
    RightArrow(c, 601);
    auto* body = Make<P::Anonymous_function_bodyContext>(c, 602);
    // A brace after the arrow is taken as a block, since no expression read here starts with one.
    if (T(0) == P::OPEN_BRACE) Block(body, 628);
    else Expression(body, 627);
    Close(body);
    Close(c);
}

// Both branches go through Expression, so they may hold assignments or further conditionals: "a ?
// b : c ? d : e" groups as a ? b : (c ? d : e).
void Reader::Conditional(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start) {
    auto* c = Make<P::Conditional_expressionContext>(parent, start, state);
    NullCoalescing(c, 270, unary, start);
    if (T(0) == P::INTERR) {
        Term(c);
        Expression(c, 272);
        Expect(P::COLON, c);
        Expression(c, 274);
    }
    Close(c);
}

void Reader::NullCoalescing(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start) {
    Nest nest(*this);
    auto* c = Make<P::Null_coalescing_expressionContext>(parent, start, state);
    Binary(0, c, 278, unary, start);
    if (T(0) == P::OP_COALESCING) {
        Term(c);
        // Only the leftmost operand can have been read in advance; this one starts afresh at the
        // current token.
        NullCoalescing(c, 280, nullptr, pos_);
    }
    Close(c);
}

// UnaryLevel must not be passed, as it would fall into the multiplicative default. Binary returns
// before that can happen.
ParserRuleContext* Reader::MakeLevel(int level, ParserRuleContext* parent, std::size_t start, std::size_t state) {
    switch (level) {
        case Or: return Make<P::Conditional_or_expressionContext>(parent, start, state);
        case And: return Make<P::Conditional_and_expressionContext>(parent, start, state);
        case BitOr: return Make<P::Inclusive_or_expressionContext>(parent, start, state);
        case BitXor: return Make<P::Exclusive_or_expressionContext>(parent, start, state);
        case BitAnd: return Make<P::And_expressionContext>(parent, start, state);
        case Equality: return Make<P::Equality_expressionContext>(parent, start, state);
        case Relational: return Make<P::Relational_expressionContext>(parent, start, state);
        case Shift: return Make<P::Shift_expressionContext>(parent, start, state);
        case Additive: return Make<P::Additive_expressionContext>(parent, start, state);
        default: return Make<P::Multiplicative_expressionContext>(parent, start, state);
    }
}

bool Reader::OperatorOf(int level) const {
    const std::size_t t = T(0);
    switch (level) {
        case Or: return t == P::OP_OR;
        case And: return t == P::OP_AND;
        case BitOr: return t == P::BITWISE_OR;
        case BitXor: return t == P::CARET;
        case BitAnd: return t == P::AMP;
        case Equality: return t == P::OP_EQ || t == P::OP_NE;
        case Relational:
            return t == P::LT || t == P::GT || t == P::OP_LE || t == P::OP_GE || t == P::IS || t == P::AS;
        // Two touching ">" are a shift. Shift is nested inside Relational and so tests first;
        // otherwise Relational would take the first ">" as a comparison.
        case Shift: return t == P::OP_LEFT_SHIFT || (t == P::GT && T(1) == P::GT && Touching(0));
        case Additive: return t == P::PLUS || t == P::MINUS;
        default: return t == P::STAR || t == P::DIV || t == P::PERCENT;
    }
}

// Every level makes its context even when its operator is absent, so a lone "1" sits under ten of
// them. Operators of one level stay flat: "a - b - c" is one additive context with five children.
// Tighter ones nest: in "a + b * c" the product is the second operand.
void Reader::Binary(int level, ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary,
            std::size_t start) {
    if (level == UnaryLevel) {
        // An operand read in advance ends up here, below the multiplicative context, and gets that
        // call site's state in place of the placeholder 0.
        if (unary != nullptr) Attach(parent, unary, state);
        else Unary(parent, state);
        return;
    }
    ParserRuleContext* c = MakeLevel(level, parent, start, state);
    Binary(level + 1, c, kFirstOperand[level], unary, start);
    while (OperatorOf(level)) {
        if (level == Shift && T(0) == P::GT) {
            Pair<P::Right_shiftContext>(c, 345, P::GT, P::GT);
        } else if (level == Relational && T(0) == P::IS) {
            // The keyword belongs to the relational context, so it is taken before the type's own
            // context is made.
            Term(c);
            auto* is = Make<P::IsTypeContext>(c, 335);
            Type(is, 587);
            while (RankAt(pos_)) RankSpecifier(is, 588);
            // A '?' before what only an expression starts with is the "?:".
            if (T(0) == P::INTERR && !OnlyAfterCast(T(1)) && T(1) != P::OPEN_PARENS) Term(is);
            Close(is);
            // The right side was a type, not an operand, so the operand call at the loop's end
            // must be skipped. In "x is int ? 1 : 2" the "?" is still unread here and goes to
            // Conditional.
            continue;
        } else if (level == Relational && T(0) == P::AS) {
            Term(c);
            Type(c, 337);
            continue;
        } else {
            Term(c);
        }
        // The given operand was used up by the first call, so later operands pass null and start
        // at the current token.
        Binary(level + 1, c, kNextOperand[level], nullptr, pos_);
    }
    Close(c);
}

// With "(" current, "(int)x" is a cast because a name follows the ")". "(a + b)" is not, as the
// scan stops at "+". "(a) - b" fits both readings and is counted as a parenthesised expression;
// the ninth such group gives up. Since a call can raise the count, ask once per group.
bool Reader::CastAhead() {
    const std::size_t q = ScanType(pos_ + 1);
    if (q == kNone || TypeAt(q) != P::CLOSE_PARENS) return false;
    if (OnlyAfterCast(TypeAt(q + 1))) return true;
    // Both readings stay open: the generated parser looks far ahead here,
    // and a long run of them is bounded by its work budget.
    if (++parenGroups_ > 8) throw GiveUp{};
    return false;
}

// With a null parent the node stays detached and the caller must attach it; Expression relies on
// this.
ParserRuleContext* Reader::Unary(ParserRuleContext* parent, std::size_t state) {
    Nest nest(*this);
    auto* c = Make<P::Unary_expressionContext>(parent, state);
    // Each prefix operator's operand has its own call site.
    std::size_t operand = 0;
    switch (T(0)) {
        case P::PLUS: operand = 372; break;
        case P::MINUS: operand = 374; break;
        case P::BANG: operand = 376; break;
        case P::TILDE: operand = 378; break;
        case P::OP_INC: operand = 380; break;
        case P::OP_DEC: operand = 382; break;
        case P::AMP: operand = 389; break;
        case P::STAR: operand = 391; break;
        case P::OPEN_PARENS:
            if (CastAhead()) {
                Term(c);
                Type(c, 384);
                Expect(P::CLOSE_PARENS, c);
                // The cast applies to one unary expression, so "(int)a + b" casts only "a".
                Unary(c, 386);
                return Close(c);
            }
            break;
        default: break;
    }
    // No operand state is 0, so 0 means that no prefix operator was found. The operator is
    // followed by another unary expression, which lets prefixes stack, as in "!!a".
    if (operand != 0) {
        Term(c);
        Unary(c, operand);
    } else {
        PrimaryExpression(c, 370);
    }
    return Close(c);
}

// Suffixes become flat children in source order, not nested nodes: "a.b(1)[2]++" gives the start,
// a member access, an invocation, a bracket expression and the "++" token. A prefix operator
// therefore applies to the whole chain.
void Reader::PrimaryExpression(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Primary_expressionContext>(parent, state);
    c->pe = PrimaryStart(c, 394);
    while (BracketAhead()) BracketExpression(c, 395);
    for (;;) {
        const std::size_t t = T(0);
        if (t == P::DOT) {
            auto* m = Make<P::Member_accessContext>(c, 401);
            Term(m);
            Identifier(m, 487);
            // Type arguments are taken only if the scan finds their closing ">". "a.F<int>(1)" has
            // them, while in "a.b < c;" the "<" is left for the relational level.
            if (TypeArgumentsAhead()) TypeArgumentList(m, 488);
            Close(m);
        } else if (t == P::OPEN_PARENS) {
            auto* m = Make<P::Method_invocationContext>(c, 402);
            Arguments(m, 974);
            Close(m);
        } else if (t == P::OP_INC || t == P::OP_DEC) {
            Term(c);
        } else {
            break;
        }
        while (BracketAhead()) BracketExpression(c, 407);
    }
    Close(c);
}

// Empty parentheses get no argument list node at all. After a comma another argument is required,
// so "f(a,)" gives up in PrimaryStart.
void Reader::Arguments(ParserRuleContext* c, std::size_t state) {
    Expect(P::OPEN_PARENS, c);
    if (T(0) != P::CLOSE_PARENS) {
        auto* list = Make<P::Argument_listContext>(c, state);
        for (std::size_t at = 235;; at = 237) {
            auto* arg = Make<P::ArgumentContext>(list, at);
            Expression(arg, 243);
            Close(arg);
            if (T(0) != P::COMMA) break;
            Term(list);
        }
        Close(list);
    }
    Expect(P::CLOSE_PARENS, c);
}

void Reader::BracketExpression(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Bracket_expressionContext>(parent, state);
    // BracketAhead lets a "?" through only when "[" follows, so this one is not a conditional's.
    // It is taken here before Conditional could see it.
    if (T(0) == P::INTERR) Term(c);
    Expect(P::OPEN_BRACKET, c);
    // At least one index is required; "a[]" gives up.
    Expression(c, 495);
    while (T(0) == P::COMMA) {
        Term(c);
        Expression(c, 497);
    }
    Expect(P::CLOSE_BRACKET, c);
    Close(c);
}

// Makes the labelled alternative that the first token selects. Suffixes are left to
// PrimaryExpression.
P::Primary_expression_startContext* Reader::PrimaryStart(ParserRuleContext* parent, std::size_t state) {
    const std::size_t t = T(0);
    P::Primary_expression_startContext* c = nullptr;
    if (IsLiteral(t)) {
        c = Start<P::LiteralExpressionContext>(parent, state);
        auto* literal = Make<P::LiteralContext>(c, 418);
        if (t == P::TRUE || t == P::FALSE) {
            auto* b = Make<P::Boolean_literalContext>(literal, 928);
            Term(b);
            Close(b);
        } else if (t == P::REGULAR_STRING || t == P::VERBATIUM_STRING) {
            auto* s = Make<P::String_literalContext>(literal, 929);
            Term(s);
            Close(s);
        } else {
            // Numbers, characters and null hang directly under the literal, whereas booleans and
            // strings have a rule node of their own in between.
            Term(literal);
        }
        Close(literal);
    } else if (IsIdentifier(t)) {
        c = Start<P::SimpleNameExpressionContext>(parent, state);
        Identifier(c, 419);
        if (TypeArgumentsAhead()) TypeArgumentList(c, 420);
    } else if (t == P::OPEN_PARENS) {
        c = Start<P::ParenthesisExpressionsContext>(parent, state);
        Parenthesised(c, 424);
    } else if (IsPredefinedType(t)) {
        // Takes just the type keyword; in "int.Parse" the ".Parse" is read afterwards as an
        // ordinary member access.
        c = Start<P::MemberAccessExpressionContext>(parent, state);
        auto* pre = Make<P::Predefined_typeContext>(c, 427);
        Term(pre);
        Close(pre);
    } else if (t == P::LITERAL_ACCESS) {
        c = Start<P::LiteralAccessExpressionContext>(parent, state);
        Term(c);
    } else if (t == P::NEW) {
        c = Start<P::ObjectCreationExpressionContext>(parent, state);
        Term(c);
        ObjectCreation(c);
    } else {
        // Reached by forms with no branch above, such as "typeof", and by tokens that cannot start
        // an expression.
        throw GiveUp{};
    }
    return Close(c);
}

// The caller has consumed "new" and closes `c` itself.
void Reader::ObjectCreation(ParserRuleContext* c) {
    if (T(0) == P::OPEN_BRACKET) {
        // The form without a type, "new[] { 1, 2 }". A size in the brackets fails in
        // RankSpecifier.
        RankSpecifier(c, 466);
        ArrayInitializer(c, 467);
        return;
    }
    // Type also takes empty ranks, so in "new int[] { 1 }" the brackets belong to the type and the
    // brace goes to the collection initializer. In "new int[3]" the "[" is no rank and is left for
    // the bracket case below.
    Type(c, 442);
    switch (T(0)) {
        case P::OPEN_PARENS: {
            auto* creation = Make<P::Object_creation_expressionContext>(c, 443);
            Arguments(creation, 980);
            if (T(0) == P::OPEN_BRACE) CollectionInitializer(creation, 984);
            // Closed after the optional initializer, so that its stop token covers the closing
            // brace.
            Close(creation);
            break;
        }
        case P::OPEN_BRACE: CollectionInitializer(c, 444); break;
        case P::OPEN_BRACKET:
            Term(c);
            ExpressionsInto(Make<P::Expression_listContext>(c, 446), 507, 509);
            Expect(P::CLOSE_BRACKET, c);
            while (RankAt(pos_)) RankSpecifier(c, 448);
            // The initializer is optional once sizes are given: "new int[3]" ends here.
            if (T(0) == P::OPEN_BRACE) ArrayInitializer(c, 454);
            break;
        // A type with neither arguments, initializer nor size, as in "new Foo;", gives up.
        default: throw GiveUp{};
    }
}

// Needs at least one element: "{ }" gives up, unlike in ArrayInitializer.
void Reader::CollectionInitializer(ParserRuleContext* parent, std::size_t state) {
    auto* outer = Make<P::Object_or_collection_initializerContext>(parent, state);
    auto* c = Make<P::Collection_initializerContext>(outer, 515);
    Expect(P::OPEN_BRACE, c);
    for (std::size_t at = 522;; at = 524) {
        auto* element = Make<P::Element_initializerContext>(c, at);
        if (T(0) == P::OPEN_BRACE) {
            Term(element);
            // A braced element holds one or more expressions, as in the pair { "a", 1 }.
            ExpressionsInto(Make<P::Expression_listContext>(element, 537), 507, 509);
            Expect(P::CLOSE_BRACE, element);
        } else {
            NonAssignment(element, 535);
        }
        Close(element);
        // A comma just before "}" is a trailing one. It ends the loop unread, or another element
        // would be expected, and is taken below.
        if (T(0) != P::COMMA || T(1) == P::CLOSE_BRACE) break;
        Term(c);
    }
    if (T(0) == P::COMMA) Term(c);
    Expect(P::CLOSE_BRACE, c);
    Close(c);
    Close(outer);
}

void Reader::ArrayInitializer(ParserRuleContext* parent, std::size_t state) {
    // Nested braces recurse straight into this method without passing through Expression, so it
    // must count its own depth.
    Nest nest(*this);
    auto* c = Make<P::Array_initializerContext>(parent, state);
    Expect(P::OPEN_BRACE, c);
    // "{ }" is accepted and gives a node with just the two braces.
    if (T(0) != P::CLOSE_BRACE) {
        for (std::size_t at = 901;; at = 903) {
            auto* value = Make<P::Variable_initializerContext>(c, at);
            if (T(0) == P::OPEN_BRACE) ArrayInitializer(value, 842);
            else Expression(value, 841);
            Close(value);
            // In "{ 1, 2, }" the loop stops after 2, and the last comma is added below as a child
            // of this node.
            if (T(0) != P::COMMA || T(1) == P::CLOSE_BRACE) break;
            Term(c);
        }
        if (T(0) == P::COMMA) Term(c);
    }
    Expect(P::CLOSE_BRACE, c);
    Close(c);
}

}  // namespace WexScript::directreading
