#include "script/parser/DirectParser.h"

#include <cstdint>

namespace WexScript {

namespace {

using P = CSharpParser;
using antlr4::ParserRuleContext;
using antlr4::Token;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Thrown to give the input to the generated parser.
struct GiveUp {};

bool IsIdentifier(std::size_t t) {
    // '__arglist' is left out on purpose: it is also a parameter of its own,
    // and such input goes to the generated parser.
    return t == P::IDENTIFIER || t == P::VAR || t == P::BY || t == P::SELECT || t == P::WHEN || t == P::WHERE;
}

bool IsIntegralType(std::size_t t) {
    return t == P::BYTE || t == P::CHAR || t == P::INT || t == P::LONG || t == P::SBYTE || t == P::SHORT ||
           t == P::UINT || t == P::ULONG || t == P::USHORT;
}

bool IsSimpleType(std::size_t t) {
    return t == P::BOOL || IsIntegralType(t) || t == P::DOUBLE || t == P::FLOAT || t == P::DECIMAL;
}

bool IsPredefinedType(std::size_t t) { return IsSimpleType(t) || t == P::OBJECT || t == P::STRING; }

bool IsLiteral(std::size_t t) {
    return t == P::TRUE || t == P::FALSE || t == P::REGULAR_STRING || t == P::VERBATIUM_STRING ||
           t == P::INTEGER_LITERAL || t == P::HEX_INTEGER_LITERAL || t == P::REAL_LITERAL ||
           t == P::CHARACTER_LITERAL || t == P::NULL_;
}

bool IsAssignmentOperator(std::size_t t) {
    return t == P::ASSIGNMENT || (t >= P::OP_ADD_ASSIGNMENT && t <= P::OP_XOR_ASSIGNMENT) ||
           t == P::OP_LEFT_SHIFT_ASSIGNMENT;
}

// Tokens after "( type )" that no parenthesised expression can be followed
// by, so the group can only be a cast.
bool OnlyAfterCast(std::size_t t) {
    return IsIdentifier(t) || IsLiteral(t) || IsPredefinedType(t) || t == P::LITERAL_ACCESS || t == P::BANG ||
           t == P::TILDE || t == P::NEW || t == P::TYPEOF;
}

// Children most nodes of a rule get, reserved at once (growing the list one
// by one costs more allocations than the rest of the node).
template <class C> constexpr std::size_t kChildren = 1;
template <> constexpr std::size_t kChildren<P::IfStatementContext> = 7;
template <> constexpr std::size_t kChildren<P::ForeachStatementContext> = 8;
template <> constexpr std::size_t kChildren<P::ForStatementContext> = 9;
template <> constexpr std::size_t kChildren<P::WhileStatementContext> = 5;
template <> constexpr std::size_t kChildren<P::BlockContext> = 3;
template <> constexpr std::size_t kChildren<P::Statement_listContext> = 8;
template <> constexpr std::size_t kChildren<P::DeclarationStatementContext> = 2;
template <> constexpr std::size_t kChildren<P::FunctionDeclarationStatementContext> = 2;
template <> constexpr std::size_t kChildren<P::ExpressionStatementContext> = 2;
template <> constexpr std::size_t kChildren<P::ReturnStatementContext> = 3;
template <> constexpr std::size_t kChildren<P::Method_declarationContext> = 4;
template <> constexpr std::size_t kChildren<P::Local_variable_declarationContext> = 2;
template <> constexpr std::size_t kChildren<P::Local_variable_declaratorContext> = 3;
template <> constexpr std::size_t kChildren<P::AssignmentContext> = 3;
template <> constexpr std::size_t kChildren<P::ParenthesisExpressionsContext> = 3;
template <> constexpr std::size_t kChildren<P::ObjectCreationExpressionContext> = 3;
template <> constexpr std::size_t kChildren<P::Object_creation_expressionContext> = 3;
template <> constexpr std::size_t kChildren<P::Method_invocationContext> = 3;
template <> constexpr std::size_t kChildren<P::Member_accessContext> = 2;
template <> constexpr std::size_t kChildren<P::Type_argument_listContext> = 3;
template <> constexpr std::size_t kChildren<P::Collection_initializerContext> = 7;
template <> constexpr std::size_t kChildren<P::Argument_listContext> = 3;
template <> constexpr std::size_t kChildren<P::Right_arrowContext> = 2;
template <> constexpr std::size_t kChildren<P::Arg_declarationContext> = 2;
template <> constexpr std::size_t kChildren<P::Fixed_parametersContext> = 3;
template <> constexpr std::size_t kChildren<P::Lambda_expressionContext> = 3;

class Reader {
public:
    Reader(NodeArena& nodes, const std::vector<Token*>& all) : nodes_(nodes) {
        on_.reserve(all.size() / 2 + 2);
        for (Token* t : all) {
            if (t->getChannel() != Token::DEFAULT_CHANNEL) continue;
            on_.push_back(t);
            types_.push_back(t->getType());
            indexes_.push_back(t->getTokenIndex());
        }
        nodes_.Reserve(on_.size() * 4);  // about three rule nodes and a terminal per token
        // Lookahead past the end reads EOF.
        for (int i = 0; i < 4; ++i) {
            types_.push_back(Token::EOF);
            indexes_.push_back(kNone);
        }
    }

