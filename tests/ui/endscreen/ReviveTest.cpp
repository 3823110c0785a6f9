// The lost level's end screen in the shipped scene: the revive offer once per
// run, its ring and refusal, the video's answers, the restart count.
#include <gtest/gtest.h>

#include "EndScreenTestSupport.h"
#include "gameplay/PlayerController.h"

namespace Nivra::testing {
namespace {

// Drives one lost level after another through the real end screen and checks what the player sees
// against the frame clock. Playing() brings a game with a ready video into a running level, the
// test calls LevelFailed(), and then a click, the back button or plain waiting decides the
// outcome. Results are read from UIController, from the calls counted by the simulated ad network
// and from the event recorders, which must be created before the step they are meant to record.
// Time moves just through Seconds() and Frames(), so each wait is placed a little before or after
// the moment under test.
class ReviveTest : public EndScreenTest {
protected:
    // A level playing at index 1 (no lethal cell on its start floor).
    GameController& Playing() {
        // Game() waits until a rewarded video is ready, because the offer depends on one; a test
        // that wants none must call NoVideos() before this.
        GameController& game = Game();
        Save().LevelIdx = 1;
        game.GenerateNextLevel(1);
        Ui().OnStartScreenClicked(false);
        EXPECT_TRUE(game.IsLevelPlaying);
        Seconds(1);
        return game;
    }
    static CustomButton* ReviveButton() { return Ui().ReviveButton->GetComponent<CustomButton>(); }
    static CustomButton* NoThanks() { return Ui().NoThanksObject->gameObject()->GetComponent<CustomButton>(); }
    static float Ring() { return Ui().ReviveFillCircle->fillAmount(); }
};

TEST_F(ReviveTest, TheRingEmptiesInSevenSecondsAndTheRefusalComesHalfWay) {
    GameController& game = Playing();
    game.LevelFailed();
    EXPECT_EQ(Ui().currentScreen(), ScreenType::EndScreen);
    ASSERT_TRUE(Shown(Ui().ReviveWidget));
    EXPECT_EQ(TextOf(Ui().ReviveText), "Revive?");
    EXPECT_TRUE(Shown(Ui().ReviveText));
    EXPECT_FALSE(Shown(Ui().TapToPlay));
    // Out-sine: the value passes 3.5 at about 2.33 s.
    Seconds(2.2f);
    // At 2.2 s the out-sine value is 7 x sin(90° x 2.2 / 7), about 3.3, so the ring is still a
    // little over half full; at 2.45 s it is about 3.7 and the ring is below half.
    EXPECT_FALSE(Shown(Ui().NoThanksObject));
    EXPECT_GT(Ring(), 0.5f);
    Seconds(0.25f);
    ASSERT_TRUE(Shown(Ui().NoThanksObject));
    EXPECT_LT(Ring(), 0.5f);
    Seconds(0.3f);
    EXPECT_NEAR(Ui().NoThanksObject->color().a, 0.8f, 1e-3) << "faded in to 0.8";
    // 2.75 s have passed so far, so this wait of 4.15 s stops at 6.9 s, just before the ring ends,
    // and the next 0.2 s carry the clock to 7.1 s.
    Seconds(7 - 2.75f - 0.1f);
    EXPECT_TRUE(Shown(Ui().ReviveWidget));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(Ui().ReviveWidget)) << "the ring ran out";
    EXPECT_FALSE(Shown(Ui().ReviveText));
    // Reaches 7.85 s, still inside the one-second pause after the ring; the 0.3 s that follow pass
    // its end at 8 s.
    Seconds(0.75f);
    EXPECT_FALSE(Shown(Ui().TapToPlay));
    Seconds(0.3f);
    ASSERT_TRUE(Shown(Ui().TapToPlay)) << "1 s after the ring";
    Click(Ui().TapToPlay->GetComponent<CustomButton>());
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    EXPECT_FALSE(Shown(Ui().EndScreen));
    EXPECT_FALSE(Ui().reviveShown()) << "a new run";
}

TEST_F(ReviveTest, AWatchedVideoCountsThreeTwoOneGoAndRestartsRevived) {
    GameController& game = Playing();
    LevelEventRecorder rec(game);
    AppEventRecorder events;
    const int level = Save().LevelIdx;
    game.LevelFailed();
    Seconds(1);
    Click(ReviveButton());
    Click(ReviveButton());  // a second tap while the video plays asks nothing more
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 1u);
    EXPECT_FALSE(Ui().reviveCountdownActive()) << "the ring stops at the tap";
    // rfind with position 0 is a starts-with test: the count's texts open with a size tag while
    // the question does not, so this waits for the video to end and the count to begin.
    ASSERT_TRUE(FramesUntil([] { return TextOf(Ui().ReviveText).rfind("<size", 0) == 0; }, 120));
    Tap(Ui().EndScreen.Get());  // a tap during the count leaves nothing
    EXPECT_EQ(Ui().currentScreen(), ScreenType::EndScreen);
    // The list starts with the text already on screen and grows just when the text changes, so a
    // number that stays up for many frames gives one entry.
    std::vector<std::string> shown{TextOf(Ui().ReviveText)};
    bool blinked = !game.playerReference->gameObject()->activeSelf();
    ASSERT_TRUE(FramesUntil([&] {
        if (Shown(Ui().ReviveText) && (shown.empty() || shown.back() != TextOf(Ui().ReviveText)) &&
            TextOf(Ui().ReviveText) != "Revive?")
            shown.push_back(TextOf(Ui().ReviveText));
        if (PlayerController* p = game.playerReference.Get(); p && !p->gameObject()->activeSelf()) blinked = true;
        return game.IsLevelPlaying;
    }, 60 * 8));
    EXPECT_EQ(shown, (std::vector<std::string>{"<size=220>3</size>", "<size=220>2</size>", "<size=220>1</size>",
                                               "<size=200>Go!</size>"}));
    EXPECT_TRUE(blinked);
    EXPECT_FALSE(Ui().isBlinking()) << "the blink ended before the count";
    EXPECT_TRUE(game.playerReference->gameObject()->activeSelf());
    EXPECT_EQ(Ui().currentScreen(), ScreenType::GameScreen);
    // The recorder was created after the level first started, so "Started" here is the revive
    // itself.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Failed", "Started"}));
    EXPECT_EQ(Save().LevelIdx, level) << "the same level goes on";
    ASSERT_NE(events.Last("Revive_Prompt"), nullptr);
    EXPECT_EQ(events.Count("Revive_Prompt"), 1);
    EXPECT_EQ(events.Last("Revive_Prompt")->dimensions.at("Accepted"), "True");
    Seconds(0.6f);
    EXPECT_FALSE(Shown(Ui().ReviveText)) << "hidden 0.5 s after Go!";

