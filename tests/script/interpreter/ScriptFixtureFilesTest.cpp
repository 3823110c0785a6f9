// Runs the script fixtures in data/*.script. Each case:
//
//   === name
//   options: Assignment            (optional: Expression, Assignment, LastMinute, DebugCompile, Verbose)
//   <script lines>
//   --- result: System.Int64 3      ($r after the run: full type name and text, or null)
//   --- throws                      (the failure, then each inner failure, one per line)
//   Failed Building Script AST
//   --- log                         (every log line, in order: E error, W warning, I info)
//   E Script error at line 1 Evaluating ...
//
// Without "--- throws" the run must not fail; without "--- log" the log is not checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptHarness.h"

namespace {

struct Case {
    std::string file, name, script;
    int options = 0;
    bool checkResult = false, checkLog = false;
    std::string result;
    std::vector<std::string> thrown, log;
};

int OptionsOf(const std::string& line) {
    using S = WexScript::Script;
    int o = 0;
    std::istringstream in(line.substr(8));
    std::string w;
    while (in >> w) {
        if (w == "Expression") o |= S::Expression;
        else if (w == "Assignment") o |= S::Assignment;
        else if (w == "LastMinute") o |= S::LastMinute;
        else if (w == "DebugCompile") o |= S::DebugCompile;
        else if (w == "Verbose") o |= S::Verbose;
    }
    return o;
}

std::vector<Case> Load() {
    std::vector<Case> cases;
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(SORVELO_TEST_DATA_DIR))
        if (e.path().extension() == ".script") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::ifstream in(path);
        std::string line, section;
        Case* c = nullptr;
        while (std::getline(in, line)) {
            if (line.rfind("=== ", 0) == 0) {
                cases.push_back(Case{});
                c = &cases.back();
                c->file = path.filename().string();
                c->name = line.substr(4);
                section = "script";
                continue;
            }
            if (!c) continue;
            if (line.rfind("--- result: ", 0) == 0) {
                c->checkResult = true;
                c->result = line.substr(12);
                section = "";
            } else if (line == "--- throws") {
                section = "throws";
            } else if (line == "--- log") {
                section = "log";
                c->checkLog = true;
            } else if (section == "script") {
                if (c->script.empty() && line.rfind("options:", 0) == 0) c->options = OptionsOf(line);
                else c->script += line + "\n";
            } else if (section == "throws") {
                if (!line.empty()) c->thrown.push_back(line);
            } else if (section == "log") {
                if (!line.empty()) c->log.push_back(line);
            }
        }
    }
    return cases;
}

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += "  " + s + "\n";
    return out;
}

TEST(ScriptFixtureFiles, EveryCaseHoldsItsExpectations) {
    std::vector<Case> cases = Load();
    ASSERT_GT(cases.size(), 50u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.name + "\n" + c.script);
        scripttest::Outcome o = scripttest::Run(c.script, c.options);
        EXPECT_EQ(o.thrown, c.thrown) << "thrown:\n" << Join(o.thrown) << "log:\n" << Join(o.log);
        if (c.checkResult) {
            EXPECT_EQ(o.result, c.result) << "log:\n" << Join(o.log);
        }
        if (c.checkLog) {
            EXPECT_EQ(o.log, c.log) << "log:\n" << Join(o.log);
        }
    }
}

}  // namespace