    ParserRuleContext* Run() {
        if (on_.empty() || on_.back()->getType() != Token::EOF) return nullptr;
        try {
            ParserRuleContext* list = StatementList(nullptr, 0);
            if (T(0) != Token::EOF) return nullptr;
            list->invokingState = kNone;  // the root's, as the generated entry leaves it
            return list;
        } catch (const GiveUp&) {
            return nullptr;
        }
    }

private:
    NodeArena& nodes_;
    std::vector<Token*> on_;  // default-channel tokens, EOF last
    std::vector<std::size_t> types_;
    std::vector<std::size_t> indexes_;  // stream indexes (every channel counts)
    std::size_t pos_ = 0;
    std::size_t depth_ = 0;
    std::size_t parenGroups_ = 0;  // "( type )" groups read as expressions in a row

    struct Nest {
        explicit Nest(Reader& r) : reader(r) {
            if (++reader.depth_ > DirectParser::MaxNesting) throw GiveUp{};
        }
        ~Nest() { --reader.depth_; }
        Reader& reader;
    };

    // ---- tokens and nodes ----------------------------------------------

    std::size_t T(std::size_t k) const { return types_[pos_ + k]; }
    std::size_t TypeAt(std::size_t i) const { return i < types_.size() ? types_[i] : Token::EOF; }
    // True when the tokens at k and k + 1 touch (nothing of any channel between).
    bool Touching(std::size_t k) const {
        return indexes_[pos_ + k] != kNone && indexes_[pos_ + k] + 1 == indexes_[pos_ + k + 1];
    }

    // `state` is the invoking state the generated rule records: the
    // automaton state of its call site in the calling rule.
    template <class C>
    C* Make(ParserRuleContext* parent, std::size_t start, std::size_t state) {
        C* c = nodes_.Make<C>(parent, state);
        if constexpr (kChildren<C> > 1) c->children.reserve(kChildren<C>);
        c->start = on_[start];
        if (parent != nullptr) parent->children.push_back(c);
        return c;
    }
    template <class C>
    C* Make(ParserRuleContext* parent, std::size_t state) {
        return Make<C>(parent, pos_, state);
    }
    // A labelled alternative: made from its rule's context, as the generated
    // rules do.
    template <class Alt, class Base>
    Alt* MakeAlt(ParserRuleContext* parent, std::size_t state) {
        Base base(parent, state);
        base.start = on_[pos_];
        Alt* c = nodes_.Make<Alt>(&base);
        if constexpr (kChildren<Alt> > 1) c->children.reserve(kChildren<Alt>);
        if (parent != nullptr) parent->children.push_back(c);
        return c;
    }
    static void Attach(ParserRuleContext* parent, ParserRuleContext* child, std::size_t state) {
        child->parent = parent;
        child->invokingState = state;
        parent->children.push_back(child);
    }
    template <class C>
    C* Close(C* c) {
        c->stop = pos_ > 0 ? on_[pos_ - 1] : nullptr;
        return c;
    }
    Token* Term(ParserRuleContext* ctx) {
        Token* t = on_[pos_];
        ctx->addChild(nodes_.Make<antlr4::tree::TerminalNodeImpl>(t));
        ++pos_;
        return t;
    }
    Token* Expect(std::size_t type, ParserRuleContext* ctx) {
        if (T(0) != type) throw GiveUp{};
        return Term(ctx);
    }

