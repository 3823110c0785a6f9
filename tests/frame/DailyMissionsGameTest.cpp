// Daily missions in the shipped game: renewal on the local clock, progress
// from play events, claims, and the gift.
#include <gtest/gtest.h>

#include "ui/meta/ShopManager.h"
#include "DailyTestSupport.h"
#include "gameplay/Collectible.h"
#include "gameplay/Key.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using G = DailyMissionGoal;

class DailyMissionsGameTest : public DailyGameTest {
protected:
    // Marks the current missions so a redraw shows.
    static void Mark(GameController& game) {
        // Makes sure that the save holds a current list before its entries are indexed; after a
        // reset there is none.
        game.GetDailyMissions();
        (*Save().dailyMissions)[0].progress = 77;
        (*Save().dailyMissions)[1].claimed = true;
    }
    // Asking for the missions is also what renews them when they are due, so this check sets off
    // the renewal it looks for. New missions start at progress 0 and unclaimed, which makes it
    // return false.
    static bool Marked(GameController& game) {
        auto missions = game.GetDailyMissions();
        return missions[0].progress == 77 && missions[1].claimed;
    }
    static int Progress(GameController& game, G goal) {
        for (const auto& p : game.GetDailyMissions())
            if (p.Mission && p.Mission->Goal == goal) return p.progress;
        // -1 tells a goal that isn't among the missions from one with no progress yet.
        return -1;
    }
    // Missions of the given goals in slots 0, 1, 2 (objective 2 each).
    static void SetMissions(G a, G b, G c) {
        std::vector<DailyMissionProgression> list;
        for (G g : {a, b, c}) {
            DailyMissionProgression p;
            p.Mission = DailyMission();
            p.Mission->Goal = g;
            p.Mission->Objective = 2;
            p.Mission->CoinReward = 100;
            list.push_back(p);
        }
        Save().dailyMissions = list;
        // The start must move with the list. With an old start the next GetDailyMissions could
        // find the list out of date and replace it.
        Save().dailyMissionsStart = DateTime::Now();
    }
};

TEST_F(DailyMissionsGameTest, AFreshPlayerGetsThreeMissionsFromTheShippedPools) {
    GameController& game = StartedGame();
    EXPECT_FALSE(game.DailyMissionsDefinition.hardMissions.empty()) << "pools read from content";
    const auto missions = game.GetDailyMissions();
    ASSERT_EQ(missions.size(), 3u);
    // A new player falls under the beginners' rule, so the first slot is known in advance while
    // the other two are drawn.
    EXPECT_EQ(missions[0].Mission->Goal, G::FinishXLevels);
    EXPECT_EQ(missions[0].Mission->Objective, 2);
    EXPECT_NE(missions[1].Mission->Goal, missions[0].Mission->Goal);
    EXPECT_NE(missions[2].Mission->Goal, missions[0].Mission->Goal);
    EXPECT_NE(missions[2].Mission->Goal, missions[1].Mission->Goal);
    // An exact match, which works only because the test's clock stands still between the draw and
    // this line.
    EXPECT_EQ(Save().dailyMissionsStart, DateTime::Now());
    ASSERT_TRUE(Save().dailyMissionsGift) << "the shipped catalogue has locked skins of rarity 1-3";
    const auto gift = ShopManager::GetSkinWithName(*Save().dailyMissionsGift);
    ASSERT_TRUE(gift);
    EXPECT_GE(gift->Rarity, 1);
    EXPECT_LE(gift->Rarity, 3);
}

