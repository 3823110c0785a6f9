// The front end: compile options, states, syntax warnings, contexts and the
// flow reset between runs.
#include <gtest/gtest.h>

#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"

using WexScript::Script;
using WexScript::ScriptContext;
using WexScript::ScriptException;

namespace {

std::string GlobalText(ScriptContext& c, const char* name) {
    auto v = c.RootFrame().GetOwnVariable(name);
    return v ? scripttest::Describe(v->currentValue) : std::string("(none)");
}

TEST(ScriptFrontEnd, SyntaxErrorsAreWarningsByLineAndTheScriptStillRuns) {
    struct Row {
        const char* text;
        std::vector<std::string> log;
        const char* result;
    };
    const Row rows[] = {
        {"int a = 1;\nint b = 2 3;\n$r = b;", {"W Script Syntex error line 2 3"}, "System.Int32 2"},
        {"$r = 1\n$r = 2;", {"W Script Syntex error line 2 <missing ';'>"}, "System.Int64 2"},
        {"$r = 1;\n$r = 2 )\n$r = 3;", {"W Script Syntex error line 2 )"}, "System.Int64 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        scripttest::Outcome o = scripttest::Run(r.text);
        EXPECT_EQ(o.log, r.log);
        EXPECT_EQ(o.result, r.result);
        EXPECT_TRUE(o.thrown.empty());
    }
}

TEST(ScriptFrontEnd, BlankTextDoesNothing) {
    for (const char* text : {"", "   ", " \n\t "}) {
        engine::LogCapture cap;
        Script s(text);
        EXPECT_FALSE(s.IsCompiled());
        EXPECT_FALSE(s.IsPending());
        ScriptContext c;
        s.Run(&c);
        EXPECT_TRUE(cap.Lines().empty());
    }
}

TEST(ScriptFrontEnd, ACompileErrorLeavesTheConstructor) {
    EXPECT_THROW(Script("var x = 1;"), ScriptException);
    try {
        Script s("Foo x;");
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_STREQ(e.what(), "Failed Building Script AST");
        ASSERT_TRUE(e.Inner());
    }
}

TEST(ScriptFrontEnd, AFailedCompileStaysPendingAndFailsAgainAtEveryRun) {
    engine::LogCapture cap;
    Script s("int y = 2 3;\nvar x = 1;", Script::LastMinute);
    EXPECT_TRUE(s.IsPending());
    EXPECT_TRUE(cap.Lines().empty());  // LastMinute: nothing happens before the first run
    ScriptContext c;
    for (int run = 1; run <= 3; ++run) {
        EXPECT_THROW(s.Run(&c), ScriptException);
        EXPECT_TRUE(s.IsPending());
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), static_cast<size_t>(run));  // the warning again each time
    }
    EXPECT_EQ(cap.Lines().back().text, "Script Syntex error line 1 3");
}

TEST(ScriptFrontEnd, LastMinuteCompilesAtTheFirstRunOnly) {
    Script s("$r = 1;", Script::LastMinute);
    EXPECT_TRUE(s.IsPending());
    ScriptContext c;
    s.Run(&c);
    EXPECT_TRUE(s.IsCompiled());
    EXPECT_FALSE(s.IsPending());
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 1");
}

TEST(ScriptFrontEnd, ACompiledScriptRunsManyTimesOnOneTree) {
    Script s("if ($n == null) $n = 0;\n$n = $n + 1;");
    auto tree = s.RootNode();
    ScriptContext c;
    for (int i = 0; i < 3; ++i) s.Run(&c);
    EXPECT_EQ(s.RootNode(), tree);
    EXPECT_EQ(GlobalText(c, "$n"), "System.Int64 3");
}

TEST(ScriptFrontEnd, TopLevelNamesStayInTheContextForLaterScripts) {
    ScriptContext c;
    Script("int shared = 41;\nint next() { return shared + 1; }").Run(&c);
    Script("$r = next();").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int32 42");
    ScriptContext other;
    EXPECT_THROW(Script("$r = shared;").Run(&other), ScriptException);
}