    // ---- scans (no nodes): where a type would end, or kNone -------------

    bool RankAt(std::size_t i) const {
        if (TypeAt(i) != P::OPEN_BRACKET) return false;
        ++i;
        while (TypeAt(i) == P::COMMA) ++i;
        return TypeAt(i) == P::CLOSE_BRACKET;
    }
    std::size_t RankEnd(std::size_t i) const {
        ++i;
        while (TypeAt(i) == P::COMMA) ++i;
        return i + 1;
    }
    std::size_t ScanType(std::size_t i, std::size_t nesting = 0) const {
        if (nesting > DirectParser::MaxNesting) throw GiveUp{};
        const std::size_t t = TypeAt(i);
        if (IsPredefinedType(t)) {
            ++i;
        } else if (IsIdentifier(t)) {
            i = ScanTypeName(i, nesting);
        } else {
            return kNone;
        }
        while (RankAt(i)) i = RankEnd(i);
        return i;
    }
    std::size_t ScanTypeName(std::size_t i, std::size_t nesting) const {
        ++i;
        if (TypeAt(i) == P::LT) {
            const std::size_t j = ScanTypeArguments(i, nesting);
            if (j != kNone) i = j;
        }
        while (TypeAt(i) == P::DOT && IsIdentifier(TypeAt(i + 1))) {
            i += 2;
            if (TypeAt(i) == P::LT) {
                const std::size_t j = ScanTypeArguments(i, nesting);
                if (j != kNone) i = j;
            }
        }
        return i;
    }
    // At "<": the end of the type-argument list, or kNone.
    std::size_t ScanTypeArguments(std::size_t i, std::size_t nesting) const {
        i = ScanType(i + 1, nesting + 1);
        if (i == kNone) return kNone;
        while (TypeAt(i) == P::COMMA) {
            i = ScanType(i + 1, nesting + 1);
            if (i == kNone) return kNone;
        }
        return TypeAt(i) == P::GT ? i + 1 : kNone;
    }
    bool TypeArgumentsAhead() const { return T(0) == P::LT && ScanTypeArguments(pos_, 0) != kNone; }

    // "type identifier" at the current token (a declaration's start): the
    // position of the identifier, or kNone.
    std::size_t DeclaratorAhead() const {
        const std::size_t q = ScanType(pos_);
        return q != kNone && IsIdentifier(TypeAt(q)) ? q : kNone;
    }

    // ---- names and types ---------------------------------------------------
    // Each rule takes the invoking state of its context (see Make).

    void Identifier(ParserRuleContext* parent, std::size_t state) {
        if (!IsIdentifier(T(0))) throw GiveUp{};
        auto* c = Make<P::IdentifierContext>(parent, state);
        Term(c);
        Close(c);
    }

    void NamespaceOrTypeName(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Namespace_or_type_nameContext>(parent, state);
        Identifier(c, 180);
        if (TypeArgumentsAhead()) TypeArgumentList(c, 181);
        while (T(0) == P::DOT && IsIdentifier(T(1))) {
            Term(c);
            Identifier(c, 185);
            if (TypeArgumentsAhead()) TypeArgumentList(c, 186);
        }
        Close(c);
    }

    void TypeArgumentList(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Type_argument_listContext>(parent, state);
        Expect(P::LT, c);
        Type(c, 225);
        while (T(0) == P::COMMA) {
            Term(c);
            Type(c, 227);
        }
        Expect(P::GT, c);
        Close(c);
    }

