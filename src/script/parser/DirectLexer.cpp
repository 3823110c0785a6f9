/*
 * Cuts script text into tokens in one pass from left to right. Lex picks the bytes or the code
 * points and runs a Scanner over them; Next chooses a token shape by its first characters, the
 * shape's method looks ahead for the end, and Emit records the token and moves on. Position, line
 * and column change in Emit alone, so the other methods may look ahead freely. A shape the scan
 * does not cover throws GiveUp, which unwinds to Lex, where the tokens made so far are dropped.
 */
#include "script/parser/DirectLexer.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CSharpLexer.h"

namespace WexScript {

namespace {

using L = CSharpLexer;

// Thrown from any depth of the scan and caught in Lex; it carries nothing, since the caller learns
// only that the scan gave up.
struct GiveUp {};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsHex(char32_t c) { return IsDigit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F'); }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsNameStart(char32_t c) { return IsLetter(c) || c == U'$' || c == U'@' || c == U'_'; }
// "/" belongs to names: scene paths (@Player/Body) are one identifier.
bool IsNamePart(char32_t c) { return IsLetter(c) || IsDigit(c) || c == U'_' || c == U'/'; }
// After "1.": what may begin the member name of a number glued to it.
bool GluedName(char32_t c) { return IsNameStart(c) || c >= 0x80 || c == U'\\'; }
// Wider than what Emit counts as a new line: these five end a "//" comment and are refused inside
// quotes, while only "\n" advances the line number.
bool IsLineEnd(char32_t c) { return c == U'\r' || c == U'\n' || c == 0x85 || c == 0x2028 || c == 0x2029; }
// 0x85, 0x2028 and 0x2029 are left out, so between tokens they reach Operator, which gives up.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x0B || c == 0x0C || c == U'\r' || c == U'\n'; }
bool IsRealSuffix(char32_t c) {
    return c == U'f' || c == U'F' || c == U'd' || c == U'D' || c == U'm' || c == U'M';
}

const std::unordered_map<std::string_view, std::size_t>& Keywords() {
    // The keys view string literals, which live as long as the program, so KeywordTable can copy
    // the views without copying text.
    static const std::unordered_map<std::string_view, std::size_t> words = {
        {"__arglist", L::ARGLIST}, {"as", L::AS},         {"bool", L::BOOL},       {"break", L::BREAK},
        {"by", L::BY},             {"byte", L::BYTE},     {"case", L::CASE},       {"char", L::CHAR},
        {"continue", L::CONTINUE}, {"decimal", L::DECIMAL}, {"default", L::DEFAULT}, {"do", L::DO},
        {"double", L::DOUBLE},     {"else", L::ELSE},     {"false", L::FALSE},     {"fixed", L::FIXED},
        {"float", L::FLOAT},       {"for", L::FOR},       {"foreach", L::FOREACH}, {"if", L::IF},
        {"in", L::IN},             {"int", L::INT},       {"is", L::IS},           {"long", L::LONG},
        {"new", L::NEW},           {"null", L::NULL_},    {"object", L::OBJECT},   {"out", L::OUT},
        {"ref", L::REF},           {"return", L::RETURN}, {"sbyte", L::SBYTE},     {"select", L::SELECT},
        {"short", L::SHORT},       {"string", L::STRING}, {"switch", L::SWITCH},   {"true", L::TRUE},
        {"typeof", L::TYPEOF},     {"uint", L::UINT},     {"ulong", L::ULONG},     {"ushort", L::USHORT},
        {"using", L::USING},       {"var", L::VAR},       {"function", L::FUNCTION}, {"void", L::VOID},
        {"when", L::WHEN},         {"where", L::WHERE},   {"while", L::WHILE},
    };
    return words;
}

// Keywords by length and first letter: a name is compared with the few that
// could match instead of hashed.
class KeywordTable {
public:
    // The length of "__arglist", the longest keyword. A longer one added to Keywords would get no
    // column, be left out of the table and be lexed as a plain name, so this must grow with it.
    static constexpr std::size_t MaxLength = 9;

    KeywordTable() {
        for (const auto& [word, type] : Keywords()) {
            const std::size_t column = Column(word.size(), word[0]);
            if (column != kNoColumn) buckets_[word.size() - 1][column].push_back({word, type});
        }
    }

