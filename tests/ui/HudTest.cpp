// The heads-up display of the shipped scene: the rolling coin counter, flying
// coins and keys reaching their targets, the out-of-ice caption's minimum
// time, the boost visual's loops and the localised message.
#include <cmath>

#include "ScreensTestSupport.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra::testing {
namespace {

// Starts the game, calls the interface directly and steps frames, then compares what is drawn with
// the save and the player. Every test calls StartedGame() first, because UI() and Save() reach
// objects that belong to the running game. The flight tests pick the newest copy of a template or
// take the object FlyCoin returns, follow it until it is destroyed, and measure how far its last
// position was from the target. Expected durations are turned into frame counts at 60 frames a
// second.
class HudTest : public ScreensTest {
protected:
    // Frames until `object` is gone; its last world position before that.
    engine::Vector3 FollowUntilGone(engine::GameObject* object, int limit) {
        // The object is destroyed while the loop runs, so it is watched through a handle, which
        // gives null once it is gone; the raw pointer must not be read after the first frame.
        engine::Handle<engine::GameObject> h(object);
        engine::Vector3 last = object->transform()->position();
        // The position is read before each frame, so the result is where the object stood one
        // frame before it vanished. That is a little short of the target, which is why callers
        // compare with a tolerance.
        for (int i = 0; i < limit && h.Get(); ++i) {
            last = h->transform()->position();
            Frames(1);
        }
        // Running out of frames records a failure but still returns the last position, so the
        // caller's distance check runs too.
        EXPECT_EQ(h.Get(), nullptr) << "still flying";
        return last;
    }
    // The newest child of the interface root named like the template.
    engine::GameObject* NewestCopy(const engine::GameObject* prefab) {
        // Searching from the last child backwards finds the latest copy when an older one is still
        // there. A name counts when it starts with the template's name, and the template itself is
        // skipped by pointer since it would match as well.
        engine::Transform* root = UI().UIRectTransform->transform();
        for (int i = root->childCount() - 1; i >= 0; --i) {
            engine::GameObject* go = root->GetChild(i)->gameObject();
            if (go != prefab && go->name().rfind(prefab->name(), 0) == 0) return go;
        }
        return nullptr;
    }
    static engine::Vector3 Centre(const engine::Component* c) {
        const engine::Vector2 p = engine::ui::RectOf(c)->WorldRect().center();
        return {p.x, p.y, 0};
    }
};

TEST_F(HudTest, TheRollingCounterShowsWholeCoinsFromStartToEnd) {
    StartedGame();
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    // Rolls from 100 to 150; the text must already read 100 before any frame has run.
    UI().RefreshCurrencySmooth(100, 150, 1);
    engine::ui::Text* text = UI().CurrencyText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "100");
    int previous = 100;
    // The loop has to outlast the roll, since 150 is expected right after it: 80 frames are about
    // 1.33 s at 60 a second.
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        const std::string shown = text->text();
        ASSERT_FALSE(shown.empty());
        // Stops the test on a sign, a decimal point or a separator, so std::stoi below gets
        // nothing but digits.
        ASSERT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
        const int value = std::stoi(shown);
        // Equal values are allowed: 50 coins spread over 80 frames leave some frames without a new
        // number.
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 150);
        previous = value;
    }
    EXPECT_EQ(text->text(), "150");
    EXPECT_EQ(UI().shownCurrency(), 150);
    // A plain refresh stops a roll at once.
    UI().RefreshCurrencySmooth(150, 900, 1);
    // If the roll to 900 were still alive, one of the next 10 frames would overwrite the 42.
    UI().RefreshCurrency(42);
    Frames(10);
    EXPECT_EQ(text->text(), "42");
}

