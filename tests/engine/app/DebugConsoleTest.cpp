/*
 * Checks the debug console from typed line to handler call. A line is split into tokens, the
 * command is looked up by name, each token is converted to the handler's parameter type, and the
 * handler runs only when all of that worked; Execute reports the outcome as a status. The fixture
 * registers one recording command per argument type, and a table of lines runs against them. Other
 * tests cover owners and replacement, handlers that throw, remove themselves or run further lines,
 * and the overlay that takes typed text and keys and passes finished lines to the console.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace {

// The recorded call shows the number behind the name, so "Enum Heavy" is expected as Enum(2).
enum class Haptic { Selection, Light, Heavy };
// Not given names through RegisterEnum on purpose, to see what the console does with such a type.
enum class Unnamed { One };

// Registers one command per argument type; each records its call as text.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These names are the words accepted for a Haptic argument, and in this order they form
        // the "Selection|Light|Heavy" text in usage and error messages.
        DebugConsole::RegisterEnum<Haptic>(
            {{"Selection", Haptic::Selection}, {"Light", Haptic::Light}, {"Heavy", Haptic::Heavy}});
        // The owner is a plain address used as a tag; UnregisterOwner(this) later removes
        // everything registered with it.
        const void* owner = this;
        console.Register("Str", owner, [this](const std::string& s) { calls.push_back("Str(" + s + ")"); });
        console.Register("Bool", owner, [this](bool b) { calls.push_back(b ? "Bool(true)" : "Bool(false)"); });
        console.Register("Int", owner, [this](int i) { calls.push_back("Int(" + std::to_string(i) + ")"); });
        console.Register("Long", owner, [this](int64_t i) { calls.push_back("Long(" + std::to_string(i) + ")"); });
        console.Register("Float", owner, [this](float f) { calls.push_back("Float(" + NumberText::Format(f) + ")"); });
        console.Register("Enum", owner, [this](Haptic h) { calls.push_back("Enum(" + std::to_string(int(h)) + ")"); });
        // Four parameters of mixed types show that each token is converted by its own position,
        // and that an error names the right one.
        console.Register("Mixed", owner, [this](float height, int capacity, float distance, bool boost) {
            calls.push_back("Mixed(" + NumberText::Format(height) + "," + std::to_string(capacity) + "," +
                            NumberText::Format(distance) + "," + (boost ? "true" : "false") + ")");
        });
        console.Register("None", owner, [this] { calls.push_back("None()"); });
    }

    // Returns an empty text when nothing has been recorded, so a test fails on the comparison and
    // doesn't call back() on an empty vector.
    std::string LastCall() const { return calls.empty() ? "" : calls.back(); }

    DebugConsole console;
    std::vector<std::string> calls;
};

struct LineCase {
    const char* line;
    ConsoleStatus status;
    const char* expect;  // Ok: the recorded call; otherwise a fragment of the error
};

class ConsoleLineTable : public ConsoleTest, public ::testing::WithParamInterface<LineCase> {};

}  // namespace

TEST_P(ConsoleLineTable, ParsesOrReports) {
    const LineCase& c = GetParam();
    LogCapture log;
    ConsoleStatus status = console.Execute(c.line);
    // Comparing names makes a failure readable. Wrapping one side in std::string compares the
    // characters, not two pointers.
    EXPECT_EQ(ConsoleStatusName(status), std::string(ConsoleStatusName(c.status))) << c.line;
    if (c.status == ConsoleStatus::Ok) {
        EXPECT_EQ(LastCall(), c.expect);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_TRUE(console.lastError().empty());
    } else {
        EXPECT_TRUE(calls.empty()) << "a failing line runs nothing";
        // A blank line counts as Empty and has no message to look for; every other failure must
        // leave the same fragment in lastError() and in exactly one logged error.
        if (c.status != ConsoleStatus::Empty) {
            EXPECT_NE(console.lastError().find(c.expect), std::string::npos) << console.lastError();
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.expect));
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        }
    }
}

// The number rows sit on the type limits: 2147483647 is an int and 2147483648 is refused, not
// wrapped. Backslashes escape only inside quotes, so a\b stays as typed, and quotes may start in
// the middle of a word. A quoted empty text is still a token: alone it is an unknown command, not
// an empty line, and after Int it is a bad argument, not a missing one.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleLineTable,
    ::testing::Values(
        LineCase{"Int 5", ConsoleStatus::Ok, "Int(5)"},
        LineCase{"Int -12", ConsoleStatus::Ok, "Int(-12)"},
        LineCase{"Int +7", ConsoleStatus::Ok, "Int(7)"},
        LineCase{"Int 2147483647", ConsoleStatus::Ok, "Int(2147483647)"},
        LineCase{"Int -2147483648", ConsoleStatus::Ok, "Int(-2147483648)"},
        LineCase{"int 3", ConsoleStatus::Ok, "Int(3)"},
        LineCase{"  Int\t9  ", ConsoleStatus::Ok, "Int(9)"},
        LineCase{"Long 9223372036854775807", ConsoleStatus::Ok, "Long(9223372036854775807)"},
        LineCase{"Long -9223372036854775808", ConsoleStatus::Ok, "Long(-9223372036854775808)"},
        LineCase{"Long 3000000000", ConsoleStatus::Ok, "Long(3000000000)"},
        LineCase{"Float 1.5", ConsoleStatus::Ok, "Float(1.5)"},
        LineCase{"Float -2", ConsoleStatus::Ok, "Float(-2)"},
        LineCase{"Float 1e3", ConsoleStatus::Ok, "Float(1000)"},
        LineCase{"Float .25", ConsoleStatus::Ok, "Float(0.25)"},
        LineCase{"Bool true", ConsoleStatus::Ok, "Bool(true)"},
        LineCase{"Bool FALSE", ConsoleStatus::Ok, "Bool(false)"},
        LineCase{"Bool 1", ConsoleStatus::Ok, "Bool(true)"},
        LineCase{"Bool off", ConsoleStatus::Ok, "Bool(false)"},
        LineCase{"Str hello", ConsoleStatus::Ok, "Str(hello)"},
        LineCase{"Str \"two words\"", ConsoleStatus::Ok, "Str(two words)"},
        LineCase{"Str \"\"", ConsoleStatus::Ok, "Str()"},
        LineCase{"Str \"say \\\"hi\\\" \\\\ \"", ConsoleStatus::Ok, "Str(say \"hi\" \\ )"},
        LineCase{"Str a\\b", ConsoleStatus::Ok, "Str(a\\b)"},
        LineCase{"Str save\"d game\".json", ConsoleStatus::Ok, "Str(saved game.json)"},
        LineCase{"Enum Heavy", ConsoleStatus::Ok, "Enum(2)"},
        LineCase{"Enum light", ConsoleStatus::Ok, "Enum(1)"},
        LineCase{"Mixed 2.5 10 100 true", ConsoleStatus::Ok, "Mixed(2.5,10,100,true)"},
        LineCase{"None", ConsoleStatus::Ok, "None()"},

        LineCase{"", ConsoleStatus::Empty, ""},
        LineCase{" \t ", ConsoleStatus::Empty, ""},
        LineCase{"Nope 1", ConsoleStatus::UnknownCommand, "Unknown command \"Nope\""},
        LineCase{"\"\"", ConsoleStatus::UnknownCommand, "Unknown command"},
        LineCase{"Int", ConsoleStatus::WrongArgumentCount, "Int expects 1 argument, got 0"},
        LineCase{"Int 1 2", ConsoleStatus::WrongArgumentCount, "Usage: Int <int>"},
        LineCase{"None x", ConsoleStatus::WrongArgumentCount, "None expects 0 arguments"},
        LineCase{"Str two words", ConsoleStatus::WrongArgumentCount, "got 2"},
        LineCase{"Mixed 1 2 3", ConsoleStatus::WrongArgumentCount, "Usage: Mixed <float> <int> <float> <bool>"},
        LineCase{"Int abc", ConsoleStatus::BadArgument, "argument 1 \"abc\" is not a valid int"},
        LineCase{"Int 1.5", ConsoleStatus::BadArgument, "\"1.5\""},
        LineCase{"Int 2147483648", ConsoleStatus::BadArgument, "2147483648"},
        LineCase{"Int 0x10", ConsoleStatus::BadArgument, "0x10"},
        LineCase{"Int \"\"", ConsoleStatus::BadArgument, "argument 1"},
        LineCase{"Long 9223372036854775808", ConsoleStatus::BadArgument, "int64"},
        LineCase{"Float abc", ConsoleStatus::BadArgument, "is not a valid float"},
        LineCase{"Float nan", ConsoleStatus::BadArgument, "nan"},
        LineCase{"Float Infinity", ConsoleStatus::BadArgument, "Infinity"},
        LineCase{"Float 1e400", ConsoleStatus::BadArgument, "1e400"},
        LineCase{"Float 1,5", ConsoleStatus::BadArgument, "1,5"},
        LineCase{"Bool maybe", ConsoleStatus::BadArgument, "is not a valid bool"},
        LineCase{"Enum Nope", ConsoleStatus::BadArgument, "is not a valid Selection|Light|Heavy"},
        LineCase{"Mixed 1 2 3 notbool", ConsoleStatus::BadArgument, "argument 4"},
        LineCase{"Mixed x 2 3 true", ConsoleStatus::BadArgument, "argument 1"},
        LineCase{"Str \"open", ConsoleStatus::SyntaxError, "quote"}));

TEST_F(ConsoleTest, HandlerExceptionsAreCaughtAndLogged) {
    // The argument picks what is thrown: 1 gives a std::exception whose text is logged, any other
    // number gives an int, which carries no text and is logged as unknown.
    console.Register("Throws", this, [](int n) {
        if (n == 1) throw std::runtime_error("broken save");
        throw 42;
    });
    LogCapture log;
    EXPECT_EQ(console.Execute("Throws 1"), ConsoleStatus::HandlerFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken save"));
    EXPECT_EQ(console.Execute("Throws 2"), ConsoleStatus::HandlerFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "unknown exception"));
    EXPECT_EQ(console.Execute("Int 4"), ConsoleStatus::Ok) << "the console goes on";
    EXPECT_EQ(LastCall(), "Int(4)");
}

TEST_F(ConsoleTest, RegisteringTwiceReplaces) {
    const size_t before = console.CommandCount();
    int second = 0;
    // Same name and same owner: the count stays as it was, and the empty calls list shows that the
    // fixture's handler no longer runs.
    console.Register("Int", this, [&](int) { ++second; });
    EXPECT_EQ(console.CommandCount(), before);
    EXPECT_EQ(console.Execute("Int 1"), ConsoleStatus::Ok);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(calls.empty());

    // Another owner taking the name is allowed but worth a warning.
    LogCapture log;
    int other = 0;
    // Names are compared without regard to case, so INT takes the place of Int. The usage text
    // below then shows the newer spelling.
    console.Register("INT", &other, [&](int) { ++other; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "replaces"));
    EXPECT_EQ(console.Execute("int 1"), ConsoleStatus::Ok);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(console.Usage("int"), "INT <int>");
}

TEST_F(ConsoleTest, UnregisterOwnerRemovesOnlyItsCommands) {
    int otherOwner = 0;
    console.Register("Theirs", &otherOwner, [] {});
    console.UnregisterOwner(this);
    // Everything the fixture registered went with its owner. The built-in help command is not part
    // of this list.
    EXPECT_EQ(console.CommandNames(), std::vector<std::string>{"Theirs"});
    LogCapture log;
    EXPECT_EQ(console.Execute("Int 1"), ConsoleStatus::UnknownCommand);
    // A null owner doesn't act as a wildcard: the command with another owner is still there
    // afterwards.
    console.UnregisterOwner(nullptr);
    EXPECT_TRUE(console.HasCommand("theirs"));
    // The result tells whether something was removed, so the second call for the same name returns
    // false.
    EXPECT_TRUE(console.Unregister("Theirs"));
    EXPECT_FALSE(console.Unregister("Theirs"));
    EXPECT_EQ(console.CommandCount(), 0u);
}

TEST_F(ConsoleTest, CommandMayUnregisterItselfWhileRunning) {
    // The handler's captures must stay valid after its own removal (ASan checks).
    std::string captured = "still here";
    std::string seen;
    int owner = 0;
    // The text is captured by value and so lives inside the handler object. Reading it after
    // UnregisterOwner works only if the console keeps the running handler alive until it returns.
    console.Register("SelfDestruct", &owner, [this, &owner, captured, &seen] {
        console.UnregisterOwner(&owner);
        seen = captured;
    });
    EXPECT_EQ(console.Execute("SelfDestruct"), ConsoleStatus::Ok);
    EXPECT_EQ(seen, "still here");
    EXPECT_FALSE(console.HasCommand("SelfDestruct"));
}

TEST_F(ConsoleTest, NestedLinesAreLimited) {
    int depth = 0;
    ConsoleStatus innermost = ConsoleStatus::Ok;
    // Each call runs the same command one level deeper. The refused line doesn't reach the
    // handler, so depth stops at kMaxNesting. Only the deepest handler sees TooDeep; the ones
    // above get Ok because the handler they called returned normally, and so does the outer
    // Execute.
    console.Register("Recurse", this, [&] {
        ++depth;
        ConsoleStatus s = console.Execute("Recurse");
        if (s != ConsoleStatus::Ok) innermost = s;
    });
    // Two lines one after the other at the same level. Running this after Recurse also shows that
    // the nesting count goes down again when lines finish.
    console.Register("Twice", this, [&] {
        console.Execute("Int 1");
        console.Execute("Int 2");
    });
    LogCapture log;
    EXPECT_EQ(console.Execute("Recurse"), ConsoleStatus::Ok);
    EXPECT_EQ(depth, DebugConsole::kMaxNesting);
    EXPECT_EQ(innermost, ConsoleStatus::TooDeep);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested"));
    EXPECT_EQ(console.Execute("Twice"), ConsoleStatus::Ok);
    EXPECT_EQ(calls, (std::vector<std::string>{"Int(1)", "Int(2)"}));
}

namespace {
struct Controller {
    // A start value that the test doesn't set, so the later 12 must have come from the command.
    int level = -1;
    std::string panel;
    void SetSaveLevel(int l) { level = l; }
    // Takes its text by value and moves it into the member, so the console has to be able to
    // supply an owned string.
    void SetPanel(std::string p) { panel = std::move(p); }
    int Peek() const { return level; }
};
}  // namespace

TEST(DebugConsole, MethodsOfAnObject) {
    DebugConsole console;
    Controller c;
    // The pointer is both the object the method is called on and the owner tag, which is why
    // UnregisterOwner(&c) further down removes all three commands.
    console.Register("SetSaveLevel", &c, &Controller::SetSaveLevel);
    console.Register("SetPanel", &c, &Controller::SetPanel);
    // A const pointer with a const method must be accepted too. Peek returns a value, which
    // Execute doesn't hand on; the status is all the caller gets.
    console.Register("Peek", static_cast<const Controller*>(&c), &Controller::Peek);
    EXPECT_EQ(console.Execute("SetSaveLevel 12"), ConsoleStatus::Ok);
    EXPECT_EQ(console.Execute("SetPanel \"B test\""), ConsoleStatus::Ok);
    EXPECT_EQ(console.Execute("Peek"), ConsoleStatus::Ok);
    EXPECT_EQ(c.level, 12);
    EXPECT_EQ(c.panel, "B test");
    console.UnregisterOwner(&c);
    EXPECT_EQ(console.CommandCount(), 0u);
}

TEST(DebugConsole, RefusedNamesAndUnnamedEnums) {
    DebugConsole console;
    LogCapture log;
    // None of these could be typed as one plain word: blanks end a token and quotes are dropped
    // from it. Each refusal logs one error, hence the count of 4.
    for (const char* bad : {"", "two words", "quo\"te", "tab\tname"}) console.Register(bad, nullptr, [] {});
    EXPECT_EQ(console.CommandCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);

    // Without registered names the usage falls back to <enum>, and even the enumerator's own
    // spelling, One, is refused as an argument.
    console.Register("UseUnnamed", nullptr, [](Unnamed) {});
    EXPECT_EQ(console.Usage("UseUnnamed"), "UseUnnamed <enum>");
    EXPECT_EQ(console.Execute("UseUnnamed One"), ConsoleStatus::BadArgument);
    // Function pointers and unsigned integers too.
    static int got = 0;
    // The plus sign turns the lambda into a plain function pointer. That works only without
    // captures, so the result goes into a static variable.
    console.Register("Fn", nullptr, +[](unsigned short v) { got = v; });
    EXPECT_EQ(console.Execute("Fn 65535"), ConsoleStatus::Ok);
    EXPECT_EQ(got, 65535);
    // 65535 is the largest value of a 16-bit unsigned short; one more, or a negative number, is
    // refused and not wrapped round.
    EXPECT_EQ(console.Execute("Fn 65536"), ConsoleStatus::BadArgument);
    EXPECT_EQ(console.Execute("Fn -1"), ConsoleStatus::BadArgument);
}

TEST_F(ConsoleTest, StringViewArgumentsSeeTheTypedText) {
    std::string seen;
    // The views are copied into a string while the handler is running, so the check afterwards
    // doesn't depend on how long the typed text is kept.
    console.Register("View", this, [&](std::string_view a, std::string_view b) { seen = std::string(a) + "|" + std::string(b); });
    EXPECT_EQ(console.Execute("View \"a b\" c"), ConsoleStatus::Ok);
    EXPECT_EQ(seen, "a b|c");
    EXPECT_EQ(console.Usage("View"), "View <string> <string>");
}

TEST_F(ConsoleTest, HelpListsCommandsWithUsage) {
    LogCapture log;
    // Answered although the fixture registers no such command. The list goes both to the log and
    // to the overlay.
    EXPECT_EQ(console.Execute("help"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mixed <float> <int> <float> <bool>"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Enum <Selection|Light|Heavy>"));
    bool listed = false;
    // The overlay gets one line per command, indented by two spaces, so the whole line can be
    // compared.
    for (const auto& line : console.overlay().outputLines()) listed |= line == "  Str <string>";
    EXPECT_TRUE(listed);
}

TEST_F(ConsoleTest, TokenizerRules) {
    std::vector<std::string> tokens;
    std::string error;
    // Outer blanks are skipped, "b c" stays together, the empty quotes give an empty token, and
    // d"e f"g joins into "de fg" because a quote doesn't start a new token.
    ASSERT_TRUE(DebugConsole::Tokenize("  a  \"b c\" \"\" d\"e f\"g ", tokens, error));
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b c", "", "de fg"}));
    EXPECT_FALSE(DebugConsole::Tokenize("a \"b", tokens, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DebugConsole::Tokenize("a \"b\\\"", tokens, error)) << "an escaped quote does not close";
}

TEST_F(ConsoleTest, OverlayTypingRunsLines) {
    ConsoleOverlay& overlay = console.overlay();
    overlay.HandleText("Int 3");
    EXPECT_EQ(overlay.inputLine(), "") << "closed: typing goes to the game";
    // False means the key was not used, so a closed console leaves Return to the game.
    EXPECT_FALSE(overlay.HandleKey(KeyCode::Return));

    // The back quote opens the console and reports the key as used.
    EXPECT_TRUE(overlay.HandleKey(KeyCode::BackQuote));
    EXPECT_TRUE(overlay.isOpen());
    overlay.HandleText("`Int 3");  // the toggle key's character is not typed
    EXPECT_EQ(overlay.inputLine(), "Int 3");
    EXPECT_TRUE(overlay.HandleKey(KeyCode::Return));
    EXPECT_EQ(LastCall(), "Int(3)");
    EXPECT_EQ(overlay.inputLine(), "");
    // The entered line is echoed with "> " in front. It is the last output line here because this
    // handler writes nothing to the overlay.
    EXPECT_EQ(overlay.outputLines().back(), "> Int 3");

    LogCapture log;
    // Sets the line and submits it without key events. A line that fails is shown with its error
    // after the echo and still goes into the history, as the next step relies on.
    overlay.SetInputLine("Nope");
    overlay.Submit();
    EXPECT_EQ(overlay.outputLines().back(), "Unknown command \"Nope\"");

    // History: up recalls older lines, down goes back to an empty line.
    EXPECT_TRUE(overlay.HandleKey(KeyCode::UpArrow));
    EXPECT_EQ(overlay.inputLine(), "Nope");
    overlay.HandleKey(KeyCode::UpArrow);
    EXPECT_EQ(overlay.inputLine(), "Int 3");
    // Already at the oldest line: another press stays there and doesn't wrap round to the newest.
    overlay.HandleKey(KeyCode::UpArrow);
    EXPECT_EQ(overlay.inputLine(), "Int 3");
    overlay.HandleKey(KeyCode::DownArrow);
    EXPECT_EQ(overlay.inputLine(), "Nope");
    // Going down past the newest line leaves the history and gives an empty input.
    overlay.HandleKey(KeyCode::DownArrow);
    EXPECT_EQ(overlay.inputLine(), "");

    overlay.HandleText("Str \xC3\xA9");  // é, two bytes
    // One press removes the whole character, both of its bytes; removing a single byte would leave
    // broken UTF-8 behind.
    overlay.HandleKey(KeyCode::Backspace);
    EXPECT_EQ(overlay.inputLine(), "Str ");
    EXPECT_TRUE(overlay.HandleKey(KeyCode::Escape)) << "Escape closes the console, not the game";
    EXPECT_FALSE(overlay.isOpen());
}

TEST_F(ConsoleTest, OverlayKeepsBoundedOutput) {
    ConsoleOverlay& overlay = console.overlay();
    // Adds ten lines more than fit, numbered from 0, so the last is kMaxOutputLines + 9 and the
    // oldest ten must have gone.
    for (size_t i = 0; i < ConsoleOverlay::kMaxOutputLines + 10; ++i) overlay.AddOutput("line " + std::to_string(i));
    EXPECT_EQ(overlay.outputLines().size(), ConsoleOverlay::kMaxOutputLines);
    EXPECT_EQ(overlay.outputLines().back(), "line " + std::to_string(ConsoleOverlay::kMaxOutputLines + 9));
    // A text with a line break is stored as separate lines, so the last one is just "b".
    overlay.AddOutput("a\nb");
    EXPECT_EQ(overlay.outputLines().back(), "b");
    // A closed overlay ignores typed text, so it has to be open for the length check to mean
    // anything.
    overlay.SetOpen(true);
    // Five characters too many: the input is cut at the limit and not refused as a whole.
    overlay.HandleText(std::string(ConsoleOverlay::kMaxInputLength + 5, 'x'));
    EXPECT_EQ(overlay.inputLine().size(), ConsoleOverlay::kMaxInputLength);
}

TEST(DebugConsole, MainIsOneInstance) {
    // Compares addresses, since two equal consoles would not be enough: commands registered in one
    // place must be found from another.
    EXPECT_EQ(&DebugConsole::Main(), &DebugConsole::Main());
}

namespace {
struct ComponentBase {
    virtual ~ComponentBase() = default;
    int hits = 0;
    void Hit(int n) { hits += n; }
};
// Adds nothing of its own, so the method registered below can only come from the base.
struct DerivedTool : ComponentBase {};
}  // namespace

TEST(DebugConsole, MethodOfABaseClassOwnedByTheObject) {
    DebugConsole console;
    DerivedTool tool;
    // The method pointer belongs to the base while the object is of the derived type, so Register
    // has to accept two different classes. The owner is still found by the address of the derived
    // object.
    console.Register("Hit", &tool, &ComponentBase::Hit);
    EXPECT_EQ(console.Execute("Hit 4"), ConsoleStatus::Ok);
    EXPECT_EQ(tool.hits, 4);
    console.UnregisterOwner(&tool);
    EXPECT_FALSE(console.HasCommand("Hit"));
}