    // The keyword's type, or 0 when `word` is none.
    std::size_t Find(std::string_view word) const {
        // `word` must not be empty, because its first character is read before Column looks at the
        // length.
        const std::size_t column = Column(word.size(), word[0]);
        if (column == kNoColumn) return 0;
        for (const auto& [candidate, type] : buckets_[word.size() - 1][column])
            if (candidate == word) return type;
        // ANTLR numbers token types from 1, so 0 is free to mean "no keyword".
        return 0;
    }

private:
    using Entries = std::vector<std::pair<std::string_view, std::size_t>>;
    // One past the last real column: 0 to 25 are the letters, 26 is '_'.
    static constexpr std::size_t kNoColumn = 27;

    // Keywords are lower case ("__arglist" aside): a column per first letter, one for '_'.
    static std::size_t Column(std::size_t length, char first) {
        if (length == 0 || length > MaxLength) return kNoColumn;
        if (first == '_') return 26;
        return first >= 'a' && first <= 'z' ? static_cast<std::size_t>(first - 'a') : kNoColumn;
    }

    // Row is length - 1, column the first letter: "where" and "while" share buckets_[4][22], and a
    // five-letter name starting with 'w' is compared with just those two.
    Entries buckets_[MaxLength][27];
};

const KeywordTable& KeywordsByShape() {
    // Built on first use; C++ makes the initialisation of a local static thread-safe, and the
    // table is only read afterwards.
    static const KeywordTable table;
    return table;
}

// Over the text's bytes when it is ASCII (no wider copy), else its code points.
template <class Text>
class Scanner {
public:
    Scanner(Text text, DirectTokenSource& out) : text_(text), out_(out) {}

    void Run() {
        // Plain code makes about two tokens of every three characters, one
        // of them on the default channel; dense code grows the lists once.
        out_.Reserve(text_.size() / 3 + 1, text_.size() / 3 + 1);
        while (i_ < text_.size()) Next();
        // EOF covers no characters, so its stop lies one before its start; for an empty text that
        // is 0 - 1, which wraps to the largest std::size_t.
        out_.Add(antlr4::Token::EOF, antlr4::Token::DEFAULT_CHANNEL, i_, i_ - 1, line_, column_);
    }

private:
    Text text_;
    DirectTokenSource& out_;
    // Start of the token being read, until Emit moves it to the next one.
    std::size_t i_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 0;

    // Past the end this reads 0, which matches no character class, so lookahead needs no bounds
    // check. A 0 in the text reads the same; loops that accept arbitrary characters therefore
    // compare the index with the size as well.
    char32_t At(std::size_t k) const { return k < text_.size() ? static_cast<char32_t>(text_[k]) : 0; }

    // The token [i_, end): lines and columns advance as the generated
    // lexer's do (only "\n" starts a line).
    void Emit(std::size_t type, std::size_t end, std::size_t channel = antlr4::Token::DEFAULT_CHANNEL) {
        // The token's stop is inclusive, hence end - 1. Line and column are those of its first
        // character, so they are recorded before being advanced.
        out_.Add(type, channel, i_, end - 1, line_, column_);
        if (type != L::WHITESPACES && type != L::DELIMITED_COMMENT && type != L::VERBATIUM_STRING) {
            // No other token holds a line end.
            column_ += end - i_;
            i_ = end;
            return;
        }
        // With "\n" and two spaces at column 10, the line goes up by one and the column ends at 2.
        // In "\r\n" the "\r" adds a column that the "\n" then resets, so the pair counts as one
        // line.
        for (; i_ < end; ++i_) {
            if (text_[i_] == U'\n') {
                ++line_;
                column_ = 0;
            } else {
                ++column_;
            }
        }
    }

    void Next() {
        const char32_t c = static_cast<char32_t>(text_[i_]);
        if (IsSpace(c)) {
            std::size_t k = i_ + 1;
            while (k < text_.size() && IsSpace(text_[k])) ++k;
            Emit(L::WHITESPACES, k, antlr4::Token::HIDDEN_CHANNEL);
        } else if (IsNameStart(c)) {
            Name();
        } else if (IsDigit(c) || (c == U'.' && IsDigit(At(i_ + 1)))) {
            Number();
        } else if (c == U'"') {
            Emit(L::REGULAR_STRING, QuotedEnd(i_ + 1, U'"'));
        } else if (c == U'\'') {
            CharacterLiteral();
        } else if (c == U'/' && (At(i_ + 1) == U'/' || At(i_ + 1) == U'*')) {
            Comment();
        } else {
            Operator(c);
        }
    }

