// The engine's regular expressions: the pattern forms configuration texts
// use, replacement, empty matches, UTF-8 subjects and the match limits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Regex.h"

namespace {

using engine::Regex;
using engine::RegexError;

TEST(RegexTest, SearchTable) {
    struct Case {
        const char* pattern;
        uint32_t options;
        const char* subject;
        bool matches;
    };
    // The long pattern finds "gun" only as a whole name at the start of a dotted path. The
    // character before it may be neither a word character nor a dot, which rules out "player.gun";
    // the one after it may be a dot, which lets "gun.Speed" through.
    const Case cases[] = {
        {"^shop", Regex::None, "shopMain", true},
        {"^shop", Regex::None, "mainShop", false},
        {"^shop", Regex::IgnoreCase, "ShopMain", true},
        {"(?<=[^\\w.]|^)gun(?=([^\\w]|$))", Regex::None, "gun.Speed", true},
        {"(?<=[^\\w.]|^)gun(?=([^\\w]|$))", Regex::None, "player.gun", false},
        {"(?<=[^\\w.]|^)gun(?=([^\\w]|$))", Regex::None, "gunner", false},
        {"a.b", Regex::None, "a\nb", false},
        {"a.b", Regex::SingleLine, "a\nb", true},
        {"^b$", Regex::None, "a\nb\nc", false},
        {"^b$", Regex::Multiline, "a\nb\nc", true},
        {"x$", Regex::None, "x\n", true},  // "$" before a final line feed
        {"^\\w+$", Regex::None, "h\xC3\xA9llo", true},  // Unicode letters are word characters
        {"[\\w]*", Regex::None, "", true},
        {"abc", Regex::None, "ab\xFF\xFE" "abc", true},  // invalid UTF-8 is passed over
    };
    for (const Case& c : cases) {
        Regex re(c.pattern, c.options);
        EXPECT_EQ(re.IsMatch(c.subject), c.matches) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexTest, ABadPatternThrowsWithItsText) {
    // In order: an unclosed group and class, a lookbehind without a maximum length, a repeat with
    // nothing to repeat, and a lone backslash.
    for (const char* bad : {"([", "(?<=a+)b", "*x", "\\"}) {
        try {
            Regex re(bad);
            ADD_FAILURE() << bad << " compiled";
        } catch (const RegexError& e) {
            // The message must quote the pattern, so that a bad configuration text can be found
            // from the error alone.
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(RegexTest, ReplaceWithEvaluatorTextAndGroups) {
    Regex words("[a-z]+");
    EXPECT_EQ(words.Replace("ab 12 cd", [](const Regex::Match& m) { return "<" + std::string(m.value) + ">"; }),
              "<ab> 12 <cd>");
    Regex pair("(\\w)=(\\w)");
    // "$0" is the whole match, "$1" and "$2" are the groups, and "$$" gives one dollar sign.
    EXPECT_EQ(pair.Replace("a=1, b=2", "$2=$1 ($0) $$"), "1=a (a=1) $, 2=b (b=2) $");
    EXPECT_EQ(Regex("zz").Replace("abc", "x"), "abc");
    auto all = pair.Matches("a=1, b=2");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].position, 5u);
    EXPECT_EQ(all[1].groups[1], "b");
    // Searching from offset 1 skips the "a" that the first pair needs, so the next pair is found.
    auto found = pair.Find("a=1, b=2", 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->value, "b=2");
}

TEST(RegexTest, EmptyMatchesMoveOnOneCharacter) {
    Regex as("a*");
    auto all = as.Matches("baaa");
    // An empty match before "b", then "aaa" at 1, then an empty match at the end, offset 4.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].position, 0u);
    EXPECT_EQ(all[1].value, "aaa");
    EXPECT_EQ(all[2].position, 4u);
    EXPECT_EQ(as.Replace("b\xC3\xA9", "-"), "-b-\xC3\xA9-");  // never splits a UTF-8 character
}

TEST(RegexTest, RunawayBacktrackingFailsInsteadOfHanging) {
    // The nested repeats can split a run of letters in a huge number of ways, and the final "!"
    // makes each of them fail.
    Regex evil("^(\\w+\\s?)*$");
    std::string subject(5000, 'a');
    subject += "!";
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(evil.IsMatch(subject), RegexError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // The same pattern stays usable on sane input.
    EXPECT_TRUE(evil.IsMatch("ab cd"));
}

}  // namespace
