#include "script/parser/NestingGuard.h"

#include <type_traits>

#include "CSharpLexer.h"

namespace WexScript {

namespace {

using L = CSharpLexer;

// Longest cast group "( type )" looked at; longer groups count as brackets.
constexpr std::size_t kMaxCastScan = 64;

bool IsIdentifierLike(std::size_t t) {
    return t == L::IDENTIFIER || t == L::ARGLIST || t == L::BY || t == L::SELECT || t == L::VAR || t == L::WHEN ||
           t == L::WHERE;
}

bool IsPredefinedType(std::size_t t) {
    switch (t) {
        case L::BOOL: case L::BYTE: case L::CHAR: case L::DECIMAL: case L::DOUBLE: case L::FLOAT: case L::INT:
        case L::LONG: case L::OBJECT: case L::SBYTE: case L::SHORT: case L::STRING: case L::UINT: case L::ULONG:
        case L::USHORT:
            return true;
        default:
            return false;
    }
}

bool IsLiteral(std::size_t t) {
    switch (t) {
        case L::INTEGER_LITERAL: case L::HEX_INTEGER_LITERAL: case L::REAL_LITERAL: case L::CHARACTER_LITERAL:
        case L::REGULAR_STRING: case L::VERBATIUM_STRING: case L::LITERAL_ACCESS: case L::HUGENUMBER_LITERAL:
        case L::TRUE: case L::FALSE: case L::NULL_:
            return true;
        default:
            return false;
    }
}

// Tokens that may stand inside a type («List<int[]>», «A.B?»).
bool IsTypeish(std::size_t t) {
    return IsIdentifierLike(t) || IsPredefinedType(t) || t == L::DOT || t == L::COMMA || t == L::LT ||
           t == L::GT || t == L::OPEN_BRACKET || t == L::CLOSE_BRACKET || t == L::INTERR || t == L::DOUBLE_COLON;
}

// After these a "+", "-", "*", "&", "++" or "--" is binary or postfix.
bool EndsOperand(std::size_t t) {
    return IsIdentifierLike(t) || IsLiteral(t) || t == L::CLOSE_PARENS || t == L::CLOSE_BRACKET || t == L::OP_INC ||
           t == L::OP_DEC;
}

bool IsAlwaysPrefix(std::size_t t) { return t == L::BANG || t == L::TILDE; }

bool IsPrefixOrBinary(std::size_t t) {
    return t == L::PLUS || t == L::MINUS || t == L::STAR || t == L::AMP || t == L::OP_INC || t == L::OP_DEC;
}

bool StartsUnary(std::size_t t) {
    return IsIdentifierLike(t) || IsLiteral(t) || IsPredefinedType(t) || t == L::OPEN_PARENS || t == L::NEW ||
           t == L::TYPEOF || IsAlwaysPrefix(t) || IsPrefixOrBinary(t);
}

bool IsAssignmentOperator(std::size_t t) {
    switch (t) {
        case L::ASSIGNMENT: case L::OP_ADD_ASSIGNMENT: case L::OP_SUB_ASSIGNMENT: case L::OP_MULT_ASSIGNMENT:
        case L::OP_DIV_ASSIGNMENT: case L::OP_MOD_ASSIGNMENT: case L::OP_AND_ASSIGNMENT: case L::OP_OR_ASSIGNMENT:
        case L::OP_XOR_ASSIGNMENT: case L::OP_LEFT_SHIFT_ASSIGNMENT:
            return true;
        default:
            return false;
    }
}

bool IsStatementKeyword(std::size_t t) {
    return t == L::IF || t == L::ELSE || t == L::WHILE || t == L::FOR || t == L::FOREACH || t == L::DO;
}

// A statement chain goes on through ";" or "}" when one of these follows.
bool ContinuesStatement(std::size_t t) { return t == L::ELSE || t == L::WHILE; }

// After a block's "}", these can only begin another statement (an expression
// cannot go on with them), so the unbraced statements around it have ended.
bool BeginsStatementOnly(std::size_t t) {
    if (t == L::IS || t == L::AS || ContinuesStatement(t)) return false;
    return IsIdentifierLike(t) || IsLiteral(t) || (t >= L::ARGLIST && t <= L::WHILE) || t == L::OPEN_BRACE ||
           t == L::SEMICOLON || t == L::OPEN_PARENS || IsAlwaysPrefix(t) || t == L::OP_INC || t == L::OP_DEC;
}

// What each kind of nesting costs, in parser rules: an open bracket opens
// ~20. Casts, type-argument "<" and assignment, "?" and "??" chains open only
// a few rules each, but prediction re-reads them from every level of the run
// (a run of n costs far more than n), so they weigh as much as a bracket.
// Prefix operators are cheap to predict; unbraced statements in between
// (else-if chains cost prediction about the square of their length).
constexpr std::size_t kBracketWeight = 20;
constexpr std::size_t kRunWeight = 2;
constexpr std::size_t kCastWeight = 100;
constexpr std::size_t kAngleWeight = 20;
constexpr std::size_t kExprWeight = 20;
constexpr std::size_t kStmtWeight = 10;

// Unbraced ifs nested directly in each other with an "else" among them are
// ambiguous (which "if" owns the "else"), and resolving that costs prediction
// roughly the fourth power of the depth: 16 levels take ~0.2 s.
constexpr std::size_t kMaxDanglingIfs = 16;

struct Frame {
    std::size_t run = 0;    // prefix operators in a row
    std::size_t casts = 0;  // casts (or call-like groups) in the same run
    std::size_t angle = 0;  // unclosed "<" of a possible type argument list
    std::size_t expr = 0;   // assignment, "?" and "??" chains
    std::size_t stmt = 0;   // unbraced statement keywords
    std::size_t ifs = 0;    // unbraced ifs nested directly in each other (not via else)
    bool sawSemicolon = false;
    std::size_t Sum() const {
        return kRunWeight * run + kCastWeight * casts + kAngleWeight * angle + kExprWeight * expr +
               kStmtWeight * stmt;
    }
};

}  // namespace

template <class Type>
std::size_t NestingGuard::Estimate(const Type* typesIn, const std::size_t n) {
    // Read as size_t whatever the width (-1 is EOF).
    struct Types {
        const Type* at;
        std::size_t operator[](std::size_t i) const {
            return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(static_cast<std::make_signed_t<Type>>(at[i])));
        }
    } types{typesIn};
    std::vector<Frame> frames(1);
    std::size_t extra = 0;  // sum of Frame::Sum over `frames`
    std::size_t best = kBracketWeight;
    auto next = [&](std::size_t i) { return i + 1 < n ? types[i + 1] : antlr4::Token::EOF; };
    // Keeps `extra` equal to the sum of Frame::Sum while one field changes.
    auto set = [&](std::size_t& field, std::size_t value) {
        if (field == value) return;  // most tokens reset what is 0 already
        Frame& frame = frames.back();
        extra -= frame.Sum();
        field = value;
        extra += frame.Sum();
    };