    void Name() {
        // A verbatim string arrives here because '@' may start a name. Backslashes and line ends
        // are plain characters in it.
        if (text_[i_] == U'@' && At(i_ + 1) == U'"') {
            std::size_t k = i_ + 2;
            for (;;) {
                if (k >= text_.size()) throw GiveUp{};
                // A doubled quote stands for one quote and does not close the string: in @"a""b"
                // the pair at 3 and 4 is skipped, the quote at 6 closes, and the token ends at 7.
                if (text_[k] == U'"') {
                    if (At(k + 1) != U'"') break;
                    k += 2;
                } else {
                    ++k;
                }
            }
            Emit(L::VERBATIUM_STRING, k + 1);
            return;
        }
        std::size_t k = i_;
        if (text_[k] == U'@') ++k;  // the optional '@' before the name proper
        // Can fail only after an '@', since Next has checked the first character: "@1" or a lone
        // "@" gives up.
        if (!IsNameStart(At(k))) throw GiveUp{};
        ++k;
        while (IsNamePart(At(k))) ++k;
        if (At(k) >= 0x80 || At(k) == U'\\') throw GiveUp{};  // a name may go on past ASCII or escaped
        std::size_t type = L::IDENTIFIER;
        const std::size_t n = k - i_;
        // A leading '@' or '$' rules a keyword out, so "@if" stays an identifier.
        if (n <= KeywordTable::MaxLength && (IsLetter(text_[i_]) || text_[i_] == U'_')) {
            // The text may be code points, which a string_view cannot cover, so the name is
            // copied. Its characters all passed the ASCII tests above, and narrowing them loses
            // nothing.
            char word[KeywordTable::MaxLength];
            for (std::size_t j = 0; j < n; ++j) word[j] = static_cast<char>(text_[i_ + j]);
            if (const std::size_t keyword = KeywordsByShape().Find(std::string_view(word, n))) type = keyword;
        }
        Emit(type, k);
    }

    // At [eE]: the end of a valid exponent, or `k` when there is none.
    std::size_t ExponentEnd(std::size_t k) const {
        if (At(k) != U'e' && At(k) != U'E') return k;
        std::size_t j = k + 1;
        if (At(j) == U'+' || At(j) == U'-') ++j;
        // Without a digit the 'e' is no exponent: "1e+" becomes the integer "1", the name "e" and
        // a plus.
        if (!IsDigit(At(j))) return k;
        while (IsDigit(At(j))) ++j;
        return j;
    }

    // Takes at most one 'u' and one 'l', in either order and case: "10UL" is one token, while
    // "10LL" ends after the first 'L'. Returns `k` when there is no suffix.
    std::size_t IntegerSuffixEnd(std::size_t k) const {
        const char32_t a = At(k);
        const char32_t b = At(k + 1);
        if (a == U'l' || a == U'L') return (b == U'u' || b == U'U') ? k + 2 : k + 1;
        if (a == U'u' || a == U'U') return (b == U'l' || b == U'L') ? k + 2 : k + 1;
        return k;
    }