TEST_F(HudTest, AFlyingKeyReachesTheSlotItFillsAndIsGainedOnLanding) {
    GameController& game = StartedGame();
    // The slot is clamped to 0 through 2, so a count below zero or above the last slot still gives
    // a valid index into KeyImages.
    EXPECT_EQ(UIController::KeySlotFor(-1), 0);
    EXPECT_EQ(UIController::KeySlotFor(0), 0);
    EXPECT_EQ(UIController::KeySlotFor(1), 1);
    EXPECT_EQ(UIController::KeySlotFor(2), 2);
    EXPECT_EQ(UIController::KeySlotFor(5), 2);
    game.SetSaveLevel(3);
    UI().OnStartScreenClicked(false);
    ASSERT_TRUE(game.IsLevelPlaying);
    struct Case {
        int keys, slot;
    };
    // Keys held before the flight and the slot expected to fill. With 3 held the key still flies,
    // to the last slot, and the count stays at min(3, 3 + 1) = 3.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 2}}) {
        SCOPED_TRACE(c.keys);
        // Set before FlyKey, because the target slot follows from the keys held: 0 held leads to
        // slot 0, 2 held to slot 2.
        Save().KeyAmount = c.keys;
        UI().FlyKey(0, 0.8f);
        engine::GameObject* key = NewestCopy(UI().KeyPrefab.Get());
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(Shown(UI().KeyRoot));
        EXPECT_EQ(UI().keysInFlight(), 1);
        const engine::Vector3 landed = FollowUntilGone(key, 120);
        const engine::Vector3 slot = Centre(UI().KeyImages[static_cast<size_t>(c.slot)].Get());
        EXPECT_LT((landed - slot).Magnitude(), 12.0f) << "landed at " << landed.x << "," << landed.y;
        EXPECT_EQ(UI().keysInFlight(), 0);
        // Nothing here calls GainKey, so the extra key must come from the landing itself.
        EXPECT_EQ(Save().KeyAmount, std::min(3, c.keys + 1));
        EXPECT_EQ(UI().KeyImages[static_cast<size_t>(c.slot)]->color(), UI().ActiveKeyColor);
    }
}

TEST_F(HudTest, AKeyCaughtInTheLevelLightsItsSlotWhenItLands) {
    GameController& game = StartedGame();
    game.SetSaveLevel(3);
    UI().OnStartScreenClicked(false);
    Save().KeyAmount = 1;
    // The catch: saved at once, then the flight to slot 1.
    game.GainKey(1);
    // The save already says 2 at this point, yet the key must head for slot 1, the slot of the
    // second key, and not for the next free one.
    game.FlyKey(0, 0.8f);
    engine::GameObject* key = NewestCopy(UI().KeyPrefab.Get());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(Save().KeyAmount, 2);
    EXPECT_EQ(UI().KeyImages[1]->color(), UI().UnactiveKeyColor) << "not lit before the key lands";
    const engine::Vector3 landed = FollowUntilGone(key, 120);
    EXPECT_LT((landed - Centre(UI().KeyImages[1].Get())).Magnitude(), 12.0f);
    // A key flown through the game was counted at the catch, so its landing lights the slot
    // without adding another; UI().FlyKey called directly does add one.
    EXPECT_EQ(Save().KeyAmount, 2) << "gained once";
    EXPECT_EQ(UI().KeyImages[1]->color(), UI().ActiveKeyColor);
    // During a level the display steps aside a while later.
    Frames(60 * 3);
    EXPECT_FALSE(Shown(UI().KeyRoot));
}

TEST_F(HudTest, FlyingCoinsReachTheCoinCounter) {
    StartedGame();
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(2);
    engine::ui::RectTransform* start = engine::ui::RectOf(UI().PlayButton.Get());
    engine::ui::RectTransform* counter = UI().CurrencyRoot.Get();
    for (float delay : {0.0f, 0.3f}) {
        SCOPED_TRACE(delay);
        // Slow, so the last frame seen is close to the end of its curve.
        engine::GameObject* coin = UI().FlyCoin(start, counter, delay, 3);
        ASSERT_NE(coin, nullptr);
        // Listed here so that ClearFlyingCoins at the end meets entries whose coins have already
        // been destroyed.
        UI().FlyingCoins.emplace_back(coin);
        EXPECT_FALSE(coin->activeSelf()) << "hidden until its flight starts";
        EXPECT_LT((coin->transform()->position() - Centre(start)).Magnitude(), 2.0f);
        Frames(1);
        // After one frame the coin without a delay is visible, while 0.3 s, or 18 frames, keeps
        // the other hidden.
        EXPECT_EQ(coin->activeSelf(), delay == 0);
        const engine::Vector3 landed = FollowUntilGone(coin, 300);
        EXPECT_LT((landed - Centre(counter)).Magnitude(), 20.0f);
    }
    // Clearing passes over coins already gone.
    UI().ClearFlyingCoins();
    UI().FlyingCoins.clear();
}