    void Type(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::Type_Context>(parent, state);
        const std::size_t t = T(0);
        if (IsSimpleType(t)) {
            auto* base = Make<P::Base_typeContext>(c, 194);
            auto* simple = Make<P::Simple_typeContext>(base, 201);
            if (t == P::BOOL) {
                Term(simple);
            } else {
                auto* numeric = Make<P::Numeric_typeContext>(simple, 205);
                if (IsIntegralType(t)) {
                    auto* integral = Make<P::Integral_typeContext>(numeric, 209);
                    Term(integral);
                    Close(integral);
                } else if (t == P::DECIMAL) {
                    Term(numeric);
                } else {
                    auto* floating = Make<P::Floating_point_typeContext>(numeric, 210);
                    Term(floating);
                    Close(floating);
                }
                Close(numeric);
            }
            Close(simple);
            Close(base);
        } else {
            auto* base = Make<P::Base_typeContext>(c, 194);
            auto* cls = Make<P::Class_typeContext>(base, 202);
            if (t == P::OBJECT || t == P::STRING) Term(cls);
            else NamespaceOrTypeName(cls, 218);
            Close(cls);
            Close(base);
        }
        while (RankAt(pos_)) RankSpecifier(c, 195);
        Close(c);
    }

    void RankSpecifier(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Rank_specifierContext>(parent, state);
        Expect(P::OPEN_BRACKET, c);
        while (T(0) == P::COMMA) Term(c);
        Expect(P::CLOSE_BRACKET, c);
        Close(c);
    }

    // 'var' the keyword (a name may be called var too: then it is a type).
    void LocalVariableType(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Local_variable_typeContext>(parent, state);
        if ((T(0) == P::VAR && IsIdentifier(T(1))) || T(0) == P::FUNCTION) Term(c);
        else Type(c, 750);
        Close(c);
    }

    bool LocalDeclarationAhead() const {
        return (T(0) == P::VAR && IsIdentifier(T(1))) || T(0) == P::FUNCTION || DeclaratorAhead() != kNone;
    }

    // ---- statements --------------------------------------------------------

    ParserRuleContext* StatementList(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Statement_listContext>(parent, state);
        do {
            Statement(c, 781);
        } while (T(0) != Token::EOF && T(0) != P::CLOSE_BRACE && T(0) != P::CASE && T(0) != P::DEFAULT);
        return Close(c);
    }

