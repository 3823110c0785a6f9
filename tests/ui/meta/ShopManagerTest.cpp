// The catalogue rules on the shipped game scene, with a catalogue of test skins.
#include <gtest/gtest.h>

#include "../../frame/GameControllerTestSupport.h"
#include "engine/core/Random.h"
#include "frame/JSONUtils.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {
namespace {

// Runs the shop's rules on a small fixed catalogue inside the real game scene: lookups, prices,
// unlocks, gift picks, the random wheel and the console commands. The fixture's hook swaps the
// skins in while the scene is built, and Shop() then starts the game and clears the gifts that
// start has already drawn. From there the tests set the save directly, call ShopManager, and
// compare three places: the live save, the save file on disk and the pop-up hook ShowNewSkinPopUp.
// Results that depend on chance are made repeatable by seeding the global random source just
// before the call.
std::shared_ptr<CharacterSkinObject> Character(const std::string& name, int rarity) {
    auto skin = std::make_shared<CharacterSkinObject>();
    skin->Name = name;
    skin->Rarity = rarity;
    return skin;
}

// A ramp skin comes with its own look object already in place, and that look has a name of its
// own, so both names are filled in.
std::shared_ptr<RampSkinObject> Ramp(const std::string& name, int rarity) {
    auto skin = std::make_shared<RampSkinObject>();
    skin->Name = name;
    skin->Rarity = rarity;
    skin->Skin->Name = name;
    return skin;
}

class ShopManagerTest : public GameRunTest {
protected:
    // The base SetUp() runs first and the hook is stored after it, still before a test starts the
    // game through Shop(). Rarity 0 has three characters and two ramps; no ramp has rarity 2,
    // which lets the tests cover an empty list.
    void SetUp() override {
        GameRunTest::SetUp();
        afterBuild = [] {
            GameController* g = GameController::Instance();
            g->ShopItems.CharacterSkins = {Character("Base", 0), Character("Red Fox", 0), Character("Owl", 0),
                                           Character("Gold Yeti", 1), Character("Ghost", 2), Character("King", 3)};
            g->ShopItems.RampSkins = {Ramp("Ice", 0), Ramp("Lava", 0), Ramp("Candy", 1), Ramp("Neon", 3)};
        };
    }
    // Tests call this once, at their start: it starts the game and returns the shop with no gift
    // recorded. Gifts left in the save would be passed over by the picker and change its results.
    ShopManager& Shop() {
        StartedGame();
        // The first start screen already drew the daily gifts from this catalogue;
        // these tables start with no gift offered.
        NivraSave& save = Save();
        save.ProposedItems.clear();
        save.DailyRewards.reset();
        save.dailyMissionsGift.reset();
        save.nextProgressionGift.reset();
        return *ShopManager::Instance();
    }
    // The save as a new launch would read it.
    nlohmann::json SavedOnDisk() { return nlohmann::json::parse(dir.Read("save.json"))["GameSave"]; }
    static std::vector<std::string> Names(const ShopManager::SkinList& skins) {
        std::vector<std::string> names;
        for (const auto& s : skins) names.push_back(s->Name);
        return names;
    }
};

TEST_F(ShopManagerTest, RarityListsAndLookups) {
    ShopManager& shop = Shop();
    ASSERT_TRUE(shop.IsInitialized()) << "the screen controller's Init builds the lists";
    // One list for each rarity from 0 to 3, so the rarity is the index; the ramps get four as well
    // although they use three.
    ASSERT_EQ(shop.CharacterSkins.size(), 4u);
    ASSERT_EQ(shop.RampSkins.size(), 4u);
    EXPECT_EQ(Names(shop.RampSkins[2]), std::vector<std::string>{}) << "a rarity no ramp uses stays empty";
    EXPECT_EQ(Names(shop.CharacterSkins[0]), (std::vector<std::string>{"Base", "Red Fox", "Owl"}));
    // CheckName ignores case and spaces and returns the name as the catalogue spells it. It needs
    // the whole name, so "Fox" does not find "Red Fox".
    EXPECT_EQ(ShopManager::CheckName(" redfox "), "Red Fox");
    EXPECT_EQ(ShopManager::CheckName("RED FOX"), "Red Fox");
    EXPECT_FALSE(ShopManager::CheckName("Fox").has_value());
    EXPECT_EQ(ShopManager::GetSkinIndexWithName("Lava"), 1);
    // Unlike CheckName, the index lookup wants the exact spelling. An index counts within the
    // skin's own kind: "Lava" is 1 among the ramps and "Owl" is 2 among the characters.
    EXPECT_EQ(ShopManager::GetSkinIndexWithName("lava"), -1);
    EXPECT_EQ(ShopManager::GetSkinIndexWithSkin(ShopManager::GetSkinWithName("Owl").get()), 2);
    EXPECT_EQ(ShopManager::StandardizeName("  Gold  Yeti "), "goldyeti");
    EXPECT_EQ(Names(shop.GetAllLockedItems(3)), (std::vector<std::string>{"King", "Neon"})) << "characters first";
}

TEST_F(ShopManagerTest, PricesFollowTheRarityZeroSkinsOwned) {
    ShopManager& shop = Shop();
    GameController& game = *GameController::Instance();
    EXPECT_EQ(ShopManager::GetPurchasedCharacterSkinCount(), 1) << "the granted default counts";
    EXPECT_EQ(game.CharacterSkinCost(), 5000);
    EXPECT_EQ(game.RampSkinCost(), 7000);
    // Three short prices make the choice visible: the number of rarity 0 characters owned is the
    // index, and it stops at the last entry. One owned gives 200, two give 300, and three would be
    // index 3, past the end, so the price stays 300. "Gold Yeti" and "Ghost" are not of rarity 0,
    // count as none and give 100.
    game.CharacterSkinCosts = {100, 200, 300};
    struct Case {
        std::vector<std::string> owned;
        int price;
    } cases[] = {{{"Base"}, 200}, {{"Base", "Owl"}, 300}, {{"Base", "Owl", "Red Fox"}, 300}, {{}, 100},
                 {{"Gold Yeti", "Ghost"}, 100}};
    for (const Case& c : cases) {
        Save().UnlockedCharacterSkins = c.owned;
        EXPECT_EQ(game.CharacterSkinCost(), c.price) << c.owned.size();
    }
    (void)shop;
}

TEST_F(ShopManagerTest, AffordabilityTestsTheRampPageFirst) {
    ShopManager& shop = Shop();
    struct Case {
        int coins;
        std::vector<std::string> characters;
        int page;
    } cases[] = {
        {6000, {"Base", "Red Fox", "Owl"}, -1},
        {7000, {"Base", "Red Fox", "Owl"}, 1},
        {6000, {"Base"}, 0},
        {4999, {"Base"}, -1},
        {7000, {"Base"}, 1},
    };
    // With just "Base" owned a character costs 5000, and a ramp costs 7000. So 6000 coins reach
    // page 0, 7000 reach both pages and the ramp page, 1, wins, and 4999 reach neither. Once the
    // three rarity 0 characters are owned, 6000 coins find nothing to buy on page 0 and the result
    // is -1.
    for (const Case& c : cases) {
        Save().CurrencyAmount = c.coins;
        Save().UnlockedCharacterSkins = c.characters;
        EXPECT_EQ(shop.EnoughMoneyToBuyFromPage(), c.page) << c.coins << " coins, " << c.characters.size();
    }
    // "Candy" and "Neon" are still locked, but their rarity is above 0, so they are not for sale
    // and 9000 coins change nothing.
    Save().UnlockedRampSkins = {"Ice", "Lava"};
    Save().CurrencyAmount = 9000;
    Save().UnlockedCharacterSkins = {"Base", "Red Fox", "Owl"};
    EXPECT_EQ(shop.EnoughMoneyToBuyFromPage(), -1) << "nothing left to buy";
}

TEST_F(ShopManagerTest, CoinsAreSavedAtOnceAndNeverNegative) {
    ShopManager& shop = Shop();
    shop.GainCurrency(250);
    // Read from the file with no frame in between, so the write must happen inside GainCurrency
    // itself.
    EXPECT_EQ(SavedOnDisk()["CurrencyAmount"], 250);
    EXPECT_EQ(UIController::Instance()->shownCurrency(), 250);
    // 250 - 1000 would be -750; the balance stops at 0 instead.
    shop.SpendCurrency(1000);
    EXPECT_EQ(Save().CurrencyAmount, 0);
    EXPECT_EQ(SavedOnDisk()["CurrencyAmount"], 0);
    Save().CurrencyAmount = INT32_MAX - 5;
    shop.GainCurrency(100);
    EXPECT_EQ(Save().CurrencyAmount, INT32_MAX) << "saturates instead of wrapping";
}

TEST_F(ShopManagerTest, UnlockingSavesBeforeThePopUpAnswers) {
    ShopManager& shop = Shop();
    std::function<void(bool)> answer;
    int shown = 0;
    shop.ShowNewSkinPopUp = [&](const std::shared_ptr<SkinObject>&, std::function<void(bool)> reply) {
        ++shown;
        answer = std::move(reply);
    };
    AppEventRecorder events;
    int calls = 0;
    auto owl = ShopManager::GetSkinWithName("Owl");
    // Adding the bool counts just the replies that came back true.
    shop.UnlockSkin(owl, true, [&](bool ok) { calls += ok; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(calls, 0) << "the callback waits for the answer";
    // Read before the answer is given: the unlock must already be on disk here, while the
    // selection follows after answer(true).
    const auto disk = SavedOnDisk();
    EXPECT_NE(std::find(disk["UnlockedCharacterSkins"].begin(), disk["UnlockedCharacterSkins"].end(), "Owl"),
              disk["UnlockedCharacterSkins"].end())
        << "a quit while the pop-up shows keeps the skin";
    EXPECT_EQ(disk["NeverBought"], false);
    EXPECT_EQ(events.Count("firstBuy"), 1);
    EXPECT_EQ(events.Last("SkinUnlocked")->dimensions.at("SkinName"), "Owl");
    answer(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Save().SelectedCharacterSkin, "Owl");
    EXPECT_EQ(SavedOnDisk()["SelectedCharacterSkin"], "Owl");

    shop.UnlockSkin(owl, true, [&](bool ok) { calls += ok; });
    EXPECT_EQ(calls, 2) << "already unlocked: at once";
    EXPECT_EQ(shown, 1) << "and no pop-up";
    // A null callback is allowed; the answer then simply has nobody to report to.
    shop.UnlockSkin(ShopManager::GetSkinWithName("Red Fox"), true, nullptr);
    answer(false);
    EXPECT_EQ(events.Count("firstBuy"), 1) << "only the first purchase";
    EXPECT_EQ(Save().SelectedCharacterSkin, "Owl") << "declined: the selection stays";
    shop.UnlockSkin(ShopManager::GetSkinWithName("Candy"), false, nullptr);
    answer(true);
    // "Candy" is a ramp, so accepting it changes the ramp selection and not the character one.
    EXPECT_EQ(Save().SelectedRampSkin, "Candy");
}

TEST_F(ShopManagerTest, GiftPicker) {
    ShopManager& shop = Shop();
    // "Ghost" is already held as another gift, so the picker must pass it over although the order
    // names it. The unknown name in the next line must do no harm.
    Save().dailyMissionsGift = "Ghost";
    Save().nextProgressionGift = "NoSuchSkin";
    // Mixed separators, empty pieces, stray spaces and odd case in one text; what remains is Gold
    // Yeti, King, Neon, Ghost, in that order.
    const std::string order = " gold yeti ;; KING,,neon ; Ghost";
    auto first = shop.GetLockedItemInRarityRange(1, 3, order, true, true, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "Gold Yeti");
    // The first call recorded "Gold Yeti" in ProposedItems, so the same order now moves on to its
    // next piece.
    auto second = shop.GetLockedItemInRarityRange(1, 3, order, true, true, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Name, "King");
    EXPECT_EQ(Save().ProposedItems, (std::vector<std::string>{"Gold Yeti", "King"}));
    Save().UnlockedRampSkins.push_back("Neon");
    // Neon unlocked, Ghost excluded: the order is spent, a draw among the locked ones.
    std::set<std::string> drawn;
    // The seeds are fixed, so the run is repeatable, and forty of them are enough for each
    // remaining skin to turn up at least once.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        auto gift = shop.GetLockedItemInRarityRange(1, 3, order, true, true, true);
        ASSERT_TRUE(gift);
        drawn.insert(gift->Name);
    }
    // Of the five skins of rarity 1 to 3, "Neon" is owned and "Ghost" is excluded. "Gold Yeti" and
    // "King" are back although they were proposed before: the draw skips what is unlocked or held
    // as another gift, not what was proposed.
    EXPECT_EQ(drawn, (std::set<std::string>{"Gold Yeti", "King", "Candy"}));
    Save().UnlockedCharacterSkins = {"Base", "Gold Yeti", "King", "Ghost"};
    Save().UnlockedRampSkins = {"Ice", "Candy", "Neon"};
    // The skins still locked, such as "Owl" and "Lava", have rarity 0 and lie outside the range,
    // so the result is empty.
    EXPECT_FALSE(shop.GetLockedItemInRarityRange(1, 3, std::nullopt, true, true, true)) << "nothing left";
}

// Both draws come from the global random source: a seeded source gives the
// skin that replaying its draws predicts.
TEST_F(ShopManagerTest, ScriptedDrawsPickTheGiftAndTheWheelWinner) {
    ShopManager& shop = Shop();
    // Highest rarity first, characters before ramps within one.
    const std::vector<std::string> pool = {"King", "Neon", "Ghost", "Gold Yeti", "Candy"};
    for (int seed : {1, 2, 3, 5, 8, 13, 21}) {
        engine::Random::InitState(seed);
        // Range leaves out its upper bound, so this gives 0 to 4 for the five skins. The seed is
        // then set again so that the picker's own draw repeats this one; an extra draw inside the
        // picker, or a different pool order, would break the match.
        const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        engine::Random::InitState(seed);
        auto gift = shop.GetLockedItemInRarityRange(1, 3, std::nullopt, false, false, false);
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->Name, pool[static_cast<size_t>(k)]) << "seed " << seed;
    }
    EXPECT_TRUE(Save().ProposedItems.empty()) << "a draw records nothing";

    std::string shownSkin;
    shop.ShowNewSkinPopUp = [&](const std::shared_ptr<SkinObject>& skin, std::function<void(bool)> reply) {
        shownSkin = skin->Name;
        reply(false);
    };
    // The locked rarity 0 characters in catalogue order; "Base" is missing because the start
    // grants it.
    const std::vector<std::string> candidates = {"Red Fox", "Owl"};
    engine::Random::InitState(4242);
    std::vector<int> expected;
    // The wheel makes one draw per step between the two candidates, and the last step decides the
    // winner.
    for (int i = 0; i < ShopManager::kWheelSteps; ++i) expected.push_back(engine::Random::Range(0, 2));
    engine::Random::InitState(4242);
    // Exactly the price with one rarity 0 character owned, so a single purchase goes through.
    Save().CurrencyAmount = 5000;
    shop.OnUnlockRandomSkinClicked();
    EXPECT_EQ(shop.wheelSteps(), expected);
    const std::string winner = candidates[static_cast<size_t>(expected.back())];
    // With two candidates, 1 - index is the other one: 1 for 0 and 0 for 1.
    const std::string loser = candidates[static_cast<size_t>(1 - expected.back())];
    // Checked before a frame has passed: the skin is granted by the click, and the turning wheel
    // just shows a result already fixed.
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(winner).get()));
    EXPECT_FALSE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(loser).get()));
    ASSERT_TRUE(FramesUntil([&] { return !shop.IsUnlockAnimationRunning(); }, 600));
    EXPECT_EQ(shownSkin, winner) << "the wheel stops on the skin it granted";
}

