/*
 * Checks which source decides the reachability answer: a forced mode, an installed probe or the
 * machine's own interfaces. Mode, probe and console are static state shared by the tests, so the
 * fixture puts them back after each one.
 */
#include <gtest/gtest.h>

#include "engine/app/DebugConsole.h"
#include "engine/net/Reachability.h"

using namespace engine;

namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    // The first test's probe refers to a local variable, so it must be removed before another test
    // could call it.
    void TearDown() override {
        Reachability::Force(ReachabilityMode::Auto);
        Reachability::SetProbe(nullptr);
        DebugConsole::Main().Clear();
    }
};

TEST_F(ReachabilityTest, ForcedEitherWayThenBackToTheCheck) {
    bool online = false;
    Reachability::SetProbe([&] { return online; });
    EXPECT_FALSE(Reachability::IsInternetReachable());
    // The probe holds online by reference, so this change shows in the next query; a cached answer
    // would fail here.
    online = true;
    EXPECT_TRUE(Reachability::IsInternetReachable());
    Reachability::Force(ReachabilityMode::NotReachable);
    EXPECT_FALSE(Reachability::IsInternetReachable());
    Reachability::Force(ReachabilityMode::Reachable);
    // Probe and forced mode now disagree, so a true answer can only come from the forced mode.
    online = false;
    EXPECT_TRUE(Reachability::IsInternetReachable());
    Reachability::Force(ReachabilityMode::Auto);
    EXPECT_FALSE(Reachability::IsInternetReachable());
    // The real check answers without failing (whatever this machine has).
    Reachability::SetProbe(nullptr);
    EXPECT_EQ(Reachability::IsInternetReachable(), Reachability::AnyRoutableInterface());
}

TEST_F(ReachabilityTest, TheConsoleCommandForcesIt) {
    Reachability::RegisterConsoleCommand();
    Reachability::SetProbe([] { return true; });
    DebugConsole& console = DebugConsole::Main();
    EXPECT_EQ(console.Execute("SetInternetReachability NotReachable"), ConsoleStatus::Ok);
    EXPECT_FALSE(Reachability::IsInternetReachable());
    // Lower case on purpose: the argument matches whatever its case.
    EXPECT_EQ(console.Execute("SetInternetReachability auto"), ConsoleStatus::Ok);
    EXPECT_EQ(Reachability::mode(), ReachabilityMode::Auto);
    EXPECT_TRUE(Reachability::IsInternetReachable());
    EXPECT_EQ(console.Execute("SetInternetReachability Sometimes"), ConsoleStatus::BadArgument);
}

}  // namespace
