// The line language as the debug dump and the log show it: keywords, tags,
// comments, script blocks, sets and each line error.
#include <stdexcept>

#include "ConfigTestSupport.h"
#include "engine/app/Application.h"

namespace {

using Nivra::ConfigManager;

class ConfigParseTest : public cfgtest::ConfigTest {};

TEST_F(ConfigParseTest, TextsGiveTheirDumpAndLogLines) {
    // Each expected line error holds the line's number, the reason and, after a line break, the
    // raw line as written, with its spaces, as in "  panel  ".
    struct Case {
        const char* name;
        const char* config;
        const char* dump;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"empty", "", "config global:\n", {}, {}},
        {"colon and semicolon endings", "panel A:\na = 1;\npanel B\n b = 2 ;:; \n",
         "config global:\npanel A:\n  a = 1\npanel B:\n  b = 2\n", {}, {}},
        {"keyword in capitals with a name", "PANEL A\nx = 1", "config global:\npanel A:\n  x = 1\n", {}, {}},
        {"keyword in capitals alone", "PANEL", "config global:\n", {"CFG> Line 1 : Unrecognized sequence\nPANEL"}, {}},
        {"keyword alone", "a = 1\n  panel  ", "config global:\n  a = 1\n", {"CFG> Line 2 : Syntax error\n  panel  "}, {}},
        {"comments and strings",
         "a = \"//x /*y*/\"\n/* b = 2\n c = 3 */ d = 4\n// e = 5\nf = @\"//\"\ng = 6 // end",
         "config global:\n  a = \"//x /*y*/\"\n  d = 4\n  f = @\"//\"\n  g = 6 // end\n", {}, {}},
        {"a block comment shifts the line numbers", "a = 1\n/* x\n y */\nbogus",
         "config global:\n  a = 1\n", {"CFG> Line 3 : Unrecognized sequence\nbogus"}, {}},
        {"carriage returns", "panel A\r\na = 1\r\n", "config global:\npanel A:\n  a = 1\n", {}, {}},
        {"script, named script and run",
         "#script\nx = 1;\n#endscript\n#SCRIPT s\ny = 2;\n#endscript\nrun s\nz = 3",
         "config global:\n  <Script>  <Script s>  run s  z = 3\n", {}, {}},
        {"inside a block only #endscript counts",
         "#script\npanel A\n#script b\n#EndScript\n#ENDSCRIPT now\npanel B",
         "config global:\n  <Script>panel B:\n", {}, {}},
        {"an open block at the end is dropped", "a = 1\n#script\nb = 2;", "config global:\n  a = 1\n", {}, {}},
        {"line errors",
         "run\n#alias a\n#alias a b c\nset\nset a b\nconfig\nwhat\nset Missing",
         "config global:\n",
         {"CFG> Line 1 : Missing script name\nrun", "CFG> Line 2 : Syntax error\n#alias a",
          "CFG> Line 3 : Syntax error\n#alias a b c", "CFG> Line 4 : Syntax error\nset",
          "CFG> Line 5 : Syntax error\nset a b", "CFG> Line 6 : Syntax error\nconfig",
          "CFG> Line 7 : Unrecognized sequence\nwhat", "CFG> Line 8 : Invalid Config Set [Missing]\nset Missing"},
         {}},
        {"a set is named only after its definition", "set Later\nconfig Later\nx = 1",
         "config global:\n", {"CFG> Line 1 : Invalid Config Set [Later]\nset Later"}, {}},
        {"sets inside panels and sets",
         "config S\na = 1\nconfig T\nset S\nb = 2\npanel P\nset T\nc = 3",
         "config global:\npanel P:\n  config T:\n    config S:\n      a = 1\n    b = 2\n  c = 3\n", {}, {}},
        {"a set for another platform is never entered",
         "config S platform-ios\na = 1\npanel P\nset S",
         "config global:\npanel P:\n", {"CFG> Line 4 : Invalid Config Set [S]\nset S"}, {}},
        {"a set for this platform", "config S PLATFORM-Android\na = 1\npanel P\nset S",
         "config global:\npanel P:\n  config S:\n    a = 1\n", {}, {}},
        {"duplicate set: the later one counts", "config S\na = 1\nconfig S\nb = 2\npanel P\nset S",
         "config global:\npanel P:\n  config S:\n    b = 2\n", {}, {"CFG> Duplicate config definition S"}},
        {"unknown tags", "panel A 10 fancy\nconfig S 3", "config global:\npanel A:\n", {},
         {"CFG> Unknown tag fancy", "CFG> Unknown tag 3"}},
        {"a set that holds itself dumps once", "config S\na = 1\nset S\npanel P\nset S",
         "config global:\npanel P:\n  config S:\n    a = 1\n    config S:\n", {}, {}},
        {"a leading byte-order mark", "\xEF\xBB\xBFpanel A\na = 1", "config global:\npanel A:\n  a = 1\n", {}, {}},
        {"an alias name with pattern characters is refused",
         "#alias a.b X\n#alias (x Y\n#alias ok Z\nok = 1",
         "config global:\n  ok = 1\n",
         {"CFG> Line 1 : Alias name must be a plain word (letters, digits, _): a.b\n#alias a.b X",
          "CFG> Line 2 : Alias name must be a plain word (letters, digits, _): (x\n#alias (x Y"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        ConfigManager::ParseConfig(c.config);
        EXPECT_EQ(ConfigManager::DumpText(true), c.dump);
        // Whole lists are compared, in order, so an unexpected extra message fails a case just as
        // a missing one does.
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(ConfigParseTest, PanelTagsSetOddsAndValidity) {
    // The version is process-wide, so it is kept here and put back at the end for the tests that
    // follow.
    const std::string buildVersion = engine::Application::version();
    engine::Application::SetVersionForTests("1.2.3");
    struct Case {
        const char* line;
        float odds;
    };
    // By the weights of ParseVersion the build 1.2.3 counts as 1.0203. minversion-1.2 is 1.02 and
    // passes, minversion-1.2.4 is 1.0204 and fails, and maxversion-1.2 fails because 1.02 is below
    // the build. A failed tag sets the odds to 0 whatever number is given. A panel without a
    // number gets 100, which is why the unknown tag "1,000" leaves 100.
    const Case cases[] = {
        {"panel A", 100},
        {"panel A 20", 20},
        {"panel A 5 7", 7},  // a later number wins
        {"panel A +1.5e1", 15},
        {"panel A -.5", -0.5f},
        {"panel A 1,000", 100},  // no group separators: an unknown tag
        {"panel A 20 platform-ios", 0},
        {"panel A 20 platform-ios platform-android", 20},  // the last platform tag counts
        {"panel A 20 platform-android platform-ios", 0},
        {"panel A 20 minversion-1.2", 20},
        {"panel A 20 minversion-1.2.3", 20},
        {"panel A 20 minversion-1.2.4", 0},
        {"panel A 20 minversion-1.10", 0},  // 1.10 is above 1.2
        {"panel A 20 maxversion-1.2", 0},
        {"panel A 20 MAXVERSION-1,2,3", 20},
        {"panel A 20 maxversion-2 minversion-1", 20},
        {"panel A 20 maxversion-2 minversion-1.3", 0},  // every version tag must pass
        {"panel A NaN", 0},  // not finite: counted as 0
        {"panel A 20 Infinity", 0},
        {"panel A -infinity", 0},
    };
    for (const Case& c : cases) {
        ConfigManager::ParseConfig(c.line);
        // A panel that doesn't fit the platform or version stays in the list with odds 0 instead
        // of being dropped, so one panel is expected for every row. The check also guards the
        // index below.
        ASSERT_EQ(ConfigManager::Panels().size(), 1u) << c.line;
        // Exact comparison works because the odds in the table, such as -0.5, have exact binary
        // forms.
        EXPECT_EQ(ConfigManager::Panels()[0]->Odds, c.odds) << c.line;
    }
    // Rows of the table left warnings of their own, such as the one for "1,000".
    Log().Clear();
    ConfigManager::ParseConfig("panel A nan");
    EXPECT_EQ(Warnings(), std::vector<std::string>{"CFG> Odds must be a finite number, counted as 0: nan"});
    engine::Application::SetVersionForTests(buildVersion);
}

TEST_F(ConfigParseTest, ParseVersionWeighsEachPiece) {
    struct Case {
        const char* text;
        double value;
    };
    // Each piece counts a hundredth of the one before: 1.2.3 gives 1 + 0.02 + 0.0003. A piece is
    // capped at 99, so 150.1 gives 99 + 0.01. Empty pieces are skipped, so "1..2" equals "1.2",
    // and a sign belongs to its own piece: -1.5 gives -1 + 0.05.
    const Case cases[] = {{"1.2.3", 1.0203}, {"1.10", 1.10}, {"1.2", 1.02},  {"2", 2},
                          {"1..2", 1.02},    {"1,5", 1.05},  {"150.1", 99.01}, {"", 0},
                          {" 1. 2", 1.02},   {"-1.5", -0.95}};
    // Sums of such fractions are not exact in binary; 1e-9 is far below 0.0001, the step of a
    // third piece.
    for (const Case& c : cases) EXPECT_NEAR(ConfigManager::ParseVersion(c.text), c.value, 1e-9) << c.text;
    // A number too big for a 32-bit int is refused, not capped as 150 is.
    for (const char* bad : {"1.x", "1.2b", "99999999999", "1.+-2"})
        EXPECT_THROW(ConfigManager::ParseVersion(bad), std::invalid_argument) << bad;
}

TEST_F(ConfigParseTest, AVersionTagThatIsNoVersionFailsTheParseAndKeepsWhatCameBefore) {
    // The throw comes at the second line: a is already stored, panel A is not yet in the list, and
    // b is never read.
    EXPECT_THROW(ConfigManager::ParseConfig("a = 1\npanel A minversion-1.x\nb = 2"), std::invalid_argument);
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\n  a = 1\n");
    // The next parse starts clean.
    ConfigManager::ParseConfig("panel B");
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel B:\n");
}

TEST_F(ConfigParseTest, DumpConfigLogsOneInformationLine) {
    ConfigManager::ParseConfig("a = 1\npanel A\nb = 2\npanel B\nc = 3");
    ConfigManager::DumpConfig(true);
    // No game manager: the player's panel is unknown, the global set alone.
    ConfigManager::DumpConfig(false);
    auto info = Lines(engine::LogLevel::Info);
    // Keeps size() - 2 from wrapping, as the size is unsigned. Only the last two lines are
    // compared, so information logged earlier does no harm.
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[info.size() - 2], "config global:\n  a = 1\npanel A:\n  b = 2\npanel B:\n  c = 3\n");
    EXPECT_EQ(info.back(), "config global:\n  a = 1\n");
}

}  // namespace
