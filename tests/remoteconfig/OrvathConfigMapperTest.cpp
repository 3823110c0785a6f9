// Bindings of stored remote variables: each type becomes a typed literal in
// the assignment, "$val" places it inside an expression, and a stored text
// that tries to add code is refused with a log line and changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ConfigTestSupport.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/reflect/Register.h"
#include "remoteconfig/OrvathConfigMapper.h"

namespace {

using engine::PlayerPrefs;
using Nivra::OrvathConfigMapper;

// Feeds stored preference texts through OrvathConfigMapper and checks what reaches a set of static
// fields. Those fields are registered with the reflection layer, so an expression such as
// Remote.Count writes straight into the C++ variables the tests read back. A typical test stores a
// text under its DV_ key, binds the name to an expression, calls Apply, then inspects the fields
// and the captured log. Preferences, fields and log are shared state, so SetUp resets them before
// every test.
struct Remote {
    static inline std::string Label;
    static inline bool On = false;
    static inline int64_t Count = 0;
    static inline double Speed = 0;
    static void Reset() {
        Label = "start";
        On = false;
        Count = 0;
        Speed = 0;
    }
};

void RegisterRemoteFixture() {
    // SetUp calls this before every test; the flag lets only the first call in the process
    // register the type and add the using.
    static bool done = false;
    if (done) return;
    done = true;
    engine::reflect::RegisterStatic("CfgFixture.Remote")
        .Field("Label", &Remote::Label)
        .Field("On", &Remote::On)
        .Field("Count", &Remote::Count)
        .Field("Speed", &Remote::Speed);
    // Lets expressions say Remote.Label although the type is registered as CfgFixture.Remote.
    WexScript::ScriptContext::AddUsing("CfgFixture.Remote");
}

class OrvathConfigMapperTest : public cfgtest::ConfigTest {
protected:
    void SetUp() override {
        // The base goes first because it starts the log capture, so whatever the later steps log
        // is part of what Log() returns.
        cfgtest::ConfigTest::SetUp();
        RegisterRemoteFixture();
        Remote::Reset();
        // The directories are set before the preferences are reloaded and emptied, so that a DV_
        // text from an earlier test cannot satisfy a binding here.
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("orvath-mapper"), SORVELO_CONTENT_DIR);
        PlayerPrefs::ReloadForTests();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        cfgtest::ConfigTest::TearDown();
    }
    // The name is used exactly as given, while the mapper looks up the upper-case key, so names
    // passed here must be in capitals.
    static void Store(const std::string& name, const std::string& text) { PlayerPrefs::SetString("DV_" + name, text); }

    OrvathConfigMapper mapper;  // not in a scene: its methods only
};

TEST_F(OrvathConfigMapperTest, EachTypeIsAssignedAsItsLiteral) {
    // C3 A9 is é in UTF-8, and the space after it ends the hex escape. The bytes must reach both
    // the field and the log line unchanged.
    Store("S_LABEL", "caf\xC3\xA9 au lait");
    Store("B_ON", "True");
    Store("I_COUNT", "-42");
    Store("F_SPEED", "2.5");
    mapper.Bind("s_label", "Remote.Label");  // lower case reads the upper-case key
    mapper.Bind("B_ON", "Remote.On");
    mapper.Bind("I_COUNT", "Remote.Count");
    mapper.Bind("F_SPEED", "Remote.Speed");
    mapper.Apply();
    EXPECT_EQ(Remote::Label, "caf\xC3\xA9 au lait");
    EXPECT_TRUE(Remote::On);
    EXPECT_EQ(Remote::Count, -42);
    EXPECT_DOUBLE_EQ(Remote::Speed, 2.5);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Applying Orvath Config"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Orvath binding > DV_S_LABEL = caf\xC3\xA9 au lait"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Orvath binding > DV_I_COUNT = -42"));
}

TEST_F(OrvathConfigMapperTest, ValGoesInsideTheExpression) {
    Store("S_LABEL", "hello");
    Store("I_COUNT", "-3");
    Store("F_SPEED", "2");
    mapper.Bind("S_LABEL", "Remote.Label = \"<\" + $val + $val + \">\"");
    mapper.Bind("I_COUNT", "Remote.Count = 10*$val");
    // The stored 2 is placed as a real literal, so dividing by 4 gives 0.5; integer division would
    // give 0.
    mapper.Bind("F_SPEED", "Remote.Speed = $val / 4");
    mapper.Apply();
    EXPECT_EQ(Remote::Label, "<hellohello>");
    EXPECT_EQ(Remote::Count, -30);
    EXPECT_DOUBLE_EQ(Remote::Speed, 0.5) << "a whole stored double is still a real number";
}

