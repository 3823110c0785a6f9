// Ads in the shipped game, played by the autopilot through the pointer: the
// between-levels interstitial is asked for and shown by its pacing rules, no
// level starts under an ad, and the game's time always comes back.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "gameplay/Autopilot.h"
#include "services/AdsManager.h"
#include "services/SimulatedAdNetwork.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

class AdsInTheGameTest : public GameRunTest {
protected:
    void TearDown() override {
        Autopilot::Uninstall();
        GameRunTest::TearDown();
        SimulatedAdNetwork::Instance().Reset();
    }
};

TEST_F(AdsInTheGameTest, InterstitialsBetweenLevelsByThePacingRules) {
    afterBuild = [] {
        GameController* game = GameController::Instance();
        game->SecondsBeforeFirstInterstitial = 0;
        game->SecondsBetweenInterstitials = 1e6f;  // after the first, the level count decides
        game->LevelsBetweenInterstitials = 2;
        game->MinLevelToAskNotifsAndRating = 1000;  // no rating question in the way
    };
    GameController& game = StartedGame();
    game.SetSaveLevel(game.ISFirstLevel);
    SimulatedAdNetwork& network = SimulatedAdNetwork::Instance();
    // No rewarded video ever loads: the end screen's revive and gain offers would be taken by the
    // player, and a watched video restarts the interstitial pacing.
    network.Script(AdKind::Rewarded, std::vector<AdOutcome>(100000, AdOutcome::NoFill));
    AdsManager& ads = *AdsManager::Instance();
    int startsUnderAnAd = 0;
    game.OnLevelStarted.Add([&](std::optional<float>) { startsUnderAnAd += network.AdOpen() || ads.IsInAd(); });
    AppEventRecorder events;
    engine::LogCapture log;
    Autopilot::Install();
    int framesStopped = 0;  // the game's time at 0 with no ad running
    const bool done = FramesUntil(
        [&] {
            framesStopped += engine::Time::timeScale() == 0 && !ads.IsInAd();
            return Autopilot::stats().lastCompletedLevel >= game.ISFirstLevel + 4 && !network.AdOpen() &&
                   !ads.IsInAd();
        },
        40000);
    ASSERT_TRUE(done) << "last level cleared " << Autopilot::stats().lastCompletedLevel;
    const size_t asked = log.Count(engine::LogLevel::Info, "Show Interstitial : betweenLevels");
    const size_t held = log.Count(engine::LogLevel::Info, "Interstitial cooldown");
    const size_t shows = network.CountCalls("ShowInsterstitial");
    EXPECT_GE(asked, 5u) << "every level end asks";
    EXPECT_EQ(UIController::Instance()->interstitialRequests(), static_cast<int>(asked));
    EXPECT_GE(shows, 2u);
    EXPECT_EQ(asked, shows + held) << "an ask is shown or held by the pacing, never lost";
    EXPECT_GE(held, 2u);
    EXPECT_EQ(network.CountCalls("Closed:interstitial"), shows);
    EXPECT_EQ(events.Count("ad_interstitial_shown"), static_cast<int>(shows));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Callback of IS video"), shows);
    // Shown at least two levels apart.
    int previous = -100;
    for (const AppEvent& e : events.events) {
        if (e.name != "ad_interstitial_shown") continue;
        const int level = std::stoi(e.dimensions.at("level"));
        EXPECT_GE(level - previous, 2);
        previous = level;
    }
    EXPECT_EQ(startsUnderAnAd, 0);
    EXPECT_EQ(framesStopped, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Nivra::testing
