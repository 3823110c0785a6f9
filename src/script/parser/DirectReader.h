#pragma once
// The reader behind DirectParser (see there): one recursive-descent function
// per rule, each making its rule's context with the invoking state the
// generated rule records, and giving up (GiveUp) wherever the generated
// parser must decide. Split by topic: DirectReader.cpp (tokens, names and
// types), DirectReaderStatements.cpp, DirectReaderExpressions.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CSharpParser.h"
#include "script/parser/DefaultTokens.h"
#include "script/parser/DirectParser.h"
#include "script/parser/NodeArena.h"

namespace WexScript::directreading {

using P = CSharpParser;
using antlr4::ParserRuleContext;
using antlr4::Token;

inline constexpr std::size_t kNone = DefaultTokens::NoIndex;

// Thrown to give the input to the generated parser.
struct GiveUp {};

inline bool IsIdentifier(std::size_t t) {
    // '__arglist' is left out on purpose: it is also a parameter of its own,
    // and such input goes to the generated parser.
    return t == P::IDENTIFIER || t == P::VAR || t == P::BY || t == P::SELECT || t == P::WHEN || t == P::WHERE;
}

inline bool IsIntegralType(std::size_t t) {
    return t == P::BYTE || t == P::CHAR || t == P::INT || t == P::LONG || t == P::SBYTE || t == P::SHORT ||
           t == P::UINT || t == P::ULONG || t == P::USHORT;
}

inline bool IsSimpleType(std::size_t t) {
    return t == P::BOOL || IsIntegralType(t) || t == P::DOUBLE || t == P::FLOAT || t == P::DECIMAL;
}

inline bool IsPredefinedType(std::size_t t) { return IsSimpleType(t) || t == P::OBJECT || t == P::STRING; }

inline bool IsLiteral(std::size_t t) {
    return t == P::TRUE || t == P::FALSE || t == P::REGULAR_STRING || t == P::VERBATIUM_STRING ||
           t == P::INTEGER_LITERAL || t == P::HEX_INTEGER_LITERAL || t == P::REAL_LITERAL ||
           t == P::CHARACTER_LITERAL || t == P::NULL_;
}

inline bool IsAssignmentOperator(std::size_t t) {
    return t == P::ASSIGNMENT || (t >= P::OP_ADD_ASSIGNMENT && t <= P::OP_XOR_ASSIGNMENT) ||
           t == P::OP_LEFT_SHIFT_ASSIGNMENT;
}

// Tokens after "( type )" that no parenthesised expression can be followed
// by, so the group can only be a cast.
inline bool OnlyAfterCast(std::size_t t) {
    return IsIdentifier(t) || IsLiteral(t) || IsPredefinedType(t) || t == P::LITERAL_ACCESS || t == P::BANG ||
           t == P::TILDE || t == P::NEW || t == P::TYPEOF;
}

// Children most nodes of a rule get, reserved at once (growing the list one
// by one costs more allocations than the rest of the node).
template <class C> inline constexpr std::size_t kChildren = 1;
template <> inline constexpr std::size_t kChildren<P::IfStatementContext> = 7;
template <> inline constexpr std::size_t kChildren<P::ForeachStatementContext> = 8;
template <> inline constexpr std::size_t kChildren<P::ForStatementContext> = 9;
template <> inline constexpr std::size_t kChildren<P::WhileStatementContext> = 5;
template <> inline constexpr std::size_t kChildren<P::BlockContext> = 3;
// Statement lists reserve in StatementList: a block's list seldom holds more than one.
template <> inline constexpr std::size_t kChildren<P::Statement_listContext> = 0;
template <> inline constexpr std::size_t kChildren<P::DeclarationStatementContext> = 2;
template <> inline constexpr std::size_t kChildren<P::FunctionDeclarationStatementContext> = 2;
template <> inline constexpr std::size_t kChildren<P::ExpressionStatementContext> = 2;
template <> inline constexpr std::size_t kChildren<P::ReturnStatementContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Method_declarationContext> = 4;
template <> inline constexpr std::size_t kChildren<P::Local_variable_declarationContext> = 2;
template <> inline constexpr std::size_t kChildren<P::Local_variable_declaratorContext> = 3;
template <> inline constexpr std::size_t kChildren<P::AssignmentContext> = 3;
template <> inline constexpr std::size_t kChildren<P::ParenthesisExpressionsContext> = 3;
template <> inline constexpr std::size_t kChildren<P::ObjectCreationExpressionContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Object_creation_expressionContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Method_invocationContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Member_accessContext> = 2;
template <> inline constexpr std::size_t kChildren<P::Type_argument_listContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Collection_initializerContext> = 7;
template <> inline constexpr std::size_t kChildren<P::Argument_listContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Right_arrowContext> = 2;
template <> inline constexpr std::size_t kChildren<P::Arg_declarationContext> = 2;
template <> inline constexpr std::size_t kChildren<P::Fixed_parametersContext> = 3;
template <> inline constexpr std::size_t kChildren<P::Lambda_expressionContext> = 3;

class Reader {
public:
    // `on` must outlive the reader.
    Reader(NodeArena& nodes, const DefaultTokens& on);