// The interval boundary on ordinary days, across a month end, a year end and
// a leap day: exactly 24 h later the missions stand, one tick later they are new.
TEST_F(DailyMissionsGameTest, RenewalAtTheIntervalBoundary) {
    GameController& game = StartedGame();
    // Adding 24 hours crosses into 1 February, into 1 January 2027 and onto 29 February 2028.
    const DateTime starts[] = {
        DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Local),
        DateTime(2026, 1, 31, 23, 30, 0, DateTimeKind::Local),
        DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Local),
        DateTime(2028, 2, 28, 12, 0, 0, DateTimeKind::Local),
    };
    for (const DateTime start : starts) {
        SetLocal(start);
        // The second start lies months before the first, and missions survive a clock that is set
        // back. Without the reset the old list and its June start would stay in place.
        Save().dailyMissions.reset();
        Mark(game);
        EXPECT_EQ(Save().dailyMissionsStart, start);
        Advance(TimeSpan::FromHours(24));
        EXPECT_TRUE(Marked(game)) << start.Ticks();
        // Nothing is left on the countdown, yet the missions still stand: the interval includes
        // its last tick.
        EXPECT_EQ(game.DailyMissionsTimeLeft(), TimeSpan());
        Advance(TimeSpan(1));
        EXPECT_FALSE(Marked(game)) << "renewed one tick later";
        EXPECT_EQ(Save().dailyMissionsStart, DateTime::Now());
        // Marks the renewed list, so that the check after two whole intervals starts from a known
        // state.
        Mark(game);
        Advance(TimeSpan::FromHours(48));
        EXPECT_FALSE(Marked(game)) << "48 h later";
    }
}

TEST_F(DailyMissionsGameTest, ATimeZoneChangeMovesTheLocalDeadline) {
    GameController& game = StartedGame();
    Mark(game);
    Advance(TimeSpan::FromHours(20));
    SetZone(TimeSpan::FromHours(-3));  // flew west: local time went back 5 h
    EXPECT_TRUE(Marked(game));
    // 20 hours have passed, less the 5 of the zone change, so 15 count and 9 remain. The move to
    // +7 below adds 10 local hours, which makes 25 and passes the interval.
    EXPECT_EQ(game.DailyMissionsTimeLeft(), TimeSpan::FromHours(9));
    SetZone(TimeSpan::FromHours(7));  // east: 25 h local since the draw
    EXPECT_FALSE(Marked(game));
}

TEST_F(DailyMissionsGameTest, AClockSetBackKeepsTheMissionsAndCountsDownPastADay) {
    GameController& game = StartedGame();
    Mark(game);
    Advance(TimeSpan::FromHours(-30));
    EXPECT_TRUE(Marked(game));
    // The start now lies 30 hours ahead, so 24 + 30 hours remain.
    EXPECT_EQ(FormatCountdown(game.DailyMissionsTimeLeft()), "54:00:00");
}

TEST_F(DailyMissionsGameTest, PlayEventsRaiseTheirMissions) {
    WithGiftSkins();
    GameController& game = StartedGame();
    // Only three goals fit in the list at a time, so the events are tested in two rounds.
    SetMissions(G::FinishXLevels, G::EnterXFury, G::EarnXCoins);
    game.StartLevel(false);
    game.LevelComplete(1);
    game.TriggerBoost();
    // Coins count by amount and not by event: one gain of 40 raises the progress by 40, well past
    // the objective of 2.
    ShopManager::Instance()->GainCurrency(40);
    EXPECT_EQ(Progress(game, G::FinishXLevels), 1);
    EXPECT_EQ(Progress(game, G::EnterXFury), 1);
    EXPECT_EQ(Progress(game, G::EarnXCoins), 40);
    EXPECT_NE(SaveOnDisk().find("\"progress\":40"), std::string::npos) << "the coin gain's save carries it";

    SetMissions(G::CollectXIceCubes, G::CollectXKeys, G::UnlockXSkins);
    ShopManager::Instance()->UnlockSkin(ShopManager::GetSkinWithName("Frost Owl"), true, nullptr);
    EXPECT_EQ(Progress(game, G::UnlockXSkins), 1);

    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player);
    ASSERT_FALSE(game.Collectibles.empty());
    Collectible* cube = nullptr;
    // Stops at the first active entry that has the component; empty entries are passed over. If
    // none fits, cube is left null and the ASSERT below ends the test.
    for (auto& c : game.Collectibles)
        if (c && c->activeInHierarchy() && (cube = c->GetComponent<Collectible>())) break;
    ASSERT_TRUE(cube);
    cube->OnTouched(player);
    auto* key = engine::GameObject::Create("Key")->AddComponent<Key>();
    key->OnTouched(player);
    // The counts may arrive some frames after the touch, so this waits for both, up to 120 frames.
    EXPECT_TRUE(FramesUntil([&] { return Progress(game, G::CollectXIceCubes) == 1 && Progress(game, G::CollectXKeys) == 1; }, 120));
    // Runs on after the first count, to catch one touch being counted twice.
    Frames(60);
    EXPECT_EQ(Progress(game, G::CollectXIceCubes), 1) << "counted once";
    EXPECT_EQ(Progress(game, G::CollectXKeys), 1);
}