TEST_F(ShopManagerTest, RandomUnlockChargesAndGrantsInOneWrite) {
    ShopManager& shop = Shop();
    int shown = 0;
    shop.ShowNewSkinPopUp = [&](const std::shared_ptr<SkinObject>&, std::function<void(bool)> reply) {
        ++shown;
        reply(false);
    };
    // Enough for two purchases at 5000 each, which leave 7000 and then 2000.
    Save().CurrencyAmount = 12000;
    shop.CurrentPage = 0;
    shop.OnUnlockRandomSkinClicked();
    ASSERT_TRUE(shop.IsUnlockAnimationRunning()) << "two candidates: the wheel turns";
    ASSERT_EQ(shop.wheelSteps().size(), static_cast<size_t>(ShopManager::kWheelSteps));
    // The wheel's steps are indexes into the locked candidates, so 0 is "Red Fox" and 1 is "Owl".
    const std::string winner = shop.wheelSteps().back() == 0 ? "Red Fox" : "Owl";
    // The file is read while the wheel still turns, so a quit during the animation must not lose
    // the coins without the skin or the other way round.
    const auto disk = SavedOnDisk();
    EXPECT_EQ(disk["CurrencyAmount"], 7000) << "charged the price shown before the click";
    EXPECT_EQ(disk["NeverBought"], false) << "the first purchase is booked in the same write";
    EXPECT_NE(std::find(disk["UnlockedCharacterSkins"].begin(), disk["UnlockedCharacterSkins"].end(), winner),
              disk["UnlockedCharacterSkins"].end());
    // The balance of 7000 would pay for another skin, so it is the running wheel that stops this
    // click.
    shop.OnUnlockRandomSkinClicked();
    EXPECT_EQ(Save().CurrencyAmount, 7000) << "ignored while the wheel turns";
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(FramesUntil([&] { return !shop.IsUnlockAnimationRunning(); }, 600));
    EXPECT_EQ(shown, 1) << "the pop-up comes when the wheel stops";
    // One candidate left: unlocked at once, at the next price.
    shop.OnUnlockRandomSkinClicked();
    EXPECT_FALSE(shop.IsUnlockAnimationRunning());
    EXPECT_EQ(Save().CurrencyAmount, 2000);
    EXPECT_EQ(shop.GetRemaingPurchasableCharacterSkinCount(), 0);
    // Without a wheel to wait for, the pop-up comes within the click itself.
    EXPECT_EQ(shown, 2);
    shop.OnUnlockRandomSkinClicked();
    EXPECT_EQ(Save().CurrencyAmount, 2000) << "nothing left: ignored";
}