TEST_F(HudTest, TheOutOfIceCaptionStaysAtLeastTwoAndAHalfSeconds) {
    StartedGame();
    double clock = 10;
    // The caption's minimum time is measured on this clock, which moves only when step() moves it.
    UI().GameClock = [&] { return clock; };
    // Moves the clock and the frames together, clock first, so each frame sees its own time and
    // the scaling animation keeps pace. Rounding keeps a product just under a whole number from
    // losing a frame; step(1.4) is 84 frames.
    auto step = [&](double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            clock += 1.0 / 60;
            Frames(1);
        }
    };
    UI().ShowNoMoreIceText();
    EXPECT_TRUE(UI().IsNoMoreIceTextShown());
    step(1);
    // Asked to hide after 1 s, the caption must wait for the rest of its 2.5 s.
    UI().HideNoMoreIceText();
    step(1.4);
    EXPECT_TRUE(UI().IsNoMoreIceTextShown()) << "2.4 s after it showed";
    // Brings the total to 2.9 s, which leaves 0.4 s after the minimum for the shrink.
    step(0.5);
    EXPECT_FALSE(UI().IsNoMoreIceTextShown()) << "shrunk and hidden after 2.5 s";

    // Asked again while it shows: only the minimum starts again, no second scale-in.
    UI().ShowNoMoreIceText();
    step(2);
    engine::Transform* caption = UI().NoMoreIceText->transform();
    EXPECT_FLOAT_EQ(caption->localScale().x, 1);
    UI().ShowNoMoreIceText();
    EXPECT_FLOAT_EQ(caption->localScale().x, 1);
    UI().HideNoMoreIceText();
    // This is 4.3 s after the first call but 2.3 s after the second, so the caption is still up
    // only if the second call restarted the minimum.
    step(2.3);
    EXPECT_TRUE(UI().IsNoMoreIceTextShown());
    step(0.5);
    EXPECT_FALSE(UI().IsNoMoreIceTextShown());
}

TEST_F(HudTest, BoostOffRightAfterBoostLeavesNoLoopingTween) {
    StartedGame();
    UI().ToggleBoostVisual(true, false);
    Frames(3);
    engine::ui::Image* fill = UI().BoostBarFill.Get();
    engine::ui::Image* ring = UI().PulseRing.Get();
    ASSERT_TRUE(fill && ring);
    EXPECT_TRUE(engine::TweenManager::Main().IsTweening(fill));
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    UI().ToggleBoostVisual(false, true);
    // No frame runs between the toggle and these checks, so the loops must be stopped by the call
    // itself; a looping tween would not end by itself.
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(fill));
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(ring));
    // Tweens are looked up by target, and the ring's image and its transform are separate targets,
    // so both are asked.
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(ring->transform()));
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_EQ(UI().BoostBoltPicto->color(), UI().BoostPictoUnactiveColor);
    EXPECT_FALSE(UI().boostVisual());
}

TEST_F(HudTest, TheBoostBarFollowsTheRatioAndTheIceCountTheStack) {
    GameController& game = StartedGame();
    game.SetSaveLevel(3);
    UI().OnStartScreenClicked(false);
    ASSERT_TRUE(Shown(UI().BoostBarRoot));
    game.BoostRatio = 0.4f;
    Frames(1);
    // Compared with the ratio as it stands after the frame, not with 0.4, since the running level
    // may have changed it in between.
    EXPECT_NEAR(UI().BoostBarFill->fillAmount(), game.BoostRatio, 0.05f);
    const PlayerController* player = game.playerReference.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(TextOf(UI().IceText.Get()), std::to_string(player->IceBucket->PlateformCapacity()));
}

TEST_F(HudTest, ALocalisedMessageWithoutAcceptKeySaysYesAsItIs) {
    StartedGame();
    PopUpInfo* info = UI().ShowLocMessage("VideoFailed", "", "", nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextOf(info->AcceptButtonText.Get()), "Yes");
    // Without a text for declining, the button is switched off rather than left blank.
    EXPECT_FALSE(info->DeclineButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Nivra::testing