    ParserRuleContext* Run();

    // Reads the statement list one statement at a time (see DirectParser::EachStatement).
    using StatementSink = DirectParser::StatementSink;
    bool Each(const StatementSink& each);

private:
    NodeArena& nodes_;
    const std::vector<Token*>& on_;  // default-channel tokens, EOF last
    const std::vector<std::int32_t>& types_;
    const std::vector<std::int32_t>& indexes_;  // stream indexes (every channel counts)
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

    std::size_t T(std::size_t k) const { return DefaultTokens::Widen(types_[pos_ + k]); }
    std::size_t TypeAt(std::size_t i) const { return i < types_.size() ? DefaultTokens::Widen(types_[i]) : Token::EOF; }
    std::size_t IndexAt(std::size_t i) const { return DefaultTokens::Widen(indexes_[i]); }
    // True when the tokens at k and k + 1 touch (nothing of any channel between).
    bool Touching(std::size_t k) const;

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
    static void Attach(ParserRuleContext* parent, ParserRuleContext* child, std::size_t state);
    template <class C>
    C* Close(C* c) {
        c->stop = pos_ > 0 ? on_[pos_ - 1] : nullptr;
        return c;
    }
    Token* Term(ParserRuleContext* ctx);
    Token* Expect(std::size_t type, ParserRuleContext* ctx);

    // ---- scans (no nodes): where a type would end, or kNone -------------

    bool RankAt(std::size_t i) const;
    std::size_t RankEnd(std::size_t i) const;
    std::size_t ScanType(std::size_t i, std::size_t nesting = 0) const;
    std::size_t ScanTypeName(std::size_t i, std::size_t nesting) const;
    // At "<": the end of the type-argument list, or kNone.
    std::size_t ScanTypeArguments(std::size_t i, std::size_t nesting) const;
    bool TypeArgumentsAhead() const { return T(0) == P::LT && ScanTypeArguments(pos_, 0) != kNone; }

    // "type identifier" at the current token (a declaration's start): the
    // position of the identifier, or kNone.
    std::size_t DeclaratorAhead() const;

    // ---- names and types ---------------------------------------------------
    // Each rule takes the invoking state of its context (see Make).

    void Identifier(ParserRuleContext* parent, std::size_t state);

    void NamespaceOrTypeName(ParserRuleContext* parent, std::size_t state);

    void TypeArgumentList(ParserRuleContext* parent, std::size_t state);

    void Type(ParserRuleContext* parent, std::size_t state);

    void RankSpecifier(ParserRuleContext* parent, std::size_t state);

    // 'var' the keyword (a name may be called var too: then it is a type).
    void LocalVariableType(ParserRuleContext* parent, std::size_t state);

    bool LocalDeclarationAhead() const;

    // ---- statements --------------------------------------------------------

    ParserRuleContext* StatementList(ParserRuleContext* parent, std::size_t state);

    void Statement(ParserRuleContext* parent, std::size_t state);

    void EmbeddedStatement(ParserRuleContext* parent, std::size_t state);

    void IfBody(ParserRuleContext* parent, std::size_t state);

