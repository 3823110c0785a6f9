// The shop screen on the shipped scene and catalogue: which page opens, the
// buy button, paging, the wheel's lock on back and close, and a purchase.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "engine/app/DebugConsole.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Ramp.h"

namespace Nivra::testing {
namespace {

using ShopScreenTest = ShopSceneTest;

// Each test starts the scene, writes the owned skins and coins straight into the save, then drives
// the shop through its public calls or through simulated taps, keys and drags. Own and SetCoins
// only assign save fields, so they come before the Open call whose result depends on them. Results
// are read from the shop's state, from which widgets are active and, for a purchase, from the save
// file on disk. Openings and strip moves are animated, so frames are run wherever a check needs
// the settled screen.
TEST_F(ShopScreenTest, TheStartButtonOpensTheAffordablePage) {
    struct Case {
        int coins;
        std::vector<std::string> characters, ramps;
        int page;
    } cases[] = {
        {7000, {"Base"}, {"Ice"}, 1},                                 // a ramp is affordable: ramps first
        {6000, {"Base"}, {"Ice"}, 0},                                 // only a character is
        {6000, {"Base", "Ranger", "Polar", "Builder"}, {"Ice"}, 0},   // nothing: characters
        {0, {"Base"}, {"Ice", "Garden"}, 0},
    };
    StartedGame();
    // The balances sit around the two prices, 5000 for a character and 7000 for a ramp. With 7000
    // both are affordable and the ramp page wins; with 6000 only a character is, so page 0 opens.
    // In the third row four characters are owned and 6000 misses the ramp price, which also ends
    // on page 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Own(c.characters, c.ramps);
        SetCoins(c.coins);
        // Any negative answer becomes page 0, so a player who can buy nothing still gets a valid
        // page to open.
        const int page = std::max(0, Shop().EnoughMoneyToBuyFromPage());
        OpenShop(page);
        EXPECT_EQ(Shop().CurrentPage, c.page);
        EXPECT_TRUE(Shop().IsOpened);
        EXPECT_TRUE(Shown(Shop().VisualRoot));
        EXPECT_EQ(Shop().CurrentPanel, 0);
        // This is an assert because the next lines index both tabs; with fewer than two they would
        // read past the end of the list.
        ASSERT_EQ(Shop().Tabs().size(), 2u);
        EXPECT_EQ(Shop().Tabs()[0]->IsActive, c.page == 0);
        EXPECT_EQ(Shop().Tabs()[1]->IsActive, c.page == 1);
        const auto& lists = c.page == 1 ? Shop().RampSkins : Shop().CharacterSkins;
        EXPECT_EQ(Shop().Panels().size(), lists.size()) << "one panel per rarity";
        // Panels are indexed from zero, so a page with three rarities has 2 as its highest panel.
        EXPECT_EQ(Shop().HighestPanelIndex(), static_cast<int>(lists.size()) - 1);
        EXPECT_EQ(CameraRig::Instance()->state(), CamState::Shop);
        ASSERT_NE(Shop().PreviewRamp(), nullptr) << "the equipped ramp shows under the character";
        // Closing belongs to the checks and also shuts the shop again, so the next row tests a
        // fresh opening rather than a change of page.
        Shop().OnCloseButtonClicked();
        EXPECT_FALSE(Shop().IsOpened);
        EXPECT_FALSE(Shown(Shop().VisualRoot));
        EXPECT_EQ(Shop().PreviewRamp(), nullptr);
        EXPECT_EQ(CameraRig::Instance()->state(), CamState::Start);
        EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
    }
}

TEST_F(ShopScreenTest, TabsSwitchPagesAndTheConsoleOpensAnyPanel) {
    StartedGame();
    OpenShop(0);
    Tap(Shop().Tabs()[1]->gameObject(), 4);
    EXPECT_EQ(Shop().CurrentPage, 1);
    EXPECT_TRUE(Shop().Tabs()[1]->IsActive);
    EXPECT_EQ(Shop().Panels().size(), Shop().RampSkins.size());
    EXPECT_TRUE(Shop().IsOpened) << "a tab switch keeps the shop open";
    Tap(Shop().Tabs()[0]->gameObject(), 4);
    EXPECT_EQ(Shop().CurrentPage, 0);

    // The shop is shut first so that the console command has to open it, not just move an open
    // one.
    Shop().OnCloseButtonClicked();
    // The arguments follow ShopManager::Open: page 1, panel 2, then the flag.
    EXPECT_TRUE(engine::DebugConsole::Main().Execute("Open 1 2 true") == engine::ConsoleStatus::Ok);
    Frames(30);
    EXPECT_TRUE(Shop().IsOpened);
    EXPECT_EQ(Shop().CurrentPage, 1);
    EXPECT_EQ(Shop().CurrentPanel, 2);
    // This one is sent while the shop is still open. Index 9 is limited to the last panel, which
    // is 2 when the page has three rarities, and the check runs without waiting a frame.
    EXPECT_TRUE(engine::DebugConsole::Main().Execute("Open 0 9 false") == engine::ConsoleStatus::Ok);
    EXPECT_EQ(Shop().CurrentPanel, Shop().HighestPanelIndex()) << "a panel past the strip opens its last";
}

TEST_F(ShopScreenTest, ATabSwitchKeepsThePlayersScaleForTheClose) {
    GameController& game = StartedGame();
    // The scale has to differ from the 1 that the shop sets while open, or a restored value could
    // not be told from the shop's own.
    game.SetCharacterScale(1.4f);
    OpenShop(0);
    EXPECT_FLOAT_EQ(game.PlayerScale, 1);
    // The player's scale is already 1 at this point. If a tab switch stored the current scale
    // again, the close would restore 1 instead of 1.4.
    Tap(Shop().Tabs()[1]->gameObject(), 4);
    Tap(Shop().Tabs()[0]->gameObject(), 4);
    Shop().OnCloseButtonClicked();
    EXPECT_FLOAT_EQ(game.PlayerScale, 1.4f) << "the scale before the shop, not the shop's own";
}

TEST_F(ShopScreenTest, TheBuyButtonShowsOnlyWhereAPurchaseCanBe) {
    StartedGame();
    struct Case {
        const char* what;
        int coins;
        std::vector<std::string> characters;
        int panel;
        bool shown, clickable, unlockText;
    } cases[] = {
        {"affordable", 5000, {"Base"}, 0, true, true, false},
        {"too dear", 4999, {"Base"}, 0, true, false, false},
        {"a gift panel", 9000, {"Base"}, 1, false, true, true},
        {"every buyable owned", 9000, {"Base", "Ranger", "Polar", "Builder"}, 0, false, true, false},
    };
    // The first two rows differ by one coin, 5000 against 4999, which pins the price as inclusive:
    // a balance equal to it is enough. The shop is not closed between rows, so each Open also has
    // to refresh a shop that is already showing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.characters, {"Ice"});
        SetCoins(c.coins);
        Shop().Open(0, c.panel, false);
        EXPECT_EQ(Shown(Shop().ButtonRoot), c.shown);
        // Price and clickability are only read while the button is visible, so the clickable value
        // in the two hidden rows has no effect.
        if (c.shown) {
            EXPECT_EQ(Shop().UnlockRandomSkinButton->IsClickable(), c.clickable);
            EXPECT_EQ(Shop().UnlockRandomSkinButtonPriceText->text(), "5000");
        }
        EXPECT_EQ(Shown(Shop().ShopText), c.unlockText);
    }
    // The last row left four characters owned, so ownership is reset. 6000 coins would pay for a
    // character but not for a ramp, so a greyed button here proves that the ramp price is the one
    // compared.
    Own({"Base"}, {"Ice"});
    SetCoins(6000);
    Shop().Open(1, 0, false);
    EXPECT_EQ(Shop().UnlockRandomSkinButtonPriceText->text(), "7000") << "the ramp page shows the ramp price";
    EXPECT_FALSE(Shop().UnlockRandomSkinButton->IsClickable());
    // A coin change refreshes the button at once.
    Shop().GainCurrency(1000);
    // 6000 + 1000 meets the 7000 price exactly. Neither Open nor a frame runs in between, so
    // GainCurrency itself has to update the button.
    EXPECT_TRUE(Shop().UnlockRandomSkinButton->IsClickable());
}

