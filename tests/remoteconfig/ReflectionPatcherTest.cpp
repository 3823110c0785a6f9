// Alias substitution (whole words, not after a point, not inside strings,
// up to 11 passes) and the big-number rewrite.
#include "ConfigTestSupport.h"

namespace {

using Nivra::ReflectionPatcher;

class ReflectionPatcherTest : public cfgtest::ConfigTest {
protected:
    void TearDown() override {
        ReflectionPatcher::ClearAliases();
        cfgtest::ConfigTest::TearDown();
    }
    static void Define(std::initializer_list<std::pair<const char*, const char*>> aliases) {
        ReflectionPatcher::ClearAliases();
        for (const auto& [name, text] : aliases) ASSERT_TRUE(ReflectionPatcher::AddAlias(name, text)) << name;
    }
};

TEST_F(ReflectionPatcherTest, AliasesReplaceWholeWordsOutsideStrings) {
    Define({{"gun", "Player.Gun"}, {"n", "3"}});
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"gun.Speed = 3", "Player.Gun.Speed = 3"},
        {"player.gun = 3", "player.gun = 3"},  // after a point: a member
        {"gunner = 3", "gunner = 3"},          // not a whole word
        {"my_gun = 3", "my_gun = 3"},
        {"2gun = 3", "2gun = 3"},
        {"(gun)+gun", "(Player.Gun)+Player.Gun"},
        {"gun", "Player.Gun"},
        {"x = n*n", "x = 3*3"},
        {"x = \"gun\"; gun = n", "x = \"gun\"; Player.Gun = 3"},  // inside quotes: left alone
        {"x = \"a; gun = n", "x = \"a; gun = n"},                // an odd quote: everything after is inside
        {"x = \"a\\\"; gun = n", "x = \"a\\\"; Player.Gun = 3"},  // escaped quotes count too
        {"h\xC3\xA9gun = 1", "h\xC3\xA9gun = 1"},                  // a Unicode letter is a word character
    };
    for (const Case& c : cases) EXPECT_EQ(ReflectionPatcher::SubstitutesAliases(c.in, false), c.out) << c.in;
}

TEST_F(ReflectionPatcherTest, DefinitionRules) {
    Define({{"cam", "/Main Camera"}, {"a", "1"}});
    ASSERT_TRUE(ReflectionPatcher::AddAlias("a", "2"));  // a later definition replaces
    const auto& table = ReflectionPatcher::Aliases();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (std::pair<std::string, std::string>{"cam", "@Main Camera"}));
    EXPECT_EQ(table[1].second, "2");
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("cam.x = a", false), "@Main Camera.x = 2");
    for (const char* bad : {"", "a.b", "x(", "[x]", "a*", "a|b", "a b", "\\w"}) {
        EXPECT_FALSE(ReflectionPatcher::AddAlias(bad, "X")) << bad;
        EXPECT_FALSE(ReflectionPatcher::IsValidAliasName(bad)) << bad;
    }
    EXPECT_EQ(table.size(), 2u) << "refused names are not stored";
    ReflectionPatcher::ClearAliases();
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("cam.x = a", false), "cam.x = a");
}

TEST_F(ReflectionPatcherTest, ReplacementsExpandForElevenPassesAtMost) {
    // A chain of twelve: eleven passes reach the eleventh name.
    ReflectionPatcher::ClearAliases();
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(ReflectionPatcher::AddAlias("a" + std::to_string(i), "a" + std::to_string(i + 1)));
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = a0", false), "x = a11");
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x = a1", false), "x = a12");
    // Two names for each other swap back and forth and stop.
    Define({{"ping", "pong"}, {"pong", "ping"}});
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("ping", false), "pong");
    // A name that holds itself doubles each pass: bounded all the same.
    Define({{"x", "(x+x)"}});
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("x", false).size(), 2048u + 3u * 2047u);
}

TEST_F(ReflectionPatcherTest, BigNumberRewrite) {
    ReflectionPatcher::ClearAliases();
    struct Case {
        const char* in;
        bool rewrite;
        const char* out;
    };
    const Case cases[] = {
        {"coins = 1.5#2", true, "coins = HugeNumber.FromString(\"1.5#2\")"},
        {"coins = 1.5#2", false, "coins = 1.5#2"},
        {"a = 3#4 + 12#0", true, "a = HugeNumber.FromString(\"3#4\") + HugeNumber.FromString(\"12#0\")"},
        {"s = \"3#4\"", true, "s = \"HugeNumber.FromString(\"3#4\")\""},  // strings are not spared
        {"a = 1x5#3", true, "a = HugeNumber.FromString(\"1x5#3\")"},        // the "." is any character
        {"a = #3 + 4#", true, "a = #3 + 4#"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReflectionPatcher::SubstitutesAliases(c.in, c.rewrite), c.out) << c.in;
    Define({{"big", "2#3"}});
    EXPECT_EQ(ReflectionPatcher::SubstitutesAliases("c = big", true), "c = HugeNumber.FromString(\"2#3\")");
}

}  // namespace