    void Block(ParserRuleContext* parent, std::size_t state);

    template <class Alt>
    Alt* Simple(ParserRuleContext* parent, std::size_t state) {
        return MakeAlt<Alt, P::Simple_embedded_statementContext>(parent, state);
    }

    void Parenthesised(ParserRuleContext* c, std::size_t state);

    void SimpleEmbeddedStatement(ParserRuleContext* parent, std::size_t state);

    void SwitchSection(ParserRuleContext* parent, std::size_t state);

    void LocalVariableDeclaration(ParserRuleContext* parent, std::size_t state);

    void LocalVariableDeclarator(ParserRuleContext* parent, std::size_t state);

    void ForInitializer(ParserRuleContext* parent, std::size_t state);

    // expression (',' expression)* into `c`, which it closes; the first
    // expression is called from `first`, the others from `next`.
    void ExpressionsInto(ParserRuleContext* c, std::size_t first, std::size_t next);

    void MethodDeclaration(ParserRuleContext* parent, std::size_t state);

    // type_ identifier ('=' expression)? into `c`, which it closes; the
    // three parts' invoking states.
    void ArgDeclaration(ParserRuleContext* c, std::size_t type, std::size_t name, std::size_t value);

    // The two-token operators: the tokens must touch.
    template <class C>
    void Pair(ParserRuleContext* parent, std::size_t state, std::size_t first, std::size_t second) {
        if (T(0) != first || T(1) != second || !Touching(0)) throw GiveUp{};
        auto* c = Make<C>(parent, state);
        c->first = Term(c);
        c->second = Term(c);
        Close(c);
    }
    void RightArrow(ParserRuleContext* parent, std::size_t state);

    // ---- expressions -------------------------------------------------------

    bool LambdaAhead() const;

    void Expression(ParserRuleContext* parent, std::size_t state);

    void NonAssignment(ParserRuleContext* parent, std::size_t state);

    void Lambda(ParserRuleContext* parent, std::size_t state);

    // `unary`, when given, is the first operand, already read from `start`.
    void Conditional(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start);

    void NullCoalescing(ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary, std::size_t start);

    // Levels of the binary operators, loosest first; past the last comes
    // unary_expression.
    enum Level { Or, And, BitOr, BitXor, BitAnd, Equality, Relational, Shift, Additive, Multiplicative, UnaryLevel };

    ParserRuleContext* MakeLevel(int level, ParserRuleContext* parent, std::size_t start, std::size_t state);

    // Where each level calls the next one from: its first operand, and the
    // operands after an operator.
    static constexpr std::size_t kFirstOperand[] = {283, 291, 299, 307, 315, 323, 331, 343, 354, 362};
    static constexpr std::size_t kNextOperand[] = {285, 293, 301, 309, 317, 325, 333, 348, 356, 364};

    bool OperatorOf(int level) const;

    void Binary(int level, ParserRuleContext* parent, std::size_t state, ParserRuleContext* unary,
                std::size_t start);

    bool CastAhead();

    ParserRuleContext* Unary(ParserRuleContext* parent, std::size_t state);

    bool BracketAhead() const { return T(0) == P::OPEN_BRACKET || (T(0) == P::INTERR && T(1) == P::OPEN_BRACKET); }

    void PrimaryExpression(ParserRuleContext* parent, std::size_t state);

    // '(' argument_list? ')' into `c`; `state` is the argument list's.
    void Arguments(ParserRuleContext* c, std::size_t state);

    void BracketExpression(ParserRuleContext* parent, std::size_t state);

    template <class Alt>
    Alt* Start(ParserRuleContext* parent, std::size_t state) {
        return MakeAlt<Alt, P::Primary_expression_startContext>(parent, state);
    }

    P::Primary_expression_startContext* PrimaryStart(ParserRuleContext* parent, std::size_t state);

    void ObjectCreation(ParserRuleContext* c);

    // object_or_collection_initializer and its collection_initializer.
    void CollectionInitializer(ParserRuleContext* parent, std::size_t state);

    void ArrayInitializer(ParserRuleContext* parent, std::size_t state);
};

}  // namespace WexScript::directreading