TEST_F(ShopManagerTest, FreeCoinsIgnoreASecondClickWithinTheSpamDelay) {
    ShopManager& shop = Shop();
    shop.OnGetFreeCurencyButtonClicked();
    shop.OnGetFreeCurencyButtonClicked();
    // Both clicks fall in the same frame, so just one gift of 1000 is credited.
    EXPECT_EQ(Save().CurrencyAmount, 1000);
    EXPECT_EQ(SavedOnDisk()["CurrencyAmount"], 1000) << "credited before the coins fly";
    // Thirty frames, half a second at 60 per second, are enough for the delay to run out, and the
    // next click counts again.
    Frames(30);
    shop.OnGetFreeCurencyButtonClicked();
    EXPECT_EQ(Save().CurrencyAmount, 2000);
}

TEST_F(ShopManagerTest, ConsoleCommands) {
    // Called for its effect: the commands need a started game with the test catalogue.
    Shop();
    EXPECT_EQ(engine::DebugConsole::Main().Execute("GainCurrency 40"), engine::ConsoleStatus::Ok);
    EXPECT_EQ(Save().CurrencyAmount, 40);
    EXPECT_EQ(engine::DebugConsole::Main().Execute("UnlockEverySkin"), engine::ConsoleStatus::Ok);
    // Six characters and four ramps are the whole catalogue, so "Base", which was owned already,
    // must not be added a second time.
    EXPECT_EQ(Save().UnlockedCharacterSkins.size(), 6u);
    EXPECT_EQ(Save().UnlockedRampSkins.size(), 4u);
}

}  // namespace
}  // namespace Nivra::testing