TEST_F(OrvathConfigMapperTest, StoredTextsThatWouldAddCodeAreRefused) {
    struct Case {
        const char* name;
        const char* stored;
        const char* expression;
    };
    // The first three texts try to close the quoted string, one of them with a backslash before
    // the quote, and the fourth uses a line break. The B_, I_ and F_ texts carry more than a
    // value, or none that fits: twenty nines exceed the int64 limit of 9223372036854775807, and
    // nan is no literal. X_ names no known type, so even a bare $val does not let its text
    // through.
    const Case cases[] = {
        {"S_LABEL", "x\"; Remote.Count = 666; //", "Remote.Label"},
        {"S_LABEL", "x\"; Remote.Count = 666; //", "Remote.Label = $val"},
        {"S_LABEL", "x\\\"; Remote.Count = 666; //", "Remote.Label = $val"},
        {"S_LABEL", "line\nRemote.Count = 666", "Remote.Label"},
        {"B_ON", "true; Remote.Count = 666", "Remote.On"},
        {"I_COUNT", "1; Remote.Count = 666", "Remote.Count"},
        {"I_COUNT", "99999999999999999999", "Remote.Count"},
        {"F_SPEED", "1e5; Remote.Count = 666", "Remote.Speed"},
        {"F_SPEED", "nan", "Remote.Speed"},
        {"X_CODE", "Remote.Count = 666", "$val"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Log().Clear();
        PlayerPrefs::DeleteAll();
        Store(c.name, c.stored);
        // A fresh mapper per case, because bindings stay in the mapper and an earlier case's would
        // run again under Apply.
        OrvathConfigMapper one;
        one.Bind(c.name, c.expression);
        one.Apply();
        EXPECT_EQ(Remote::Count, 0);
        EXPECT_EQ(Remote::Label, "start");
        EXPECT_FALSE(Remote::On);
        EXPECT_EQ(Remote::Speed, 0);
        const std::string refused = std::string("Orvath binding > DV_") + c.name + " refused (";
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, refused));
    }
}

TEST_F(OrvathConfigMapperTest, ATextWithoutValStaysAText) {
    // A text bound without "$val" is quoted too: it can never be read as code.
    Store("S_LABEL", "Remote.Count");
    mapper.Bind("S_LABEL", "Remote.Label");
    mapper.Apply();
    EXPECT_EQ(Remote::Label, "Remote.Count");
    EXPECT_EQ(Remote::Count, 0);
}

TEST_F(OrvathConfigMapperTest, MissingAndFailingBindingsLeaveTheOthers) {
    Store("I_COUNT", "5");
    Store("F_SPEED", "1.5");
    mapper.Bind("I_NONE", "Remote.Count");
    mapper.Bind("I_COUNT", "Remote.NoSuchField");
    mapper.Bind("F_SPEED", "Remote.Speed");
    mapper.Bind("I_COUNT", "Remote.Count");  // replaces the failing one, in its place
    // Four Bind calls leave three entries, because a name is bound once: the second I_COUNT
    // overwrites the expression at index 1 and keeps its position.
    ASSERT_EQ(mapper.Expressions().size(), 3u);
    EXPECT_EQ(mapper.Expressions()[1].second, "Remote.Count");
    mapper.Apply();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Orvath binding > DV_I_NONE not found"));
    EXPECT_EQ(Remote::Count, 5);
    EXPECT_DOUBLE_EQ(Remote::Speed, 1.5);

    Log().Clear();
    // Speed is already 1.5 from the first mapper, so without this reset the last check would pass
    // even if the second mapper stopped at its failure.
    Remote::Reset();
    OrvathConfigMapper failing;
    failing.Bind("I_COUNT", "Remote.NoSuchField");
    failing.Bind("F_SPEED", "Remote.Speed");
    failing.Apply();
    EXPECT_TRUE(!Errors().empty() || Log().Count(engine::LogLevel::Exception) > 0) << "the failure is logged";
    EXPECT_DOUBLE_EQ(Remote::Speed, 1.5) << "the next binding still runs";
}

TEST_F(OrvathConfigMapperTest, AliasesOfTheLastConfigurationApply) {
    Nivra::ConfigManager::ParseConfig("#alias rem Remote");
    Store("I_COUNT", "8");
    mapper.Bind("I_COUNT", "rem.Count");
    mapper.Apply();
    EXPECT_EQ(Remote::Count, 8);
}

TEST_F(OrvathConfigMapperTest, WithoutBindingsOnlyTheFirstLineIsLogged) {
    mapper.Apply();
    // An exact count, so SetUp must not log anything after the capture starts either.
    ASSERT_EQ(Log().Lines().size(), 1u);
    EXPECT_EQ(Log().Lines()[0].text, "Applying Orvath Config");
}

TEST_F(OrvathConfigMapperTest, TypedLiterals) {
    struct Case {
        const char* key;
        const char* stored;
        const char* literal;  // nullptr: refused
    };
    // The letter before the underscore picks the type. Negative numbers come in parentheses so
    // that a preceding operator cannot join with the sign: 10-$val becomes 10-(-7). A whole F_
    // value gains .0 to stay real, an empty text is valid for S_ only, and the leading space in "
    // 3" is enough to refuse it.
    const Case cases[] = {
        {"S_A", "plain text", "\"plain text\""}, {"S_A", "", "\"\""},          {"S_A", "tab\there", nullptr},
        {"B_A", "False", "false"},               {"B_A", "TRUE", "true"},      {"B_A", "yes", nullptr},
        {"I_A", "12", "12"},                     {"I_A", "-7", "(-7)"},        {"I_A", "1.5", nullptr},
        {"I_A", " 3", nullptr},                  {"F_A", "0.25", "0.25"},      {"F_A", "-2", "(-2.0)"},
        {"F_A", "1e+20", "1e+20"},               {"F_A", "inf", nullptr},      {"F_A", "", nullptr},
        {"Q", "1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        std::string why;
        std::optional<std::string> literal = OrvathConfigMapper::TypedLiteral(c.key, c.stored, why);
        if (c.literal) {
            ASSERT_TRUE(literal.has_value()) << why;
            EXPECT_EQ(*literal, c.literal);
        } else {
            EXPECT_FALSE(literal.has_value()) << *literal;
            EXPECT_FALSE(why.empty());
        }
    }
}

}  // namespace
