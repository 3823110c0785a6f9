// The chest room in the shipped game scene: odds of the best skin with
// scripted draws, the eight prizes and the skin of every visit, the video
// refill, the spam delay, the save written with each opening, taps on the
// real cells and the refused remote values.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../UIFrameTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "remoteconfig/ConfigManager.h"
#include "services/AdsManager.h"
#include "services/SimulatedAdNetwork.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/chestroom/ChestCell.h"
#include "ui/meta/chestroom/ChestRoom.h"

namespace Nivra::testing {
namespace {

class ChestRoomTest : public UIFrameTest {
protected:
    void SetUp() override {
        UIFrameTest::SetUp();
        SimulatedAdNetwork::Instance().settings.interactive = false;
    }
    void TearDown() override {
        UIFrameTest::TearDown();
        SimulatedAdNetwork::Instance().Reset();
    }

    ChestRoom& Room() {
        ChestRoom* room = UI().ChestRoomRoot.Get();
        EXPECT_NE(room, nullptr) << "the shipped scene builds the room";
        return *room;
    }
    // The room as the end screen's chest-room button reaches it.
    ChestRoom& Enter(int keys) {
        Save().KeyAmount = keys;
        Room().gameObject()->SetActive(false);  // as another screen hides it
        UI().ShowScreen(ScreenType::ChestRoom, true, false);
        ChestRoom& room = Room();
        if (!room.IsShown()) room.Show();
        EXPECT_TRUE(room.IsShown());
        return room;
    }
    // Draws of the visit in order; once used up, 0.99 (a coin prize) and index 0.
    void Script(ChestRoom& room, std::vector<float> values, std::vector<int> indexes = {}) {
        values_.assign(values.begin(), values.end());
        indexes_.assign(indexes.begin(), indexes.end());
        valueDraws = 0;
        room.DrawValue = [this] {
            ++valueDraws;
            if (values_.empty()) return 0.99f;
            const float v = values_.front();
            values_.pop_front();
            return v;
        };
        room.DrawIndex = [this](int) {
            if (indexes_.empty()) return 0;
            const int i = indexes_.front();
            indexes_.pop_front();
            return i;
        };
    }
    // Past the spam delay since the last accepted request.
    void PastSpamDelay() {
        const float start = engine::Time::time();
        FramesUntil([&] { return engine::Time::time() - start > UI().ButtonSpamDelay + 0.01f; }, 60);
    }
    void Open(ChestRoom& room, ChestCell* cell = nullptr) {
        PastSpamDelay();
        room.OnGetRandomBoxClicked(cell);
    }
    std::vector<ChestCell*> Cells() {
        std::vector<ChestCell*> cells;
        engine::Transform* grid = Room().ChestGrid.Get();
        for (int i = 0; grid && i < grid->childCount(); ++i)
            if (auto* c = grid->GetChild(i)->gameObject()->GetComponent<ChestCell>()) cells.push_back(c);
        return cells;
    }
    ChestCell* ClosedCell() {
        for (ChestCell* c : Cells())
            if (Room().IsClosed(c)) return c;
        return nullptr;
    }
    nlohmann::json SavedOnDisk() { return nlohmann::json::parse(dir.Read("save.json"))["GameSave"]; }
    static bool Contains(const nlohmann::json& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    static bool Active(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }
    // A rewarded video ends (headless cards close themselves).
    void FinishAd() {
        ASSERT_TRUE(FramesUntil([] { return !AdsManager::Instance()->IsInAd() && !SimulatedAdNetwork::Instance().AdOpen(); },
                                600));
        Frames(30);
    }
    void WaitForVideo() {
        ASSERT_TRUE(FramesUntil([] { return AdsManager::Instance()->IsRewardedAdAvailable(); }, 600));
    }

    std::deque<float> values_;
    std::deque<int> indexes_;
    int valueDraws = 0;
};

// Whether the chest opened with these draws holds the skin, from the chance of the visit.
TEST_F(ChestRoomTest, OddsOfTheBestSkinWithScriptedDraws) {
    StartedGame();
    struct Case {
        const char* name;
        std::vector<float> draws;  // one per opening
        int skinAt;                // opening that finds the skin, -1: none of the three
    };
    const Case cases[] = {
        {"under the chance: the skin", {0.05f}, 0},
        {"equal to the chance is no skin", {0.1f, 0.1f, 0.1f}, -1},
        {"third draw low", {0.5f, 0.9f, 0.09f}, 2},
        {"after the skin only coins", {0.0f, 0.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChestRoom& room = Enter(3);
        EXPECT_FLOAT_EQ(room.ChanceToGetBestItem(), 0.1f);
        Script(room, c.draws);
        int skinAt = -1;
        for (int i = 0; i < 3; ++i) {
            const bool before = room.BestItemPicked();
            Open(room);
            if (!before && room.BestItemPicked()) skinAt = i;
        }
        EXPECT_EQ(skinAt, c.skinAt);
        EXPECT_EQ(room.ClosedCount(), 6);
        EXPECT_EQ(Save().KeyAmount, 0);
        // Each opening without the skin took one prize.
        EXPECT_EQ(static_cast<int>(room.RemainingPrizes().size()), 8 - (c.skinAt < 0 ? 3 : 2));
    }
}

// With the engine's own draws, three keys find the skin in about 1 - 0.9^3 of visits.
TEST_F(ChestRoomTest, ThreeKeysFindTheSkinInAboutATwentySeventhOfVisits) {
    StartedGame();
    engine::Random::InitState(2024);
    ChestRoom& room = Enter(3);
    constexpr int kVisits = 3000;
    int found = 0;
    for (int v = 0; v < kVisits; ++v) {
        room.Show();
        for (int i = 0; i < 3; ++i)
            if (room.ChoseGift() < 0) {
                ++found;
                break;
            }
    }
    EXPECT_NEAR(static_cast<double>(found) / kVisits, 1 - 0.9 * 0.9 * 0.9, 0.03);
}

// Nine chests always give the eight prizes once each and the skin once,
// however the draws fall, the last closed chest holding the skin if nothing else did.
TEST_F(ChestRoomTest, EachVisitGivesTheEightPrizesAndTheSkin) {
    StartedGame();
    struct Case {
        const char* name;
        std::vector<float> draws;
        std::vector<int> indexes;
        int skinAt;
    };
    const Case cases[] = {
        {"skin first", {0.0f}, {}, 0},
        {"skin fifth", {0.9f, 0.9f, 0.9f, 0.9f, 0.01f}, {3, 2, 1, 0, 4}, 4},
        {"never drawn: the last chest", std::vector<float>(9, 0.99f), {7, 6, 5, 4, 3, 2, 1, 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChestRoom& room = Enter(3);
        Script(room, c.draws, c.indexes);
        const std::string skin = room.BestSkin()->Name;
        const int coinsBefore = Save().CurrencyAmount;
        int skinAt = -1;
        for (int i = 0; i < ChestRoom::kChestCount; ++i) {
            if (Save().KeyAmount == 0) Save().KeyAmount = 3;  // as a refill gives
            const bool before = room.BestItemPicked();
            Open(room);
            if (!before && room.BestItemPicked()) skinAt = i;
        }
        EXPECT_EQ(skinAt, c.skinAt);
        EXPECT_EQ(room.ClosedCount(), 0);
        EXPECT_TRUE(room.RemainingPrizes().empty());
        int sum = 0;
        for (int p : ChestRoom::DefaultPrizes()) sum += p;
        EXPECT_EQ(Save().CurrencyAmount - coinsBefore, sum);
        EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(skin).get()));
        EXPECT_TRUE(Active(room.GreatButtonRoot));
        EXPECT_FALSE(Active(room.ClassicButtonRoot));
        EXPECT_FALSE(Active(room.MoreKeysButtonRoot));
        // Keys left once everything is open: the back button draws nothing.
        BackKey();
        EXPECT_EQ(room.ClosedCount(), 0);
        Frames(40);  // animations done
    }
}

// Each opening is in the save file at once: the key, the coins, the skin.
TEST_F(ChestRoomTest, TheSaveOnDiskHoldsEachOpeningBeforeItsAnimation) {
    StartedGame();
    ChestRoom& room = Enter(3);
    Script(room, {0.9f, 0.0f, 0.9f}, {0, 0, 0, 0});
    const std::string skin = room.BestSkin()->Name;
    ASSERT_NE(skin, "");
    int coins = Save().CurrencyAmount;  // a fresh save: nothing on disk yet

    Open(room);
    nlohmann::json disk = SavedOnDisk();
    EXPECT_EQ(disk["KeyAmount"], 2);
    EXPECT_EQ(disk["CurrencyAmount"].get<int>(), coins + ChestRoom::DefaultPrizes()[0]) << "before the coins fly";
    coins = disk["CurrencyAmount"].get<int>();

    Open(room);
    disk = SavedOnDisk();
    EXPECT_EQ(disk["KeyAmount"], 1);
    EXPECT_TRUE(Contains(disk["UnlockedCharacterSkins"], skin) || Contains(disk["UnlockedRampSkins"], skin))
        << "the skin before its reveal";
    EXPECT_EQ(disk["CurrencyAmount"].get<int>(), coins);

    Open(room);
    EXPECT_EQ(SavedOnDisk()["KeyAmount"], 0);
}

// The video gives exactly three keys and a higher chance for the rest of the visit only.
TEST_F(ChestRoomTest, RefillSetsThreeKeysAndRaisesTheChanceForThisVisitOnly) {
    StartedGame();
    WaitForVideo();
    ChestRoom& room = Enter(1);
    Script(room, {0.9f, 0.9f, 0.9f, 0.15f});
    Open(room);
    ASSERT_EQ(Save().KeyAmount, 0);
    EXPECT_TRUE(Active(room.MoreKeysButtonRoot));
    EXPECT_FALSE(room.IsNoThanksShown()) << "no-thanks waits 2 s";
    Frames(130);
    EXPECT_TRUE(room.IsNoThanksShown());

    room.OnGetRandomBoxClicked();  // the main button, now the video face
    EXPECT_FALSE(room.IsNoThanksShown());
    FinishAd();
    EXPECT_EQ(Save().KeyAmount, 3) << "set to 3, not added";
    EXPECT_EQ(SavedOnDisk()["KeyAmount"], 3);
    EXPECT_FLOAT_EQ(room.ChanceToGetBestItem(), 0.2f);
    EXPECT_TRUE(Active(room.ClassicButtonRoot));
    Open(room);
    Open(room);
    EXPECT_FALSE(room.BestItemPicked()) << "0.9 is above 0.2";
    Open(room);
    EXPECT_TRUE(room.BestItemPicked()) << "0.15 is under the raised chance";

    Enter(3);
    EXPECT_FLOAT_EQ(room.ChanceToGetBestItem(), 0.1f) << "a new visit starts over";
    EXPECT_EQ(room.ClosedCount(), 9);
}

// A video that fails leaves the room for the start screen.
TEST_F(ChestRoomTest, AFailedRefillLeavesTheRoom) {
    StartedGame();
    WaitForVideo();
    SimulatedAdNetwork::Instance().Script(AdKind::Rewarded, {AdOutcome::CloseBeforeReward});
    ChestRoom& room = Enter(0);
    EXPECT_TRUE(Active(room.MoreKeysButtonRoot));
    Open(room);
    FinishAd();
    EXPECT_FALSE(room.IsShown());
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
    EXPECT_EQ(Save().KeyAmount, 0);
}

// Requests closer than the spam delay are dropped; an open chest is no request.
TEST_F(ChestRoomTest, SpamDelayAndOpenChests) {
    StartedGame();
    ChestRoom& room = Enter(3);
    Script(room, {});
    ChestCell* first = ClosedCell();
    Open(room, first);
    ASSERT_EQ(room.ClosedCount(), 8);
    // 0.1 s later: dropped.
    const float start = engine::Time::time();
    FramesUntil([&] { return engine::Time::time() - start >= 0.1f; }, 30);
    room.OnGetRandomBoxClicked(ClosedCell());
    EXPECT_EQ(room.ClosedCount(), 8);
    EXPECT_EQ(Save().KeyAmount, 2);
    // The open chest again, past the delay: nothing spent.
    PastSpamDelay();
    first->OnClick();
    room.OnGetRandomBoxClicked(first);
    EXPECT_EQ(room.ClosedCount(), 8);
    EXPECT_EQ(Save().KeyAmount, 2);
    // A closed one: opened.
    ClosedCell()->OnClick();
    EXPECT_EQ(room.ClosedCount(), 7);
    EXPECT_EQ(Save().KeyAmount, 1);
}

// The player's way in the shipped scene: three keys, taps on chests, the save holds the prizes.
TEST_F(ChestRoomTest, TappingChestsInTheShippedScene) {
    StartedGame();
    GameController::Instance()->TestChestRoom();
    ChestRoom& room = Room();
    if (!room.IsShown()) room.Show();
    ASSERT_TRUE(room.IsShown());
    ASSERT_EQ(Save().KeyAmount, 3);
    Script(room, {0.9f, 0.9f, 0.9f});  // three coin prizes
    const int coins = Save().CurrencyAmount;
    Frames(5);
    std::vector<ChestCell*> cells = Cells();
    ASSERT_EQ(cells.size(), 9u);
    Tap(cells[0]->ButtonImage.Get(), 20);
    EXPECT_FALSE(room.IsClosed(cells[0]));
    Tap(cells[4]->ButtonImage.Get(), 20);
    EXPECT_FALSE(room.IsClosed(cells[4]));
    Tap(room.ButtonRoot.Get(), 30);  // "open a chest": a random one
    EXPECT_EQ(room.ClosedCount(), 6);
    EXPECT_EQ(Save().KeyAmount, 0);
    EXPECT_TRUE(Active(room.MoreKeysButtonRoot));
    // A tap on a closed chest with no key does nothing.
    Tap(ClosedCell()->ButtonImage.Get(), 20);
    EXPECT_EQ(room.ClosedCount(), 6);

    const nlohmann::json disk = SavedOnDisk();
    EXPECT_EQ(disk["KeyAmount"], 0);
    const int gained = disk["CurrencyAmount"].get<int>() - coins;
    EXPECT_EQ(room.RemainingPrizes().size(), 5u);
    int given = 0;
    for (int p : ChestRoom::DefaultPrizes()) given += p;
    for (int p : room.RemainingPrizes()) given -= p;
    EXPECT_EQ(gained, given) << "the coins of the opened chests";

    // The revealed coin prize shows its amount.
    for (ChestCell* c : Cells()) {
        if (!room.IsClosed(c) && c->GainRoot && c->GainRoot->activeSelf()) {
            EXPECT_EQ(c->GainText->text().front(), '+');
        }
    }

    // No-thanks shows after 2 s; the back button then leaves.
    Frames(130);
    ASSERT_TRUE(room.IsNoThanksShown());
    BackKey();
    EXPECT_FALSE(room.IsShown());
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
    EXPECT_TRUE(UI().lastShowIS()) << "left as after gameplay, with the interstitial check";
}

// The back button opens a chest while keys remain.
TEST_F(ChestRoomTest, BackButtonOpensAChestWhileKeysRemain) {
    StartedGame();
    ChestRoom& room = Enter(2);
    Frames(20);
    BackKey();
    EXPECT_EQ(room.ClosedCount(), 8);
    EXPECT_TRUE(room.IsShown());
}

// Remote values that would break the room are refused with a log line.
TEST_F(ChestRoomTest, BrokenRemoteValuesAreRefused) {
    StartedGame();
    struct Case {
        const char* name;
        std::vector<int32_t> prizes;
    };
    const Case cases[] = {
        {"seven prizes", {10, 20, 30, 40, 50, 60, 70}},
        {"nine prizes", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"none", {}},
        {"a negative prize", {10, 20, 30, -40, 50, 60, 70, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room().Prizes = c.prizes;
        engine::LogCapture log;
        ChestRoom& room = Enter(3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Chest Room prizes not set"));
        EXPECT_EQ(room.Prizes, ChestRoom::DefaultPrizes());
        EXPECT_EQ(room.RemainingPrizes(), ChestRoom::DefaultPrizes());
    }
    {
        SCOPED_TRACE("eight other prizes are the designer's to set");
        Room().Prizes = {1, 2, 3, 4, 5, 6, 7, 8};
        engine::LogCapture log;
        ChestRoom& room = Enter(3);
        EXPECT_FALSE(log.Contains("Chest Room prizes not set"));
        EXPECT_EQ(room.RemainingPrizes(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        Room().Prizes = ChestRoom::DefaultPrizes();
    }
    {
        SCOPED_TRACE("negative keys");
        engine::LogCapture log;
        ChestRoom& room = Enter(-5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "key count -5 is refused"));
        EXPECT_EQ(Save().KeyAmount, 0);
        EXPECT_EQ(SavedOnDisk()["KeyAmount"], 0);
        EXPECT_TRUE(Active(room.MoreKeysButtonRoot)) << "as with no key";
    }
}

// The same refusal when the studio's configuration sets the list by script.
TEST_F(ChestRoomTest, AConfigurationScriptCannotBreakThePrizes) {
    StartedGame();
    ConfigManager::ParseConfig(
        "#script\n"
        "  $prizes = new List<int>();\n"
        "  $prizes.Add(500);\n"
        "  $prizes.Add(900);\n"
        "  ChestRoom.Instance.Prizes = $prizes;\n"
        "#endscript\n");
    ConfigManager::ApplyPanel("NotSet");
    ASSERT_EQ(Room().Prizes, (std::vector<int32_t>{500, 900})) << "the script reached the room";
    engine::LogCapture log;
    ChestRoom& room = Enter(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Chest Room prizes not set"));
    EXPECT_EQ(room.RemainingPrizes(), ChestRoom::DefaultPrizes());
}

// With every skin owned there is no best prize: the room does not open.
TEST_F(ChestRoomTest, NoVisitWithoutASkinToOffer) {
    StartedGame();
    ShopManager::UnlockEverySkin();
    Save().KeyAmount = 3;
    engine::LogCapture log;
    UI().ShowScreen(ScreenType::ChestRoom, true, false);
    ChestRoom& room = Room();
    if (!log.Contains("no locked skin")) room.Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no locked skin to offer"));
    EXPECT_FALSE(room.IsShown());
    room.OnGetRandomBoxClicked(nullptr);
    EXPECT_EQ(Save().KeyAmount, 3) << "nothing opened";
    Frames(2);
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
}

}  // namespace
}  // namespace Nivra::testing