TEST_F(ShopScreenTest, PagingStaysOnTheStripAndIgnoresClicksDuringAMove) {
    StartedGame();
    OpenShop(0);
    const int highest = Shop().HighestPanelIndex();
    // At least three panels are needed so that panel 1 is neither the first nor the last.
    ASSERT_GE(highest, 2) << "the shipped characters have three rarities";
    EXPECT_FALSE(Shown(Shop().Leftarrow));
    EXPECT_TRUE(Shown(Shop().RightArrow));
    Shop().OnLeftButtonClicked();
    EXPECT_EQ(Shop().CurrentPanel, 0) << "nothing left of the first panel";

    Shop().OnRightButtonClicked();
    EXPECT_TRUE(Shop().IsPanelMoving());
    Shop().OnRightButtonClicked();
    Shop().OnLeftButtonClicked();
    EXPECT_EQ(Shop().CurrentPanel, 1) << "clicks while the strip moves are ignored";
    Frames(20);
    EXPECT_FALSE(Shop().IsPanelMoving());
    EXPECT_TRUE(Shown(Shop().Leftarrow));
    // The holder slides left as the panel index grows, so panel 1 rests one spacing to the
    // negative side, within half a unit.
    EXPECT_NEAR(engine::ui::RectOf(Shop().PanelsHolder.Get())->anchoredPosition().x, -Shop().PanelSpacing(), 0.5f);
    // The strip is already on panel 1, so the taps outnumber the moves left. With a highest index
    // of 2, four taps are made where one is enough, and the extra ones must not run past the end.
    for (int i = 0; i < highest + 2; ++i) {
        Tap(Shop().RightArrow.Get(), 20);
    }
    EXPECT_EQ(Shop().CurrentPanel, highest);
    EXPECT_FALSE(Shown(Shop().RightArrow));
    EXPECT_FALSE(Shown(Shop().ButtonRoot)) << "no buy button past the first panel";
}

