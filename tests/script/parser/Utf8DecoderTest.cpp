// Decoding script bytes: well-formed text passes through, each maximal
// ill-formed subsequence becomes exactly one U+FFFD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/parser/ScriptCharStream.h"
#include "script/parser/Utf8Decoder.h"

namespace WexScript {
namespace {

// One row of the decoding table. The replacement count is checked apart from the text, so a
// decoder that puts in the right characters but counts them wrongly still fails.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
    std::size_t replaced;
};

TEST(Utf8Decoder, DecodesAndReplaces) {
    const char32_t R = Utf8Decoder::ReplacementCharacter;
    // A replacement covers the longest start of a valid sequence. E2 82 before "x" is such a
    // start, so two bytes give one U+FFFD. E0 80 AF gives three: after E0 the second byte must be
    // A0 to BF, so E0 stands alone and 80 and AF are strays.
    const std::vector<DecodeCase> cases = {
        {"ascii", "a=1;", U"a=1;", 0},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600", 0},
        {"bom", "\xEF\xBB\xBFx", U"\uFEFFx", 0},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", 0},
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}, 1},
        {"two stray continuations", "\x80\xBF", {R, R}, 2},
        {"truncated at end", "a\xE2\x82", {U'a', R}, 1},
        {"truncated before ascii", "\xE2\x82x", {R, U'x'}, 1},
        {"overlong two-byte lead", "\xC0\xAF", {R, R}, 2},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}, 3},
        {"surrogate", "\xED\xA0\x80", {R, R, R}, 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, 4},
        {"invalid lead bytes", "\xF5\xFF", {R, R}, 2},
        {"lead then new lead", "\xC3\xC3\xA9", {R, U'\u00E9'}, 1},
        {"nul byte kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3), 0},
        {"empty", "", U"", 0},
        {"long text, fewer code points than bytes", std::string(300, 'x') + "\xC3\xA9" + "\xE2\x82",
         std::u32string(300, U'x') + U"\u00E9" + std::u32string(1, R), 1},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 99 is a count no row expects, so a decoder that leaves the counter untouched fails even
        // where 0 is right.
        std::size_t replaced = 99;
        EXPECT_EQ(Utf8Decoder::Decode(c.bytes, &replaced), c.expected);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(Utf8Decoder, StreamHoldsDecodedCodePoints) {
    // Four bytes make three code points: C3 A9 is U+00E9, the stray 80 becomes U+FFFD, and "z"
    // stays.
    ScriptCharStream stream("\xC3\xA9\x80z");
    EXPECT_EQ(stream.size(), 3u);
    EXPECT_EQ(stream.LA(1), 0xE9u);
    EXPECT_EQ(stream.ReplacedCount(), 1u);
    // Interval ends are inclusive. The text comes back as UTF-8, so the stray 80 reads as EF BF BD
    // and the original byte is gone.
    EXPECT_EQ(stream.getText(antlr4::misc::Interval(size_t{0}, size_t{2})), "\xC3\xA9\xEF\xBF\xBDz");
}

// An ASCII text is kept as bytes until the stream is read; every read must
// answer as the run time's own stream over the same text.
TEST(Utf8Decoder, StreamReadsAsTheRunTimesStream) {
    // The NUL is appended as a std::string because a literal passed as a C string would end at it.
    const std::vector<std::string> texts = {"", "x", "if ($a > 1) { $b = 2; }\n", "a */ b */", "tab\tnul" + std::string(1, '\0')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ScriptCharStream mine(text);
        antlr4::ANTLRInputStream theirs(text);
        ASSERT_TRUE(mine.Ascii().has_value());
        EXPECT_EQ(*mine.Ascii(), text);
        EXPECT_EQ(mine.size(), theirs.size());
        EXPECT_EQ(mine.toString(), theirs.toString());
        // The end runs to one past the size, so empty tails and spans reaching beyond the text are
        // compared too.
        for (std::size_t a = 0; a <= text.size(); ++a) {
            for (std::size_t b = a; b <= text.size() + 1; ++b) {
                const antlr4::misc::Interval span(a, b);
                EXPECT_EQ(mine.getText(span), theirs.getText(span)) << a << "," << b;
            }
        }
        EXPECT_EQ(mine.index(), 0u);
        // The loop has one step more than the text has characters, to compare both streams at the
        // end. Nothing is consumed there, since the run time's stream throws on that.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            EXPECT_EQ(mine.LA(1), theirs.LA(1)) << i;
            EXPECT_EQ(mine.LA(-1), theirs.LA(-1)) << i;
            EXPECT_EQ(mine.index(), theirs.index());
            if (i < text.size()) {
                mine.consume();
                theirs.consume();
            }
        }
        mine.seek(0);
        theirs.seek(0);
        EXPECT_EQ(mine.LT(1), theirs.LT(1));
        EXPECT_EQ(mine.CodePoints(), std::u32string(text.begin(), text.end()));
        EXPECT_EQ(mine.LastCommentClose(), ScriptCharStream(text + "\xC3\xA9").LastCommentClose());
    }
    EXPECT_FALSE(ScriptCharStream("\xC3\xA9").Ascii().has_value());
    EXPECT_FALSE(ScriptCharStream("a\x80").Ascii().has_value());
}

}  // namespace
}  // namespace WexScript