    void Number() {
        std::size_t j = i_;
        while (IsDigit(At(j))) ++j;
        // Only a single "0" before the 'x' makes a hex number, and a hex digit must follow;
        // otherwise the "0" is an integer and the 'x' begins a name.
        if (text_[i_] == U'0' && j == i_ + 1 && (At(j) == U'x' || At(j) == U'X') && IsHex(At(j + 1))) {
            std::size_t k = j + 1;
            while (IsHex(At(k))) ++k;
            Emit(L::HEX_INTEGER_LITERAL, IntegerSuffixEnd(k));
            return;
        }
        if (At(j) == U'.') {
            // ".5" comes here too, with no digits before the dot. "1.5e3f" is read in order:
            // fraction to 3, exponent to 5, suffix to 6.
            if (IsDigit(At(j + 1))) {
                std::size_t k = j + 1;
                while (IsDigit(At(k))) ++k;
                if (At(k) == U'#') throw GiveUp{};  // maybe a large-number literal
                k = ExponentEnd(k);
                if (IsRealSuffix(At(k))) ++k;
                Emit(L::REAL_LITERAL, k);
                return;
            }
            if (j > i_ && GluedName(At(j + 1))) throw GiveUp{};  // 1.ToString
            // The dot is left for the next token: "1.)" gives "1", "." and ")".
            Emit(L::INTEGER_LITERAL, j);
            return;
        }
        if (IsRealSuffix(At(j))) {
            Emit(L::REAL_LITERAL, j + 1);
            return;
        }
        const std::size_t e = ExponentEnd(j);
        // An exponent makes the number real even without a dot: "2e10" ends at 4, "2e10f" at 5.
        if (e != j) {
            Emit(L::REAL_LITERAL, IsRealSuffix(At(e)) ? e + 1 : e);
            return;
        }
        const std::size_t k = IntegerSuffixEnd(j);
        // A dot straight after the digits was handled above, so here it can only follow a suffix,
        // as in "1L.ToString".
        if (At(k) == U'.' && GluedName(At(k + 1))) throw GiveUp{};
        Emit(L::INTEGER_LITERAL, k);
    }

    // After a backslash at `k`: the end of the escape sequence.
    std::size_t EscapeEnd(std::size_t k, bool hexAllowed) const {
        // A backslash that ends the text reads as 0, which is not the digit '0', and so falls to
        // the default and gives up.
        const char32_t e = At(k + 1);
        switch (e) {
            case U'\'':
            case U'"':
            case U'\\':
            case U'0':
            case U'a':
            case U'b':
            case U'f':
            case U'n':
            case U'r':
            case U't':
            case U'v': return k + 2;
            case U'x':
                // One to four hex digits; inside a string any further ones
                // are plain characters, so one is enough to end the escape.
                if (!hexAllowed || !IsHex(At(k + 2))) throw GiveUp{};
                // Backslash, 'x' and one digit.
                return k + 3;
            case U'u':
            case U'U': {
                const std::size_t n = e == U'u' ? 4 : 8;
                for (std::size_t j = 0; j < n; ++j)
                    if (!IsHex(At(k + 2 + j))) throw GiveUp{};
                return k + 2 + n;
            }
            default: throw GiveUp{};
        }
    }

    // From just past the opening quote: past the closing one.
    std::size_t QuotedEnd(std::size_t k, char32_t quote) const {
        for (;;) {
            if (k >= text_.size()) throw GiveUp{};
            const char32_t c = static_cast<char32_t>(text_[k]);
            if (c == quote) return k + 1;
            if (IsLineEnd(c)) throw GiveUp{};
            // An escape is jumped as a whole, so an escaped quote does not close the string: in
            // "a\"b" the index goes 1, 2, 4, 5, and the quote at 5 gives the end 6.
            k = c == U'\\' ? EscapeEnd(k, true) : k + 1;
        }
    }

    void CharacterLiteral() {
        std::size_t k = i_ + 1;
        const char32_t c = At(k);
        // An empty literal, a line end or the end of the text gives up; the size is checked
        // because a real 0 character would look like the end.
        if (k >= text_.size() || c == U'\'' || IsLineEnd(c)) throw GiveUp{};
        k = c == U'\\' ? EscapeEnd(k, false) : k + 1;
        // Exactly one character or escape may stand between the quotes, so 'ab' gives up here.
        if (At(k) != U'\'') throw GiveUp{};
        Emit(L::CHARACTER_LITERAL, k + 1);
    }

    void Comment() {
        if (At(i_ + 1) == U'/') {
            std::size_t k = i_ + 2;
            while (k < text_.size() && !IsLineEnd(text_[k])) ++k;
            // The line end is not part of the comment; it starts the white space that follows.
            // Three or more slashes make a doc comment.
            Emit(At(i_ + 2) == U'/' ? L::SINGLE_LINE_DOC_COMMENT : L::SINGLE_LINE_COMMENT, k, L::COMMENTS_CHANNEL);
            return;
        }
        if (At(i_ + 2) == U'*') throw GiveUp{};  // "/**" may be either kind of comment
        std::size_t close = i_ + 2;
        while (close + 1 < text_.size() && !(text_[close] == '*' && text_[close + 1] == '/')) ++close;
        if (close + 1 >= text_.size()) throw GiveUp{};
        Emit(L::DELIMITED_COMMENT, close + 2, L::COMMENTS_CHANNEL);
    }

