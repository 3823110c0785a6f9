// Buying through the shipped scene as a player does: opening the shop, the
// wheel lighting the candidates, the new skin popping up, equipped and saved;
// the skin cells and the free-coins button.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "engine/ui/Image.h"
#include "gameplay/Ramp.h"
#include "ui/meta/shop/ShopWheelPainter.h"

namespace Nivra::testing {
namespace {

using ShopPurchaseTest = ShopSceneTest;

// Follows one purchase from the opened shop to the save file. The winner is drawn at random, so
// the test takes its name from the pop-up and compares every later check with that name.
TEST_F(ShopPurchaseTest, ABoughtSkinIsEquippedAndSaved) {
    AppEventRecorder events;
    StartedGame();
    Own({"Base"}, {"Ice"});
    // The draw costs 5000, so 5200 pays for exactly one: 5200 - 5000 = 200. The remainder is too
    // small for a second, which the last check relies on.
    SetCoins(5200);
    ASSERT_EQ(engine::DebugConsole::Main().Execute("Open 0 0 true"), engine::ConsoleStatus::Ok);
    Frames(40);
    ASSERT_TRUE(Shop().IsOpened);
    ASSERT_TRUE(Shop().UnlockRandomSkinButton->IsClickable());
    auto* painter = Shop().GetComponent<ShopWheelPainter>();
    ASSERT_NE(painter, nullptr);

    Tap(Shop().UnlockRandomSkinButton.Get(), 0);
    ASSERT_TRUE(Shop().IsUnlockAnimationRunning());
    // The price is already gone while the wheel still turns, so payment happens at the press and
    // not when the winner is shown.
    EXPECT_EQ(Save().CurrencyAmount, 200);
    Frames(3);
    EXPECT_TRUE(painter->IsPainting());
    // The lit cell is one of the three candidates, in the animation colour.
    std::vector<SkinButton*> lit;
    for (const auto& handle : Shop().CurrentPanelObject()->Buttons())
        if (handle->BG->color() == Shop().AnimSelectionColor) lit.push_back(handle.Get());
    // Exactly one cell may carry the animation colour at a time. The fatal assertion also guards
    // the lit[0] access below.
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_NE(lit[0]->CurrentSkinObject()->Name, "Base");
    FinishWheel();
    EXPECT_FALSE(painter->IsPainting());
    ASSERT_TRUE(NewSkin().IsShown());
    // The name is kept as a string because the pop-up is closed before the later checks need it.
    const std::string won = NewSkin().ShownSkin()->Name;
    EXPECT_NE(won, "Base");
    EXPECT_EQ(SkinPhotoBooth::Instance()->Shown(), NewSkin().ShownSkin()) << "the new skin dances in the booth";
    Frames(20);
    Tap(NewSkin().YesButton.Get(), 60);

    EXPECT_FALSE(NewSkin().IsShown());
    EXPECT_EQ(Save().SelectedCharacterSkin, won);
    SkinButton* cell = Shop().CurrentPanelObject()->GetButtonForObject(ShopManager::GetSkinWithName(won).get());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsUnlocked);
    EXPECT_TRUE(cell->IsSelected);
    // The flash recolours the cell background, so the selected colour can only be compared once it
    // has ended.
    Frames(60);  // the winner's flash
    EXPECT_EQ(cell->BG->color(), Shop().SelectedColor);
    EXPECT_EQ(events.Count("firstBuy"), 1);
    // Reading the file back shows that the skin, the selection and the reduced balance were all
    // written, not just changed in memory.
    const nlohmann::json disk = SavedOnDisk();
    EXPECT_EQ(disk["SelectedCharacterSkin"], won);
    EXPECT_TRUE(Contains(disk["UnlockedCharacterSkins"], won));
    EXPECT_EQ(disk["CurrencyAmount"], 200);
    EXPECT_FALSE(Shop().UnlockRandomSkinButton->IsClickable()) << "200 coins buy nothing";

}

TEST_F(ShopPurchaseTest, SkinCellsEquipOnlyOwnedSkins) {
    AppEventRecorder events;
    StartedGame();
    Own({"Base", "Polar"}, {"Ice"});
    OpenShop(0);
    Panel* panel = Shop().CurrentPanelObject();
    SkinButton* ranger = panel->GetButtonForObject(ShopManager::GetSkinWithName("Ranger").get());
    SkinButton* polar = panel->GetButtonForObject(ShopManager::GetSkinWithName("Polar").get());
    // Stops the test before either cell pointer is dereferenced if a lookup found nothing.
    ASSERT_TRUE(ranger && polar);
    EXPECT_TRUE(ranger->LockIcon->activeSelf());
    EXPECT_EQ(ranger->BG->color(), Shop().LockedColor);
    Tap(ranger);
    EXPECT_EQ(Save().SelectedCharacterSkin, "Base") << "a locked skin ignores presses";
    EXPECT_EQ(events.Count("PlayerSelectSkin"), 0);
    Tap(polar);
    EXPECT_EQ(Save().SelectedCharacterSkin, "Polar");
    EXPECT_TRUE(polar->SelectedIcon->activeSelf());
    EXPECT_EQ(SavedOnDisk()["SelectedCharacterSkin"], "Polar");
    Tap(polar);
    // The locked tap added 0 events and the two taps on Polar 1 each, so the total is 2.
    EXPECT_EQ(events.Count("PlayerSelectSkin"), 2) << "the equipped skin selects again";
    EXPECT_EQ(events.Last("PlayerSelectSkin")->dimensions.at("SkinName"), "Polar");

    // Equipping a ramp rebuilds the preview under the character.
    Own({"Base"}, {"Ice", "Garden"});
    Shop().Open(1, 0, false);
    Frames(2);  // the grid lays the new cells out
    Ramp* before = Shop().PreviewRamp();
    ASSERT_NE(before, nullptr);
    // The cell is looked up in the panel that is current now; the earlier panel pointer still
    // refers to the character skins.
    Tap(Shop().CurrentPanelObject()->GetButtonForObject(ShopManager::GetSkinWithName("Garden").get()));
    EXPECT_EQ(Save().SelectedRampSkin, "Garden");
    ASSERT_NE(Shop().PreviewRamp(), nullptr);
    EXPECT_NE(Shop().PreviewRamp(), before);
    EXPECT_EQ(Shop().PreviewRamp()->Skin, GameController::Instance()->Skin);
}

TEST_F(ShopPurchaseTest, TheFreeCoinsButtonShakesOnlyWhileTheShopIsOpen) {
    StartedGame();
    engine::Transform* wiggle = Shop().RVButtonWiggleRoot.Get();
    ASSERT_NE(wiggle, nullptr);
    Shop().WiggleRVButton(0.5f);
    Frames(120);
    EXPECT_TRUE(wiggle->localRotation() == engine::Quaternion::identity()) << "closed: no shake";
    OpenShop(0);
    bool shook = false;
    // Checks after each frame and stops at the first turned one, since a single check after a
    // fixed wait could land on a moment of rest. The limit of 150 frames is 2.5 s at 60 frames a
    // second.
    for (int i = 0; i < 150 && !shook; ++i) {
        Frames(1);
        shook = !(wiggle->localRotation() == engine::Quaternion::identity());
    }
    EXPECT_TRUE(shook);
    Shop().OnCloseButtonClicked();
    Frames(150);
    // The rotation must be back at identity, so a shake frozen halfway by the closing would fail
    // as well.
    EXPECT_TRUE(wiggle->localRotation() == engine::Quaternion::identity()) << "closing stops the loop";
}

}  // namespace
}  // namespace Nivra::testing