TEST(ScriptFrontEnd, ADollarNameWithASlashIsAGlobalOfTheRootFrame) {
    ScriptContext c;
    Script("void f() { $a/b = 3; }\nf();").Run(&c);
    EXPECT_EQ(GlobalText(c, "$a/b"), "System.Int64 3");
    Script("$a/b = 4;").Run(&c);
    EXPECT_EQ(GlobalText(c, "$a/b"), "System.Int64 4");
}

TEST(ScriptFrontEnd, NoContextMeansTheGlobalContext) {
    Script("int frontEndGlobalProbe = 7;").Run();
    Script("$frontEndGlobalResult = frontEndGlobalProbe * 2;").Run(nullptr);
    EXPECT_EQ(GlobalText(ScriptContext::GlobalContext(), "$frontEndGlobalResult"), "System.Int64 14");
}

TEST(ScriptFrontEnd, FlowMarksAreClearedAfterEachRun) {
    ScriptContext c;
    Script("$r = 1; return 5; $r = 2;").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 1");
    Script("break; $r = 3;").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 1");
    Script("$r = 4;").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 4");
    EXPECT_FALSE(c.RootFrame().NeedBreak());
    EXPECT_TRUE(c.RootFrame().ReturnValue().IsNull());
}

TEST(ScriptFrontEnd, EntryRules) {
    ScriptContext c;
    Script("$r = 1; $r = 2;", Script::Assignment).Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 1");
    Script("$r = 3", Script::Expression | Script::Assignment).Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 3");
    Script("$r = 5; } $r = 6;").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 5");
}

TEST(ScriptFrontEnd, DebugCompileLogsTheParseTree) {
    engine::LogCapture cap;
    Script s("if (1 > 0) { $r = 2; }", Script::DebugCompile);
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(cap.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(cap.Lines()[0].text,
              "simple_embedded_statement\n    if\n    (\n    relational_expression\n        1\n        >\n        0\n    )\n"
              "    block\n        {\n        simple_embedded_statement\n            assignment\n                $r\n"
              "                =\n                2\n            ;\n        }\n");
    cap.Clear();
    Script v("$r = 2;", Script::DebugCompile | Script::Verbose);
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(cap.Lines()[0].text.rfind("statement_list\nstatement\nembedded_statement\n", 0), 0u);
}

TEST(ScriptFrontEnd, ParseFailuresAreReportedAsSuch) {
    std::string deep = "$r = " + std::string(2000, '(') + "1" + std::string(2000, ')') + ";";
    try {
        Script s(deep);
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_STREQ(e.what(), "Failed Parsing script");
        EXPECT_TRUE(e.Inner());
    }
}

// Runs `s` in `c`; the failure's message, or "" when it completed.
std::string RunFailure(Script& s, ScriptContext& c) {
    try {
        s.Run(&c);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(ScriptFrontEnd, CleanablesOfAFailedRunStayUntilARunCompletes) {
    scriptfixtures::RegisterAll();
    ScriptContext c;
    ScriptContext::CleanupReferences();
    Script failing("Point[] p = new Point[1];\nPoint q = p[0];\nundefinedName;");
    EXPECT_EQ(RunFailure(failing, c), "Invalid identifier undefinedName");
    EXPECT_EQ(ScriptContext::CleanupCount(), 1u);
    Script completing("$r = 1;");
    EXPECT_EQ(RunFailure(completing, c), "");
    EXPECT_EQ(ScriptContext::CleanupCount(), 0u);
}

TEST(ScriptFrontEnd, ACleanableThatEndsLeavesTheCleanupList) {
    ScriptContext c;
    ScriptContext::CleanupReferences();
    scriptfixtures::RegisterAll();
    {
        Script s("Point[] p = new Point[1];\nPoint q = p[0];\nundefinedName;");
        EXPECT_EQ(RunFailure(s, c), "Invalid identifier undefinedName");
        EXPECT_EQ(ScriptContext::CleanupCount(), 1u);
    }
    EXPECT_EQ(ScriptContext::CleanupCount(), 0u);
    ScriptContext::CleanupReferences();  // nothing dangling is called
}

TEST(ScriptFrontEnd, AFunctionValueOutlivesItsScript) {
    ScriptContext c;
    { Script("$f = (int a) => a + 1;").Run(&c); }
    Script("$r = $f(2);").Run(&c);
    EXPECT_EQ(GlobalText(c, "$r"), "System.Int64 3");
}

}  // namespace
