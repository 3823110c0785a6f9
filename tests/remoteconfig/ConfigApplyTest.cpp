// Applying: the global set, then the panel; each item's own failure logged;
// named scripts, runs, sets that hold themselves, aliases and big numbers, on
// a registered fixture type.
#include "ConfigTestSupport.h"
#include "remoteconfig/ConfigScript.h"

namespace {

using cfgtest::Tuning;
using Nivra::ConfigManager;

// Runs configuration texts through ConfigManager and checks what they did to the Tuning fixture
// and which messages were logged. Parsing comes first and keeps the items; applying a panel then
// carries out the global items, followed by those of the named panel. Tuning's fields are static
// and outlast a single application, so a test that tries several texts has to reset them in
// between.
class ConfigApplyTest : public cfgtest::ConfigTest {
protected:
    // The texts here define no panel called NotSet, so passing that name applies the global set
    // alone.
    void Apply(const char* config, const char* panel) {
        ConfigManager::ParseConfig(config);
        ConfigManager::ApplyPanel(panel);
    }
};

TEST_F(ConfigApplyTest, ItemsApplyInOrderGlobalFirst) {
    struct Case {
        const char* name;
        const char* config;
        const char* panel;
        int chunks;
        const char* label;
        std::vector<std::string> calls;
    };
    // Labels and calls record order as well as effect. With panel A, "g" becomes "ga" and panel B
    // is skipped; "ass" shows the panel's own line running before the set that is named twice
    // after it.
    const Case cases[] = {
        {"one assignment", "Tuning.Chunks = 5;", "NotSet", 5, "", {}},
        {"global, then the panel",
         "Tuning.Label = \"g\"\npanel A\nTuning.Label = Tuning.Label + \"a\"\npanel B\nTuning.Label = \"b\"", "A", 0,
         "ga", {}},
        {"an unknown panel applies the global set alone", "Tuning.Chunks = 1\npanel A\nTuning.Chunks = 2", "Z", 1, "",
         {}},
        {"the first of two panels with one name", "panel A\nTuning.Chunks = 1\npanel A\nTuning.Chunks = 2", "A", 1,
         "", {}},
        {"an unnamed script runs where it stands",
         "Tuning.Label = \"b\"\n#script\n  Tuning.Label = Tuning.Label + \"s\";\n\n  ;;:\n  // note\n#endscript\n"
         "Tuning.Label = Tuning.Label + \"a\"",
         "NotSet", 0, "bsa", {}},
        {"a named script runs at each run line",
         "#script twice\nTuning.Chunks = Tuning.Chunks + 1;\n#endscript\npanel A\nrun twice\nrun twice", "A", 2, "",
         {}},
        {"a later script of one name replaces the earlier",
         "#script s\nTuning.Note(\"first\");\n#endscript\n#script s\nTuning.Note(\"second\");\n#endscript\nrun s",
         "NotSet", 0, "", {"second"}},
        {"a set applies where it is named",
         "config S\nTuning.Label = Tuning.Label + \"s\"\npanel A\nTuning.Label = Tuning.Label + \"a\"\nset S\nset S",
         "A", 0, "ass", {}},
        {"a set holding itself applies once", "config S\nTuning.Chunks = Tuning.Chunks + 1\nset S\npanel A\nset S",
         "A", 1, "", {}},
        {"an assignment sees aliases from further down", "Tuning.Chunks = n\n#alias n 7", "NotSet", 7, "", {}},
        {"aliases expand to member chains", "#alias t Tuning\n#alias seven 7\nt.Chunks = seven", "NotSet", 7, "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values and messages left by the previous case would otherwise be taken for this one's.
        Tuning::Reset();
        Log().Clear();
        Apply(c.config, c.panel);
        EXPECT_EQ(Tuning::Chunks, c.chunks);
        EXPECT_EQ(Tuning::Label, c.label);
        EXPECT_EQ(Tuning::Calls, c.calls);
        // gtest evaluates the streamed message only on failure, so `front` isn't called on an
        // empty list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        EXPECT_EQ(Nivra::ConfigScript::NamedScriptCount(), 0u) << "named scripts are forgotten after applying";
    }
}

// The number after # counts powers of a thousand: 1.5#2 is 1,500,000 and 2.5#3 is 2,500,000,000,
// which add up to 2,501,500,000.
TEST_F(ConfigApplyTest, BigNumberLiteralsBecomeBigNumbers) {
    Apply("#alias lots 2.5#3\nTuning.Coins = 1.5#2\npanel A\nTuning.Coins = Tuning.Coins.Add(lots)", "A");
    EXPECT_TRUE(CfgErrors().empty()) << CfgErrors().front();
    EXPECT_NEAR(Tuning::Coins.ToLossyDouble(), 2501500000.0, 1.0);
}

// Two assignments and two early runs log errors, while the failing script logs an exception, so
// the two kinds are counted apart. The script inPanel is defined after its only run line and is
// never executed.
TEST_F(ConfigApplyTest, EachFailureIsLoggedAndTheNextItemRuns) {
    Apply("Tuning.Nope = 1\n"
          "Tuning.Chunks = \"many\"\n"
          "run later\n"
          "#script\nTuning.Missing();\n#endscript\n"
          "#script later\nTuning.Note(\"later\");\n#endscript\n"
          "panel A\n"
          "run inPanel\n"
          "#script inPanel\nTuning.Note(\"in panel\");\n#endscript\n"
          "run later\n"
          "Tuning.Chunks = 3",
          "A");
    auto errors = CfgErrors();
    ASSERT_EQ(errors.size(), 4u);
    // Finding the text at position 0 means the entry starts with it; the size check below shows
    // that a reason follows.
    EXPECT_EQ(errors[0].rfind("CFG> Failed patching Tuning.Nope = 1\n", 0), 0u) << errors[0];
    EXPECT_GT(errors[0].size(), std::string("CFG> Failed patching Tuning.Nope = 1\n").size()) << "with the message";
    EXPECT_EQ(errors[1].rfind("CFG> Failed patching Tuning.Chunks = \"many\"\n", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2], "CFG> Missing script later");  // run before the script was applied
    EXPECT_EQ(errors[3], "CFG> Missing script inPanel");
    EXPECT_EQ(Log().Count(engine::LogLevel::Exception), 1u) << "the failing script";
    EXPECT_EQ(Tuning::Calls, std::vector<std::string>{"later"});
    // The last item still applies after all the failures before it.
    EXPECT_EQ(Tuning::Chunks, 3);
}

TEST_F(ConfigApplyTest, ARunInTheGlobalSetDoesNotSeeAPanelScript) {
    // The first run comes before the panel's script is known and logs an error; the second follows
    // the definition and works.
    Apply("run s\npanel A\n#script s\nTuning.Note(\"s\");\n#endscript\nrun s", "A");
    EXPECT_EQ(CfgErrors(), std::vector<std::string>{"CFG> Missing script s"});
    EXPECT_EQ(Tuning::Calls, std::vector<std::string>{"s"});
}

TEST_F(ConfigApplyTest, SelfHoldingSetsAreNamedInTheLog) {
    // Directly, and through another set that holds it.
    Apply("config S\nTuning.Chunks = Tuning.Chunks + 1\nset S\nconfig T\nset S\nset T\npanel A\nset T", "A");
    EXPECT_EQ(Tuning::Chunks, 1);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"CFG> Config set S holds itself, applied once",
                                                    "CFG> Config set T holds itself, applied once"}));
    // The same sets apply again on the next start-up.
    ConfigManager::ApplyPanel("A");
    EXPECT_EQ(Tuning::Chunks, 2);
}

// The assignment may use aliases from the whole text, so Speed is 1 + 2 = 3. The script block ends
// before b is defined, so it fails and Chunks stays 0.
TEST_F(ConfigApplyTest, AScriptBlockSeesOnlyTheAliasesAboveItsEnd) {
    Apply("#alias a 1\n#script\nTuning.Chunks = a + b;\n#endscript\n#alias b 2\nTuning.Speed = a + b", "NotSet");
    EXPECT_EQ(Log().Count(engine::LogLevel::Exception), 1u) << "b is unknown to the script";
    EXPECT_EQ(Tuning::Chunks, 0);
    EXPECT_EQ(Tuning::Speed, 3);
}

TEST_F(ConfigApplyTest, AFailedCompileIsTriedAgainAtTheNextRun) {
    Apply("#script s\nTuning.Note(\"run\") +;\n#endscript\nrun s\nrun s", "NotSet");
    // One exception for each run line: the failure isn't remembered, and the second run compiles
    // the text again.
    EXPECT_EQ(Log().Count(engine::LogLevel::Exception), 2u);
}

}  // namespace