    auto resetRun = [&]() {
        set(frames.back().run, 0);
        set(frames.back().casts, 0);
    };

    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t t = types[i];
        const std::size_t prev = i > 0 ? types[i - 1] : antlr4::Token::EOF;
        Frame& top = frames.back();
        const bool prefixPosition = i == 0 || !EndsOperand(prev);

        if (!IsTypeish(t)) set(top.angle, 0);

        if (IsAlwaysPrefix(t) || (IsPrefixOrBinary(t) && prefixPosition)) {
            set(top.run, top.run + 1);
        } else if (t == L::OPEN_PARENS) {
            // A possible cast «(T)x» nests like a prefix operator; skip its
            // group. After an operand it may also be a call («(a)(b)» reads
            // both ways), so it is counted there too.
            std::size_t j = i + 1;
            while (j < n && j - i <= kMaxCastScan && types[j] != L::CLOSE_PARENS && IsTypeish(types[j])) ++j;
            if (j < n && j > i + 1 && types[j] == L::CLOSE_PARENS && j - i <= kMaxCastScan && j + 1 < n &&
                StartsUnary(types[j + 1])) {
                set(top.casts, top.casts + 1);
                i = j;
            } else {
                frames.emplace_back();
            }
        } else if (t == L::OPEN_BRACKET || t == L::OPEN_BRACE) {
            frames.emplace_back();
        } else if (t == L::CLOSE_PARENS || t == L::CLOSE_BRACKET || t == L::CLOSE_BRACE) {
            if (frames.size() > 1) {
                const bool block = t == L::CLOSE_BRACE && frames.back().sawSemicolon;
                extra -= frames.back().Sum();
                frames.pop_back();
                Frame& outer = frames.back();
                if (block && BeginsStatementOnly(next(i))) {
                    set(outer.stmt, 0);
                    outer.ifs = 0;
                }
            }
        } else if (t == L::LT) {
            set(top.angle, top.angle + 1);
        } else if (t == L::GT) {
            if (top.angle > 0) set(top.angle, top.angle - 1);
        } else if (IsAssignmentOperator(t) || t == L::INTERR || t == L::OP_COALESCING) {
            resetRun();
            set(top.expr, top.expr + 1);
        } else if (IsStatementKeyword(t)) {
            if (!(t == L::ELSE && next(i) == L::IF)) set(top.stmt, top.stmt + 1);
            if (t == L::IF) top.ifs = (prev == L::CLOSE_PARENS || prev == L::DO) ? top.ifs + 1 : 1;
            if (t == L::ELSE && top.ifs > kMaxDanglingIfs) return MaxNesting + 1;
        } else if (t == L::SEMICOLON) {
            top.sawSemicolon = true;
            resetRun();
            set(top.expr, 0);
            if (!ContinuesStatement(next(i))) {
                set(top.stmt, 0);
                top.ifs = 0;
            }
        } else if (t == L::COMMA) {
            resetRun();
            set(top.expr, 0);
        } else if (!IsTypeish(t) && !StartsUnary(t)) {
            // A binary operator or ":" ends the operand the prefix run applies to.
            resetRun();
        } else if (t == L::PLUS || t == L::MINUS || t == L::STAR || t == L::AMP) {
            resetRun();  // binary; a postfix "++" or "--" still belongs to the operand
        }

        const std::size_t depth = kBracketWeight * frames.size() + extra;
        if (depth > best) best = depth;
        if (best > MaxNesting) return MaxNesting + 1;
    }
    return best;
}

std::size_t NestingGuard::Estimate(const std::vector<antlr4::Token*>& all) {
    std::vector<std::size_t> types;
    types.reserve(all.size());
    for (const antlr4::Token* token : all) {
        if (token != nullptr && token->getChannel() == antlr4::Token::DEFAULT_CHANNEL &&
            token->getType() != antlr4::Token::EOF)
            types.push_back(token->getType());
    }
    return Estimate(types.data(), types.size());
}

std::size_t NestingGuard::Estimate(const DefaultTokens& on) { return Estimate(on.types.data(), on.GuardedCount()); }

}  // namespace WexScript