TEST_F(ShopScreenTest, ADragPagesTheStrip) {
    StartedGame();
    OpenShop(1);
    engine::ui::RectTransform* view = engine::ui::RectOf(Shop().PanelsScroll.Get());
    const engine::Vector3 centre = view->worldPosition();
    const float width = view->WorldRect().width;
    // The drag starts 0.3 of the width right of the centre and ends 0.3 - 0.7 = -0.4, left of it,
    // so both ends lie within the view's half width. Its height is 40 units above the lower edge.
    const engine::Vector2 from(centre.x + width * 0.3f, centre.y - view->WorldRect().height * 0.5f + 40);
    const engine::Vector2 to(from.x - width * 0.7f, from.y);
    engine::ScriptedInput drag;
    // The script is keyed by absolute frame numbers, so it is built from the current one. The drag
    // ends by now + 12 and the release comes at now + 13, which leaves about 27 of the 40 frames
    // below for the strip to settle.
    const int now = engine::Input::frameNumber();
    drag.Drag(now + 1, now + 12, from, to).Release(now + 13);
    engine::Input::SetScript(std::move(drag));
    Frames(40);
    EXPECT_EQ(Shop().CurrentPanel, 1) << "dragged one panel to the left";
    EXPECT_TRUE(Shown(Shop().Leftarrow));
    EXPECT_EQ(Shop().CurrentPage, 1);
    EXPECT_NEAR(engine::ui::RectOf(Shop().PanelsHolder.Get())->anchoredPosition().x, -Shop().PanelSpacing(), 0.5f)
        << "it settles on the panel";
}

TEST_F(ShopScreenTest, BackAndCloseWaitForTheWheel) {
    StartedGame();
    Own({"Base"}, {"Ice"});
    SetCoins(5000);
    OpenShop(0);
    Tap(Shop().UnlockRandomSkinButton.Get(), 0);
    // Without a turning wheel the lock below would not be exercised at all, so the test stops here
    // if it is not running.
    ASSERT_TRUE(Shop().IsUnlockAnimationRunning()) << "three skins to draw from: the wheel turns";
    EXPECT_EQ(Save().CurrencyAmount, 0) << "charged at once";
    // Four requests are made during the spin: the back key, the close button, the next panel and
    // another page. Each has to be dropped, which is why the shop must still be open on page 0,
    // panel 0.
    BackKey();
    Shop().OnCloseButtonClicked();
    Shop().OnRightButtonClicked();
    Shop().Open(1, 0, false);
    EXPECT_TRUE(Shop().IsOpened);
    EXPECT_TRUE(Shown(Shop().VisualRoot));
    EXPECT_EQ(Shop().CurrentPanel, 0);
    EXPECT_EQ(Shop().CurrentPage, 0);
    EXPECT_FALSE(NewSkin().IsShown());
    FinishWheel();
    // The assert inside FinishWheel only leaves that helper, so the pop-up is asserted here before
    // the test goes on to answer it.
    ASSERT_TRUE(NewSkin().IsShown()) << "the winner pops up";
    // Base plus the winner makes two: ownership is recorded before the pop-up is answered, and the
    // answer only decides whether the skin is equipped.
    EXPECT_EQ(Save().UnlockedCharacterSkins.size(), 2u);
    // The back chain asks the shop first: it closes under the pop-up, which
    // the next press answers "no".
    BackKey();
    EXPECT_FALSE(Shop().IsOpened);
    EXPECT_TRUE(NewSkin().IsShown());
    BackKey();
    EXPECT_FALSE(NewSkin().IsShown());
    EXPECT_EQ(Save().SelectedCharacterSkin, "Base") << "no: the skin stays unequipped";
    EXPECT_EQ(SavedOnDisk()["UnlockedCharacterSkins"].size(), 2u) << "and unlocked, on disk";
}

}  // namespace
}  // namespace Nivra::testing