    // Dying again in the same run: no second offer, the tap to continue after 1.6 s.
    game.playerReference->IsInvicible = false;
    game.LevelFailed();
    EXPECT_FALSE(Shown(Ui().ReviveWidget));
    Seconds(1.5f);
    EXPECT_FALSE(Shown(Ui().TapToPlay));
    // 1.5 s and 0.15 s bracket the 1.6 s delay from both sides.
    Seconds(0.15f);
    ASSERT_TRUE(Shown(Ui().TapToPlay));
    Click(Ui().TapToPlay->GetComponent<CustomButton>());
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 1u);

    // The next run offers it again.
    Ui().OnStartScreenClicked(false);
    Seconds(0.5f);
    game.LevelFailed();
    EXPECT_TRUE(Shown(Ui().ReviveWidget));
}

TEST_F(ReviveTest, RefusingOrAFailedVideoLeadsHome) {
    struct Case {
        const char* name;
        std::optional<AdOutcome> video;  // none: the refusal control
        // The answers in the order they are sent: the tap on the offer reports "True" at once, and
        // a video that gives no reward adds a "False" after it.
        std::vector<std::string> accepted;
    };
    const Case cases[] = {
        {"refused", std::nullopt, {"False"}},
        {"video closed early", AdOutcome::CloseBeforeReward, {"True", "False"}},
        {"video failing", AdOutcome::Fail, {"True", "False"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene and save, so the fixture is rebuilt by hand; the recorders
        // live inside the loop body and are gone before the next TearDown().
        TearDown();
        SetUp();
        GameController& game = Playing();
        AppEventRecorder events;
        LevelEventRecorder rec(game);
        game.LevelFailed();
        // Three seconds is past the 2.33 s at which the refusal control appears, so it is there to
        // be clicked.
        Seconds(3);
        if (c.video) {
            // The outcome has to be queued before the click, since the click is what requests the
            // video.
            Network().Script(AdKind::Rewarded, {*c.video});
            Click(ReviveButton());
        } else {
            Click(NoThanks());
        }
        ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
        std::vector<std::string> accepted;
        for (const AppEvent& e : events.events)
            if (e.name == "Revive_Prompt") accepted.push_back(e.dimensions.at("Accepted"));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_FALSE(Shown(Ui().ReviveWidget));
        EXPECT_FALSE(Shown(Ui().ReviveText)) << "no question left over the start screen";
        EXPECT_FALSE(Shown(Ui().EndScreen));
        EXPECT_FALSE(game.IsLevelPlaying);
        // Longer than the one-second pause between the end of the ring and the tap to continue, so
        // a leftover step would show up here.
        Seconds(2);
        EXPECT_FALSE(Shown(Ui().TapToPlay)) << "the ring's end step leaves nothing behind";
        EXPECT_EQ(rec.events, std::vector<std::string>{"Failed"}) << "no revive";
    }
}

TEST_F(ReviveTest, WithoutAVideoNoOfferAndTapToContinue) {
    // Must come before Playing(), whose wait for a video accepts failure just when the default
    // outcome is NoFill.
    NoVideos();
    GameController& game = Playing();
    game.LevelFailed();
    EXPECT_FALSE(Shown(Ui().ReviveWidget));
    EXPECT_FALSE(Ui().reviveShown());
    Seconds(1.55f);
    EXPECT_FALSE(Shown(Ui().TapToPlay));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(Ui().TapToPlay));
}

// Another way out (a tap-anywhere path, a console command) leaves no offer running behind it.
TEST_F(ReviveTest, LeavingByAnotherWayClosesTheOffer) {
    GameController& game = Playing();
    game.LevelFailed();
    Seconds(0.5f);
    ASSERT_TRUE(Shown(Ui().ReviveWidget));
    Ui().OnEndScreenButton(ScreenType::StartScreen);
    Frames(2);
    EXPECT_FALSE(Shown(Ui().ReviveWidget));
    EXPECT_FALSE(Shown(Ui().ReviveText));
    EXPECT_FALSE(Ui().reviveCountdownActive());
    EXPECT_FALSE(Ui().reviveShown());
    // With the 0.5 s above this passes 8 s, the time at which an offer still running would have
    // ended its ring and shown the tap to continue.
    Seconds(8);
    EXPECT_FALSE(Shown(Ui().TapToPlay));
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 0u);
}

TEST_F(ReviveTest, TheBackButtonRefusesTheRevive) {
    GameController& game = Playing();
    AppEventRecorder events;
    game.LevelFailed();
    Seconds(0.5f);
    // At 0.5 s the refusal control is not visible yet, so the back button does not depend on it,
    // and the start screen is expected without another frame.
    Ui().HandleBackButton();
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    ASSERT_NE(events.Last("Revive_Prompt"), nullptr);
    EXPECT_EQ(events.Last("Revive_Prompt")->dimensions.at("Accepted"), "False");
}

}  // namespace
}  // namespace Nivra::testing
