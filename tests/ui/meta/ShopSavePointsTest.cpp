// Purchases and unlocks on the shipped scene and catalogue, read back by a new
// launch on the same data folder. A "kill" keeps only what was on disk at that
// moment: the app's own quit save is thrown away before the relaunch.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../frame/GameControllerTestSupport.h"
#include "engine/scene/GameObject.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {
namespace {

// Checks that shop state survives a restart, with the save file as the only link between two
// launches. Each test starts the game, drives the shop through its public calls, then restarts
// with Relaunch, which lets the normal shutdown run, or KillAndRelaunch, which puts back the file
// as it was before shutdown. The assertions then read the save loaded by the second launch.
class ShopSavePointsTest : public GameRunTest {
protected:
    // Starts the game first, because Instance() is dereferenced unchecked. After a relaunch the
    // tests call Instance() again instead of reusing this reference.
    ShopManager& Shop() {
        StartedGame();
        return *ShopManager::Instance();
    }
    void Relaunch() {
        StopEngine();
        StartedGame();
    }
    // The process dies: no quit callbacks reach the disk.
    void KillAndRelaunch() {
        // Must be read before StopEngine, whose quit save would overwrite it, and written back
        // before StartedGame loads it.
        const std::string onDisk = dir.Read("save.json");
        StopEngine();
        dir.Write("save.json", onDisk);
        StartedGame();
    }
    static bool Owns(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(ShopSavePointsTest, APurchaseAndAnEquipSurviveARestart) {
    ShopManager& shop = Shop();
    // Answers yes at once, so the skin is equipped within the click and no frames need to run.
    shop.ShowNewSkinPopUp = [](const std::shared_ptr<SkinObject>&, std::function<void(bool)> reply) { reply(true); };
    shop.GainCurrency(7000);
    shop.CurrentPage = 1;
    ASSERT_EQ(shop.GetAllLockedItemsInCurrentPage().size(), 1u) << "one ramp for sale: no wheel";
    // Taken before the purchase, since an owned ramp is no longer in the locked list.
    const std::string ramp = shop.GetAllLockedItemsInCurrentPage()[0]->Name;
    shop.OnUnlockRandomSkinClicked();
    ASSERT_EQ(Save().SelectedRampSkin, ramp);
    Relaunch();
    EXPECT_EQ(Save().CurrencyAmount, 0);
    EXPECT_TRUE(Owns(Save().UnlockedRampSkins, ramp));
    EXPECT_EQ(Save().SelectedRampSkin, ramp);
    ASSERT_TRUE(GameController::Instance()->RampSkinObject);
    EXPECT_EQ(GameController::Instance()->RampSkinObject->Name, ramp) << "worn again after the restart";
    EXPECT_FALSE(Save().NeverBought);
}

TEST_F(ShopSavePointsTest, AKillWhileTheWheelTurnsLosesNothing) {
    ShopManager& shop = Shop();
    Save().CurrencyAmount = 6000;
    shop.CurrentPage = 0;
    const ShopManager::SkinList candidates = shop.GetAllLockedItemsInCurrentPage();
    ASSERT_GE(candidates.size(), 2u);
    shop.OnUnlockRandomSkinClicked();
    ASSERT_TRUE(shop.IsUnlockAnimationRunning());
    // The last wheel step is an index into the list captured before the click, so the winner is
    // known while the wheel still turns.
    const std::string winner = candidates[static_cast<size_t>(shop.wheelSteps().back())]->Name;
    Frames(10);
    ASSERT_TRUE(shop.IsUnlockAnimationRunning()) << "still turning";
    // The shop goes away mid-wheel: the routine dies with it, no pop-up, no crash.
    engine::GameObject::Destroy(shop.gameObject());
    Frames(200);
    KillAndRelaunch();
    // 6000 less one charge of 5000 leaves 1000; a second charge or a lost one would show here.
    EXPECT_EQ(Save().CurrencyAmount, 1000) << "charged once";
    for (const auto& skin : candidates)
        EXPECT_EQ(Owns(Save().UnlockedCharacterSkins, skin->Name), skin->Name == winner) << skin->Name;
    EXPECT_FALSE(Save().NeverBought) << "the first purchase is booked with it";
    EXPECT_FALSE(ShopManager::Instance()->IsUnlockAnimationRunning());
}

TEST_F(ShopSavePointsTest, AGiftKeptWhileItsPopUpShows) {
    ShopManager& shop = Shop();
    std::function<void(bool)> answer;
    // Stores the reply without calling it, which leaves the gift unanswered and the counter at 0
    // through the kill.
    shop.ShowNewSkinPopUp = [&](const std::shared_ptr<SkinObject>&, std::function<void(bool)> reply) {
        answer = std::move(reply);
    };
    auto gift = shop.GetLockedItemInRarityRange(1, 3, std::nullopt, false, false, false);
    ASSERT_TRUE(gift);
    int answered = 0;
    shop.UnlockSkin(gift, false, [&](bool) { ++answered; });
    ASSERT_TRUE(answer) << "the pop-up waits";
    shop.GainCurrency(300);
    KillAndRelaunch();
    // Looked up by name, so the check uses the new launch's catalogue and not the old object.
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(gift->Name).get()));
    EXPECT_EQ(Save().CurrencyAmount, 300);
    EXPECT_TRUE(Save().NeverBought) << "a gift is no purchase";
    EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace Nivra::testing