TEST_F(DailyMissionsGameTest, AClaimPaysOnceAndIsOnDiskAtOnce) {
    GameController& game = StartedGame();
    // EarnXCoins sits beside the claimed mission, so the coins paid by the claim show up as
    // progress there.
    SetMissions(G::FinishXLevels, G::EarnXCoins, G::CollectXKeys);
    const int coins = Save().CurrencyAmount;
    EXPECT_FALSE(game.ClaimDailyMission(0, false)) << "not complete";
    (*Save().dailyMissions)[0].progress = 5;  // past the objective: 5/2
    EXPECT_TRUE(game.ClaimDailyMission(0, false));
    EXPECT_EQ(Save().CurrencyAmount, coins + 100);
    const std::string disk = SaveOnDisk();
    EXPECT_NE(disk.find("\"CurrencyAmount\":" + std::to_string(coins + 100)), std::string::npos);
    EXPECT_NE(disk.find("\"claimed\":true"), std::string::npos);
    EXPECT_EQ(Progress(game, G::EarnXCoins), 100) << "mission coins count for the coin mission";
    EXPECT_FALSE(game.ClaimDailyMission(0, false)) << "pays once";
    // The slots are 0 to 2; an index past them is refused and pays nothing.
    EXPECT_FALSE(game.ClaimDailyMission(3, false));
    EXPECT_EQ(Save().CurrencyAmount, coins + 100);

    // CollectXKeys is at 0 of 2, so only the second argument lets this claim through.
    EXPECT_TRUE(game.ClaimDailyMission(2, true)) << "a skip claims an unfinished mission";
    EXPECT_EQ(Save().CurrencyAmount, coins + 200);
    // The mission was claimed at 5, and 4 more levels bring it to 9: a claim doesn't freeze the
    // count.
    game.IncrementDailyMissions(G::FinishXLevels, 4);
    EXPECT_EQ(Progress(game, G::FinishXLevels), 9) << "progress grows past claims";
}

TEST_F(DailyMissionsGameTest, TheGiftSkinOnceAllThreeAreDone) {
    WithGiftSkins();
    GameController& game = StartedGame();
    game.GetDailyMissions();
    ASSERT_TRUE(Save().dailyMissionsGift);
    // Takes its own copy of the name, so the checks after the claim don't depend on what the claim
    // leaves in the save.
    const std::string gift = *Save().dailyMissionsGift;
    EXPECT_FALSE(game.IsDailyMissionsGiftClaimable());
    // Claims with the skip, so the gift depends on the three claims and not on finished
    // objectives.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.ClaimDailyMission(i, true));
    EXPECT_TRUE(game.IsDailyMissionsGiftClaimable());
    EXPECT_TRUE(game.ClaimDailyMissionsGift());
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(gift).get()));
    EXPECT_NE(SaveOnDisk().find(gift), std::string::npos);
    EXPECT_FALSE(game.IsDailyMissionsGiftClaimable());
    EXPECT_FALSE(game.ClaimDailyMissionsGift());
}

// A stored gift the shop no longer knows pays 5000 coins, and only once.
TEST_F(DailyMissionsGameTest, AnUnknownGiftPaysItsCoinsOnce) {
    GameController& game = StartedGame();
    game.GetDailyMissions();
    // Set after GetDailyMissions, which picks a gift along with the missions and would otherwise
    // replace this name.
    Save().dailyMissionsGift = std::string("Retired Skin");
    for (int i = 0; i < 3; ++i) game.ClaimDailyMission(i, true);
    // Read after the three mission claims, so that their rewards aren't part of the 5000 expected
    // below.
    const int coins = Save().CurrencyAmount;
    EXPECT_TRUE(game.ClaimDailyMissionsGift());
    EXPECT_EQ(Save().CurrencyAmount, coins + 5000);
    EXPECT_NE(SaveOnDisk().find("\"CurrencyAmount\":" + std::to_string(coins + 5000)), std::string::npos);
    EXPECT_FALSE(game.ClaimDailyMissionsGift());
    EXPECT_EQ(Save().CurrencyAmount, coins + 5000);
}

}  // namespace
}  // namespace Nivra::testing
