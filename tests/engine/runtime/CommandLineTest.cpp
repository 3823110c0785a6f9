/*
 * Feeds argument lists, without the program name, to CommandLine::Parse and checks its three
 * outcomes: Run with the options filled in, Error with a message, and Help. No engine is started;
 * options and message come back through the two reference parameters. Accepted flags, defaults and
 * refusals are tested apart.
 */
#include <gtest/gtest.h>

#include "engine/runtime/CommandLine.h"

using namespace engine;
using Args = std::vector<std::string>;

TEST(CommandLine, ReadsEveryFlag) {
    EngineOptions o;
    std::string error;
    ASSERT_EQ(CommandLine::Parse(Args{"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--screenshot",
                                      "out.png", "--window", "540x960", "--exec", "SetLevel 3", "--exec",
                                      "Reload"},
                                 o, error),
              CommandLine::Result::Run)
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    // --exec adds a line at each use, in the order given. The extra parentheses keep the macro
    // from splitting the braces at their comma.
    EXPECT_EQ(o.execLines, (Args{"SetLevel 3", "Reload"}));
}

TEST(CommandLine, HeadlessDefaultsTo600Frames) {
    EngineOptions headless, window;
    std::string error;
    ASSERT_EQ(CommandLine::Parse(Args{"--headless"}, headless, error), CommandLine::Result::Run);
    // 600 is filled in because --headless came without --frames.
    EXPECT_EQ(headless.frames, 600);
    ASSERT_EQ(CommandLine::Parse(Args{}, window, error), CommandLine::Result::Run);
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.frames, 0) << "a window runs until closed";
}

TEST(CommandLine, RefusesBadArguments) {
    struct Case {
        Args args;
        // A fragment of the expected message, so the rest of its wording can change.
        const char* errorPart;
    };
    // x.png.bmp shows that the last suffix decides, and shots/.png that a suffix without a name
    // before it is not enough. Likewise 12x is refused whole, not read as 12.
    const Case cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "540x99999"}, "--window"},
        {{"--window", "x960"}, "--window"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--screenshot", "x.jpg"}, "ending in .png"},
        {{"--screenshot", "shots/x"}, "ending in .png"},
        {{"--screenshot", "x.png.bmp"}, "ending in .png"},
        {{"--screenshot", "shots/.png"}, "ending in .png"},
        {{"--exec"}, "needs a value"},
        {{"--fast"}, "unknown argument"},
    };
    for (const Case& c : cases) {
        // Fresh per case, so a message left from an earlier one cannot satisfy this check.
        EngineOptions o;
        std::string error;
        EXPECT_EQ(CommandLine::Parse(c.args, o, error), CommandLine::Result::Error) << c.args[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    EngineOptions o;
    std::string error;
    EXPECT_EQ(CommandLine::Parse(Args{"--help"}, o, error), CommandLine::Result::Help);
}
