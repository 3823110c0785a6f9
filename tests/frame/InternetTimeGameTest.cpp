// Network time in the shipped game scene: the first network time after
// start-up becomes the save's install time, once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameControllerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/net/HttpDate.h"
#include "services/InternetTime.h"

namespace Nivra::testing {
namespace {

using Server = sorvelo_test::LoopbackHttpServer;

class InternetTimeGameTest : public GameRunTest {
protected:
    // The site list is replaced before any test calls StartedGame(), so the game asks the loopback
    // server for the time. The server answers with an empty body, which leaves the Date header as
    // the source of the time.
    void SetUp() override {
        GameRunTest::SetUp();
        ASSERT_TRUE(server.running());
        server.Serve("/", Server::Answer(200, "", {{"Date", "Tue, 10 Mar 2026 09:30:00 GMT"}}));
        InternetTime::reputableSites = {server.Url("/")};
    }
    // The site list is static and outlives the fixture. Without restoring it, later tests would go
    // on asking this fixture's loopback address.
    void TearDown() override {
        GameRunTest::TearDown();
        InternetTime::reputableSites = InternetTime::DefaultSites();
    }
    // Gives up after 5000 frames. The 1 ms sleep lets real time pass for the network exchange,
    // which stepping frames alone may not, so the wait lasts at least about five seconds before
    // false comes back.
    bool FramesUntilSynched(InternetTime& time) {
        for (int i = 0; i < 5000 && !time.Synched(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return time.Synched();
    }

    static GenericSaveBase& Root() { return *GameManagerBase::Instance()->GetSave(); }

    Server server;
};

TEST_F(InternetTimeGameTest, TheFirstNetworkTimeBecomesTheInstallTimeOnce) {
    StartedGame();
    InternetTime* time = InternetTime::Instance();
    ASSERT_NE(time, nullptr) << "part of the game scene";
    // MinValue stands for "not set yet". It is checked before any further frame runs, so the later
    // change can be put down to the sync.
    ASSERT_EQ(Root().InstalledInternetTime, engine::DateTime::MinValue());
    ASSERT_TRUE(FramesUntilSynched(*time));
    std::optional<engine::DateTime> first = time->GetInternetTime();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Root().InstalledInternetTime, *first);
    // 2026 is the year in the served Date header. Converting to universal time keeps the check
    // independent of the machine's zone.
    EXPECT_EQ(first->ToUniversalTime().Year(), 2026);
    Frames(3);
    std::optional<engine::DateTime> later = time->GetInternetTime();
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(Root().InstalledInternetTime, *first) << "set only once";
}

TEST_F(InternetTimeGameTest, MachineTimeNeverSetsTheInstallTime) {
    StartedGame();
    InternetTime* time = InternetTime::Instance();
    ASSERT_NE(time, nullptr);
    time->UseMachineTime = true;
    // Machine time gives a value at once, with no frames stepped and no sync awaited, yet the
    // install time keeps its unset value.
    EXPECT_TRUE(time->GetInternetTime().has_value());
    EXPECT_EQ(Root().InstalledInternetTime, engine::DateTime::MinValue());
}

}  // namespace
}  // namespace Nivra::testing