    void Statement(ParserRuleContext* parent, std::size_t state) {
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
        if (t == P::VAR && IsIdentifier(T(1))) {
            function = T(2) == P::OPEN_PARENS;
            declaration = !function;
        } else if (!function && !declaration && (IsIdentifier(t) || IsPredefinedType(t))) {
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

    void EmbeddedStatement(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::Embedded_statementContext>(parent, state);
        if (T(0) == P::OPEN_BRACE) Block(c, 646);
        else SimpleEmbeddedStatement(c, 647);
        Close(c);
    }

    void IfBody(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::If_bodyContext>(parent, state);
        if (T(0) == P::OPEN_BRACE) Block(c, 762);
        else SimpleEmbeddedStatement(c, 763);
        Close(c);
    }

    void Block(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::BlockContext>(parent, state);
        Expect(P::OPEN_BRACE, c);
        if (T(0) != P::CLOSE_BRACE) StatementList(c, 734);
        Expect(P::CLOSE_BRACE, c);
        Close(c);
    }

    template <class Alt>
    Alt* Simple(ParserRuleContext* parent, std::size_t state) {
        return MakeAlt<Alt, P::Simple_embedded_statementContext>(parent, state);
    }

    void Parenthesised(ParserRuleContext* c, std::size_t state) {
        Expect(P::OPEN_PARENS, c);
        Expression(c, state);
        Expect(P::CLOSE_PARENS, c);
    }

    void SimpleEmbeddedStatement(ParserRuleContext* parent, std::size_t state) {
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
            default:
                c = Simple<P::ExpressionStatementContext>(parent, state);
                Expression(c, 651);
                Expect(P::SEMICOLON, c);
                break;
        }
        Close(c);
    }

    void SwitchSection(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Switch_sectionContext>(parent, state);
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
        StatementList(c, 771);
        Close(c);
    }

    void LocalVariableDeclaration(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Local_variable_declarationContext>(parent, state);
        LocalVariableType(c, 739);
        LocalVariableDeclarator(c, 740);
        while (T(0) == P::COMMA) {
            Term(c);
            LocalVariableDeclarator(c, 742);
        }
        Close(c);
    }

    void LocalVariableDeclarator(ParserRuleContext* parent, std::size_t state) {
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

    void ForInitializer(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::For_initializerContext>(parent, state);
        if (LocalDeclarationAhead()) {
            LocalVariableDeclaration(c, 786);
            Close(c);
        } else {
            ExpressionsInto(c, 787, 789);
        }
    }

    // expression (',' expression)* into `c`, which it closes; the first
    // expression is called from `first`, the others from `next`.
    void ExpressionsInto(ParserRuleContext* c, std::size_t first, std::size_t next) {
        Expression(c, first);
        while (T(0) == P::COMMA) {
            Term(c);
            Expression(c, next);
        }
        Close(c);
    }

    void MethodDeclaration(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Method_declarationContext>(parent, state);
        auto* name = Make<P::Method_member_nameContext>(c, 943);
        Identifier(name, 956);
        Close(name);
        Expect(P::OPEN_PARENS, c);
        if (T(0) != P::CLOSE_PARENS) {
            auto* list = Make<P::Formal_parameter_listContext>(c, 945);
            auto* fixed = Make<P::Fixed_parametersContext>(list, 856);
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

    // type_ identifier ('=' expression)? into `c`, which it closes; the
    // three parts' invoking states.
    void ArgDeclaration(ParserRuleContext* c, std::size_t type, std::size_t name, std::size_t value) {
        Type(c, type);
        Identifier(c, name);
        if (T(0) == P::ASSIGNMENT) {
            Term(c);
            Expression(c, value);
        }
        Close(c);
    }

    // The two-token operators: the tokens must touch.
    template <class C>
    void Pair(ParserRuleContext* parent, std::size_t state, std::size_t first, std::size_t second) {
        if (T(0) != first || T(1) != second || !Touching(0)) throw GiveUp{};
        auto* c = Make<C>(parent, state);
        c->first = Term(c);
        c->second = Term(c);
        Close(c);
    }
    void RightArrow(ParserRuleContext* parent, std::size_t state) {
        Pair<P::Right_arrowContext>(parent, state, P::ASSIGNMENT, P::GT);
    }

    // ---- expressions -------------------------------------------------------

    bool LambdaAhead() const {
        if (IsIdentifier(T(0))) return T(1) == P::ASSIGNMENT && T(2) == P::GT && Touching(1);
        if (T(0) != P::OPEN_PARENS) return false;
        std::size_t open = 0;
        for (std::size_t i = pos_;; ++i) {
            const std::size_t t = TypeAt(i);
            if (t == Token::EOF) return false;
            if (t == P::OPEN_PARENS) {
                ++open;
            } else if (t == P::CLOSE_PARENS && --open == 0) {
                return TypeAt(i + 1) == P::ASSIGNMENT && TypeAt(i + 2) == P::GT &&
                       indexes_[i + 1] + 1 == indexes_[i + 2];
            }
        }
    }

    void Expression(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::ExpressionContext>(parent, state);
        if (LambdaAhead()) {
            auto* n = Make<P::Non_assignment_expressionContext>(c, 246);
            Lambda(n, 249);
            Close(n);
        } else {
            const std::size_t start = pos_;
            ParserRuleContext* unary = Unary(nullptr, 0);
            if (IsAssignmentOperator(T(0)) || (T(0) == P::GT && T(1) == P::OP_GE && Touching(0))) {
                auto* a = Make<P::AssignmentContext>(c, start, 245);
                Attach(a, unary, 253);
                auto* op = Make<P::Assignment_operatorContext>(a, 254);
                if (T(0) == P::GT) Pair<P::Right_shift_assignmentContext>(op, 267, P::GT, P::OP_GE);
                else Term(op);
                Close(op);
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

    void NonAssignment(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::Non_assignment_expressionContext>(parent, state);
        if (LambdaAhead()) Lambda(c, 249);
        else Conditional(c, 250, nullptr, pos_);
        Close(c);
    }

    void Lambda(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Lambda_expressionContext>(parent, state);
        auto* sig = Make<P::Anonymous_function_signatureContext>(c, 600);
        if (T(0) == P::OPEN_PARENS) {
            Term(sig);
            if (T(0) != P::CLOSE_PARENS) {
                auto* list = Make<P::Explicit_anonymous_function_parameter_listContext>(sig, 607);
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
        if (T(0) == P::OPEN_BRACE) Block(body, 628);
        else Expression(body, 627);
        Close(body);
        Close(c);
    }

    // `unary`, when given, is the first operand, already read from `start`.
    void Conditional(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start) {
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

    void NullCoalescing(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start) {
        Nest nest(*this);
        auto* c = Make<P::Null_coalescing_expressionContext>(parent, start, state);
        Binary(0, c, 278, unary, start);
        if (T(0) == P::OP_COALESCING) {
            Term(c);
            NullCoalescing(c, 280, nullptr, pos_);
        }
        Close(c);
    }

    // Levels of the binary operators, loosest first; past the last comes
    // unary_expression.
    enum Level { Or, And, BitOr, BitXor, BitAnd, Equality, Relational, Shift, Additive, Multiplicative, UnaryLevel };

    ParserRuleContext* MakeLevel(int level, ParserRuleContext* parent, std::size_t start, std::size_t state) {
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

    // Where each level calls the next one from: its first operand, and the
    // operands after an operator.
    static constexpr std::size_t kFirstOperand[] = {283, 291, 299, 307, 315, 323, 331, 343, 354, 362};
    static constexpr std::size_t kNextOperand[] = {285, 293, 301, 309, 317, 325, 333, 348, 356, 364};

    bool OperatorOf(int level) const {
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
            case Shift: return t == P::OP_LEFT_SHIFT || (t == P::GT && T(1) == P::GT && Touching(0));
            case Additive: return t == P::PLUS || t == P::MINUS;
            default: return t == P::STAR || t == P::DIV || t == P::PERCENT;
        }
    }

    void Binary(int level, ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary,
                std::size_t start) {
        if (level == UnaryLevel) {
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
                Term(c);
                auto* is = Make<P::IsTypeContext>(c, 335);
                Type(is, 587);
                while (RankAt(pos_)) RankSpecifier(is, 588);
                // A '?' before what only an expression starts with is the "?:".
                if (T(0) == P::INTERR && !OnlyAfterCast(T(1)) && T(1) != P::OPEN_PARENS) Term(is);
                Close(is);
                continue;
            } else if (level == Relational && T(0) == P::AS) {
                Term(c);
                Type(c, 337);
                continue;
            } else {
                Term(c);
            }
            Binary(level + 1, c, kNextOperand[level], nullptr, pos_);
        }
        Close(c);
    }

    bool CastAhead() {
        const std::size_t q = ScanType(pos_ + 1);
        if (q == kNone || TypeAt(q) != P::CLOSE_PARENS) return false;
        if (OnlyAfterCast(TypeAt(q + 1))) return true;
        // Both readings stay open: the generated parser looks far ahead here,
        // and a long run of them is bounded by its work budget.
        if (++parenGroups_ > 8) throw GiveUp{};
        return false;
    }

    ParserRuleContext* Unary(ParserRuleContext* parent, std::size_t state) {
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
                    Unary(c, 386);
                    return Close(c);
                }
                break;
            default: break;
        }
        if (operand != 0) {
            Term(c);
            Unary(c, operand);
        } else {
            PrimaryExpression(c, 370);
        }
        return Close(c);
    }

    bool BracketAhead() const { return T(0) == P::OPEN_BRACKET || (T(0) == P::INTERR && T(1) == P::OPEN_BRACKET); }

    void PrimaryExpression(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Primary_expressionContext>(parent, state);
        c->pe = PrimaryStart(c, 394);
        while (BracketAhead()) BracketExpression(c, 395);
        for (;;) {
            const std::size_t t = T(0);
            if (t == P::DOT) {
                auto* m = Make<P::Member_accessContext>(c, 401);
                Term(m);
                Identifier(m, 487);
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

    // '(' argument_list? ')' into `c`; `state` is the argument list's.
    void Arguments(ParserRuleContext* c, std::size_t state) {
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

    void BracketExpression(ParserRuleContext* parent, std::size_t state) {
        auto* c = Make<P::Bracket_expressionContext>(parent, state);
        if (T(0) == P::INTERR) Term(c);
        Expect(P::OPEN_BRACKET, c);
        Expression(c, 495);
        while (T(0) == P::COMMA) {
            Term(c);
            Expression(c, 497);
        }
        Expect(P::CLOSE_BRACKET, c);
        Close(c);
    }

    template <class Alt>
    Alt* Start(ParserRuleContext* parent, std::size_t state) {
        return MakeAlt<Alt, P::Primary_expression_startContext>(parent, state);
    }

    P::Primary_expression_startContext* PrimaryStart(ParserRuleContext* parent, std::size_t state) {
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
            throw GiveUp{};
        }
        return Close(c);
    }

    void ObjectCreation(ParserRuleContext* c) {
        if (T(0) == P::OPEN_BRACKET) {
            RankSpecifier(c, 466);
            ArrayInitializer(c, 467);
            return;
        }
        Type(c, 442);
        switch (T(0)) {
            case P::OPEN_PARENS: {
                auto* creation = Make<P::Object_creation_expressionContext>(c, 443);
                Arguments(creation, 980);
                if (T(0) == P::OPEN_BRACE) CollectionInitializer(creation, 984);
                Close(creation);
                break;
            }
            case P::OPEN_BRACE: CollectionInitializer(c, 444); break;
            case P::OPEN_BRACKET:
                Term(c);
                ExpressionsInto(Make<P::Expression_listContext>(c, 446), 507, 509);
                Expect(P::CLOSE_BRACKET, c);
                while (RankAt(pos_)) RankSpecifier(c, 448);
                if (T(0) == P::OPEN_BRACE) ArrayInitializer(c, 454);
                break;
            default: throw GiveUp{};
        }
    }

    // object_or_collection_initializer and its collection_initializer.
    void CollectionInitializer(ParserRuleContext* parent, std::size_t state) {
        auto* outer = Make<P::Object_or_collection_initializerContext>(parent, state);
        auto* c = Make<P::Collection_initializerContext>(outer, 515);
        Expect(P::OPEN_BRACE, c);
        for (std::size_t at = 522;; at = 524) {
            auto* element = Make<P::Element_initializerContext>(c, at);
            if (T(0) == P::OPEN_BRACE) {
                Term(element);
                ExpressionsInto(Make<P::Expression_listContext>(element, 537), 507, 509);
                Expect(P::CLOSE_BRACE, element);
            } else {
                NonAssignment(element, 535);
            }
            Close(element);
            if (T(0) != P::COMMA || T(1) == P::CLOSE_BRACE) break;
            Term(c);
        }
        if (T(0) == P::COMMA) Term(c);
        Expect(P::CLOSE_BRACE, c);
        Close(c);
        Close(outer);
    }

    void ArrayInitializer(ParserRuleContext* parent, std::size_t state) {
        Nest nest(*this);
        auto* c = Make<P::Array_initializerContext>(parent, state);
        Expect(P::OPEN_BRACE, c);
        if (T(0) != P::CLOSE_BRACE) {
            for (std::size_t at = 901;; at = 903) {
                auto* value = Make<P::Variable_initializerContext>(c, at);
                if (T(0) == P::OPEN_BRACE) ArrayInitializer(value, 842);
                else Expression(value, 841);
                Close(value);
                if (T(0) != P::COMMA || T(1) == P::CLOSE_BRACE) break;
                Term(c);
            }
            if (T(0) == P::COMMA) Term(c);
        }
        Expect(P::CLOSE_BRACE, c);
        Close(c);
    }

};

}  // namespace

antlr4::ParserRuleContext* DirectParser::StatementList(NodeArena& nodes, const std::vector<antlr4::Token*>& tokens) {
    Reader reader(nodes, tokens);
    ParserRuleContext* tree = reader.Run();
    if (tree == nullptr) nodes.Clear();
    return tree;
}

}  // namespace WexScript
