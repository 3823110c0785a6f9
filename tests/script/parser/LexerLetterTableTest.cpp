// The identifier letter table: every range's first and last code point starts
// an identifier, and the code point just outside a range (when it is not in a
// neighbouring range) does not.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CSharpLexer.h"
#include "script/parser/ScriptLexing.h"

namespace WexScript {
namespace {

using Range = std::pair<char32_t, char32_t>;

// Both ends of a range are included, and the ranges are ascending and do not overlap. They are
// wider than letters proper: U+00EF, U+00BB and U+00BF all lie in 0x00AA to 0x00F6, which is why
// the fixtures can read a latin-1 mark followed by x as one name.
const std::vector<Range> kLetterTable = {
    {U'A', U'Z'}, {U'a', U'z'}, {0x00AA, 0x00F6}, {0x00F8, 0x1FB4}, {0x1FB6, 0x1FCC}, {0x1FD0, 0x1FD3},
    {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC}, {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFC}, {0x2071, 0x207F}, {0x2090, 0x209C},
    {0x2102, 0x2107}, {0x210A, 0x2113}, {0x2115, 0x211D}, {0x2124, 0x212D}, {0x212F, 0x2139}, {0x213C, 0x213F},
    {0x2145, 0x2184}, {0x2C00, 0x2C2E}, {0x2C30, 0x2C5E}, {0x2C60, 0xA6E5}, {0xA717, 0xA71F}, {0xA722, 0xA788},
    {0xA78B, 0xA78E}, {0xA790, 0xA7AD}, {0xA7B0, 0xA7B1}, {0xA7F7, 0xAB5A}, {0xAB5C, 0xAB5F}, {0xAB64, 0xAB65},
    {0xABC0, 0xABE2}, {0xAC00, 0xD7A3}, {0xD7B0, 0xD7C6}, {0xD7CB, 0xD7FB}, {0xF900, 0xFA6D}, {0xFA70, 0xFAD9},
    {0xFB00, 0xFB06}, {0xFB13, 0xFB17}, {0xFB1D, 0xFB28}, {0xFB2A, 0xFB36}, {0xFB38, 0xFB3C}, {0xFB3E, 0xFBB1},
    {0xFBD3, 0xFD3D}, {0xFD50, 0xFD8F}, {0xFD92, 0xFDC7}, {0xFDF0, 0xFDFB}, {0xFE70, 0xFE74}, {0xFE76, 0xFEFC},
    {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0xFF66, 0xFFBE}, {0xFFC2, 0xFFC7}, {0xFFCA, 0xFFCF}, {0xFFD2, 0xFFD7},
    {0xFFDA, 0xFFDC},
};

// Encodes one code point in one to three bytes, which is enough for values up to 0xFFFF; callers
// must stay within that and keep surrogates out.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // U+2071 takes this branch: the top four bits give E2, the middle six give 81 and the low
        // six give B1.
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

bool InTable(char32_t c) {
    for (const Range& r : kLetterTable)
        if (c >= r.first && c <= r.second) return true;
    return false;
}

// True when `c` alone lexes as one identifier.
bool StartsIdentifier(char32_t c) {
    // Exactly two tokens means one name and the end token. A dropped character leaves only the end
    // token, and "7" also gives two, so the type has to be checked as well.
    const std::vector<LexedToken> tokens = ScriptLexing::LexAll(Utf8(c), true);
    return tokens.size() == 2 && tokens[0].type == CSharpLexer::IDENTIFIER;
}

TEST(LexerLetterTable, RangeEdgesStartIdentifiers) {
    // Notices a range lost or added while the table is edited, which the loop below could not.
    ASSERT_EQ(kLetterTable.size(), 55u);
    for (const Range& r : kLetterTable) {
        for (char32_t c : {r.first, r.second}) {
            SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<unsigned>(c));
            EXPECT_TRUE(StartsIdentifier(c));
        }
        // The arithmetic widens the type, so the casts keep both list elements char32_t.
        for (char32_t c : {static_cast<char32_t>(r.first - 1), static_cast<char32_t>(r.second + 1)}) {
            // "@" is the code point just before "A" and starts a name without being in the table.
            // Surrogates have no valid UTF-8 form, so they cannot be tested this way.
            if (InTable(c) || c == U'$' || c == U'@' || c == U'_' || (c >= 0xD800 && c <= 0xDFFF)) continue;
            SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<unsigned>(c));
            EXPECT_FALSE(StartsIdentifier(c));
        }
    }
}

TEST(LexerLetterTable, PartCharactersContinueButDoNotStart) {
    // Digits of other scripts, connectors, "/" continue a name only.
    for (char32_t c : {char32_t{U'7'}, char32_t{0xABF0}, char32_t{0xFF19}, char32_t{0x203F}, char32_t{U'/'}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<unsigned>(c));
        const std::vector<LexedToken> tokens = ScriptLexing::LexAll("a" + Utf8(c), true);
        // The character joined the "a"; had it stood apart or been dropped, the count or the text
        // would tell. On its own "7" is a number and "/" is an operator.
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[0].type, CSharpLexer::IDENTIFIER);
        EXPECT_FALSE(StartsIdentifier(c));
    }
    // The underscore starts a name although the table does not list it.
    EXPECT_TRUE(StartsIdentifier(U'_'));
    // U+FEFF (a real byte-order mark) matches no rule at all.
    EXPECT_EQ(ScriptLexing::LexAll(Utf8(0xFEFF), true).size(), 1u);
}

}  // namespace
}  // namespace WexScript