    void Operator(char32_t c) {
        const char32_t d = At(i_ + 1);
        std::size_t type = 0;
        std::size_t length = 1;
        // Sets the two-character type when `second` follows, else the one-character type.
        auto two = [&](char32_t second, std::size_t twoType, std::size_t oneType) {
            if (d == second) {
                type = twoType;
                length = 2;
            } else {
                type = oneType;
            }
        };
        switch (c) {
            case U'{': type = L::OPEN_BRACE; break;
            case U'}': type = L::CLOSE_BRACE; break;
            case U'[': type = L::OPEN_BRACKET; break;
            case U']': type = L::CLOSE_BRACKET; break;
            case U'(': type = L::OPEN_PARENS; break;
            case U')': type = L::CLOSE_PARENS; break;
            case U'.': type = L::DOT; break;
            case U',': type = L::COMMA; break;
            case U';': type = L::SEMICOLON; break;
            case U'~': type = L::TILDE; break;
            case U':': two(U':', L::DOUBLE_COLON, L::COLON); break;
            case U'?': two(U'?', L::OP_COALESCING, L::INTERR); break;
            // "=>" has no token of its own here and comes out as ASSIGNMENT and GT.
            case U'=': two(U'=', L::OP_EQ, L::ASSIGNMENT); break;
            case U'!': two(U'=', L::OP_NE, L::BANG); break;
            // ">>" is not joined: it becomes two GT tokens, and ">>=" becomes GT and OP_GE.
            case U'>': two(U'=', L::OP_GE, L::GT); break;
            case U'*': two(U'=', L::OP_MULT_ASSIGNMENT, L::STAR); break;
            case U'/': two(U'=', L::OP_DIV_ASSIGNMENT, L::DIV); break;
            case U'%': two(U'=', L::OP_MOD_ASSIGNMENT, L::PERCENT); break;
            case U'^': two(U'=', L::OP_XOR_ASSIGNMENT, L::CARET); break;
            case U'+':
                if (d == U'+') type = L::OP_INC, length = 2;
                else two(U'=', L::OP_ADD_ASSIGNMENT, L::PLUS);
                break;
            case U'-':
                if (d == U'-') type = L::OP_DEC, length = 2;
                else if (d == U'>') type = L::OP_PTR, length = 2;
                else two(U'=', L::OP_SUB_ASSIGNMENT, L::MINUS);
                break;
            case U'&':
                if (d == U'&') type = L::OP_AND, length = 2;
                else two(U'=', L::OP_AND_ASSIGNMENT, L::AMP);
                break;
            case U'|':
                if (d == U'|') type = L::OP_OR, length = 2;
                else two(U'=', L::OP_OR_ASSIGNMENT, L::BITWISE_OR);
                break;
            case U'<':
                if (d == U'<') {
                    // The longest match wins, so "<<=" is tried before "<<".
                    if (At(i_ + 2) == U'=') type = L::OP_LEFT_SHIFT_ASSIGNMENT, length = 3;
                    else type = L::OP_LEFT_SHIFT, length = 2;
                } else {
                    two(U'=', L::OP_LE, L::LT);
                }
                break;
            // Reached by "#", a stray backslash or backtick, control characters that are not white
            // space, and code points past ASCII.
            default: throw GiveUp{};
        }
        Emit(type, i_ + length);
    }
};

}  // namespace

bool DirectLexer::Lex(ScriptCharStream& chars, DirectTokenSource& out) {
    try {
        // A text too long for the token's fields takes the same way out as a shape the scan cannot
        // read.
        if (chars.size() > DirectToken::MaxTextSize) throw GiveUp{};
        // An ASCII text has one byte per code point, so token positions come out the same from
        // either view.
        if (const std::optional<std::string_view> ascii = chars.Ascii()) Scanner(*ascii, out).Run();
        else Scanner(chars.CodePoints(), out).Run();
        return true;
    } catch (const GiveUp&) {
        // Tokens made before the scan gave up must go, or the caller would find half a list in
        // `out`.
        out.Clear();
        return false;
    }
}

}  // namespace WexScript
