// The reader's frame: tokens, nodes, the scans that look ahead, names and types.
#include "script/parser/DirectReader.h"

namespace WexScript::directreading {

// All three lists come from the same `on` and are read with one index, pos_, so entry i of each
// must describe the same token.
Reader::Reader(NodeArena& nodes, const DefaultTokens& on)
    : nodes_(nodes), on_(on.tokens), types_(on.types), indexes_(on.indexes) {}

ParserRuleContext* Reader::Run() {
    // T() reads without a bounds check, so the lists must end with EOF. It is the sentinel that
    // stops the reading, and an input without it is refused at once.
    if (on_.empty() || on_.back()->getType() != Token::EOF) return nullptr;
    nodes_.Reserve(on_.size() * 4);  // about three rule nodes and a terminal per token
    try {
        ParserRuleContext* list = StatementList(nullptr, 0);
        // The list can also end before the text does, for example at a stray "}". What follows is
        // then unread, so the tree is not handed out.
        if (T(0) != Token::EOF) return nullptr;
        list->invokingState = kNone;  // the root's, as the generated entry leaves it
        return list;
    } catch (const GiveUp&) {
        // Nodes made before giving up are not released here.
        return nullptr;
    }
}

bool Reader::Each(const StatementSink& each) {
    if (on_.empty() || on_.back()->getType() != Token::EOF) return false;
    try {
        // As StatementList, but each statement is handed over and released
        // before the next is read.
        auto* list = Make<P::Statement_listContext>(nullptr, 0);
        // The list is made before the loop's first mark, so releasing a statement leaves the list
        // itself alive.
        list->invokingState = kNone;
        // The loop tests after reading, so at least one statement must be there.
        do {
            const NodeArena::Mark mark = nodes_.Here();
            Statement(list, 781);
            each(list, static_cast<ParserRuleContext*>(list->children.back()));
            // The statement leaves the list before its memory is released, so the list does not
            // keep a pointer to a released node. The sink must not keep the statement either.
            list->children.pop_back();
            nodes_.Release(mark);
        } while (T(0) != Token::EOF && T(0) != P::CLOSE_BRACE && T(0) != P::CASE && T(0) != P::DEFAULT);
        // A closing brace, "case" or "default" also ends the loop, but at the top level that is a
        // failure, even though earlier statements were already handed over.
        return T(0) == Token::EOF;
    } catch (const GiveUp&) {
        return false;
    }
}

// Stream indexes count hidden tokens too: ">" at 7 and ">" at 8 touch, while a space token between
// them would move the second to 9. A token with no index touches nothing.
bool Reader::Touching(std::size_t k) const {
    return IndexAt(pos_ + k) != kNone && IndexAt(pos_ + k) + 1 == IndexAt(pos_ + k + 1);
}

// Adopts a node that was made without a parent. It is appended last, so it must be attached before
// any later sibling is made.
void Reader::Attach(ParserRuleContext* parent, ParserRuleContext* child, std::size_t state) {
    child->parent = parent;
    child->invokingState = state;
    parent->children.push_back(child);
}

// Takes the current token whatever its type, so callers test T(0) first or go through Expect.
Token* Reader::Term(ParserRuleContext* ctx) {
    Token* t = on_[pos_];
    ctx->addChild(nodes_.Make<antlr4::tree::TerminalNodeImpl>(t));
    ++pos_;
    return t;
}

Token* Reader::Expect(std::size_t type, ParserRuleContext* ctx) {
    if (T(0) != type) throw GiveUp{};
    return Term(ctx);
}

// Tells a rank such as "[,]" from an index such as "[3]": only commas may stand between the
// brackets.
bool Reader::RankAt(std::size_t i) const {
    if (TypeAt(i) != P::OPEN_BRACKET) return false;
    ++i;
    while (TypeAt(i) == P::COMMA) ++i;
    return TypeAt(i) == P::CLOSE_BRACKET;
}

// Needs RankAt(i) to hold, as the closing bracket is not checked again. For "[,,]" at 10 it
// returns 14.
std::size_t Reader::RankEnd(std::size_t i) const {
    ++i;
    while (TypeAt(i) == P::COMMA) ++i;
    return i + 1;
}

// Returns the position just past the type. For "List<int>[] x" at 0 the name and its arguments end
// at 4 and the rank at 6. Too deep a nesting throws rather than returning kNone, since it says
// nothing about whether a type is there.
std::size_t Reader::ScanType(std::size_t i, std::size_t nesting) const {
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

// A "<" that opens no complete argument list is not a failure; the name just ends before it. In "a
// < b;" the result is the position of "<".
std::size_t Reader::ScanTypeName(std::size_t i, std::size_t nesting) const {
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

std::size_t Reader::ScanTypeArguments(std::size_t i, std::size_t nesting) const {
    i = ScanType(i + 1, nesting + 1);
    if (i == kNone) return kNone;
    while (TypeAt(i) == P::COMMA) {
        i = ScanType(i + 1, nesting + 1);
        if (i == kNone) return kNone;
    }
    // Each ">" is its own token, so in "A<B<C>>" the inner list takes the first and the outer list
    // the second.
    return TypeAt(i) == P::GT ? i + 1 : kNone;
}

// "Foo x" qualifies, while "foo.Bar()" does not, because the scan stops at "(".
std::size_t Reader::DeclaratorAhead() const {
    const std::size_t q = ScanType(pos_);
    return q != kNone && IsIdentifier(TypeAt(q)) ? q : kNone;
}

void Reader::Identifier(ParserRuleContext* parent, std::size_t state) {
    if (!IsIdentifier(T(0))) throw GiveUp{};
    auto* c = Make<P::IdentifierContext>(parent, state);
    Term(c);
    Close(c);
}

// Makes the same choices as ScanTypeName, so the nodes cover the tokens the scan measured. A dot
// with no identifier after it is left to the caller.
void Reader::NamespaceOrTypeName(ParserRuleContext* parent, std::size_t state) {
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

void Reader::TypeArgumentList(ParserRuleContext* parent, std::size_t state) {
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

void Reader::Type(ParserRuleContext* parent, std::size_t state) {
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
        // Close takes the last consumed token as the stop, so the base closes before the ranks are
        // read: in "int[]" it stops at "int" and the whole type at "]".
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

void Reader::RankSpecifier(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Rank_specifierContext>(parent, state);
    Expect(P::OPEN_BRACKET, c);
    while (T(0) == P::COMMA) Term(c);
    Expect(P::CLOSE_BRACKET, c);
    Close(c);
}

// Tests "var" and the function keyword just as LocalDeclarationAhead does; the two must stay in
// step.
void Reader::LocalVariableType(ParserRuleContext* parent, std::size_t state) {
    auto* c = Make<P::Local_variable_typeContext>(parent, state);
    if ((T(0) == P::VAR && IsIdentifier(T(1))) || T(0) == P::FUNCTION) Term(c);
    else Type(c, 750);
    Close(c);
}

bool Reader::LocalDeclarationAhead() const {
    return (T(0) == P::VAR && IsIdentifier(T(1))) || T(0) == P::FUNCTION || DeclaratorAhead() != kNone;
}

}  // namespace WexScript::directreading
