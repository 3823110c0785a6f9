/*
 * Checks when the game places a Key ahead of the player, what catching one changes, and how a
 * character's position turns into a floor and a cell index. The tests take a running game from
 * StartedGame(), and those about cells swap its chunks for a plain grid. They then set the save
 * data and the cooldown by hand and call the controller's methods directly, so one rule at a time
 * decides the outcome. Save data, grid and cooldown are shared state, so they must be set before
 * the call under test.
 */
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "gameplay/Chunk.h"
#include "gameplay/Key.h"
#include "gameplay/UpDownFloorChunk.h"
#include "gameplay/WorldBuilder.h"

using namespace Nivra;

namespace {

class KeyRuleTest : public Nivra::testing::GameRunTest {
protected:
    // A plain grid of `floors` × `cells`, replacing the level's.
    void PlainGrid(GameController& game, int floors, int cells) {
        // The level's own rows have to go first, otherwise the plain rows would be appended behind
        // them and floor 0 would still be a level row.
        game._curChunks.clear();
        for (int f = 0; f < floors; ++f) {
            ChunkRow row;
            for (int c = 0; c < cells; ++c) {
                auto* cell = engine::GameObject::Create("Cell")->AddComponent<Chunk>();
                // Cells are 10 wide and floors 15 apart, with the entry line half a cell left of
                // the centre: cell 3 of floor 1 sits at (30, 15) and is entered at x = 25.
                cell->transform()->SetPosition({c * 10.0f, f * 15.0f, 0});
                cell->FloorNumber = f;
                cell->XEntryPos = c * 10.0f - 5;
                row.emplace_back(cell);
            }
            game._curChunks.push_back(std::move(row));
        }
    }
    // Counts the keys found among all objects, not just those of the current grid, so callers
    // compare against a count taken earlier.
    static int Keys() { return static_cast<int>(engine::GameObject::FindObjectsOfType<Key>().size()); }
};

// One row of the rule table: the state before the call and whether a key must appear. Apart from
// "plain", a row changes a single value, so a failure points at one condition.
struct KeyCase {
    const char* name;
    int keyAmount;
    int givenThisWorld;
    int giftRatio;
    bool gotKeyThisLevel;
    int level;
    bool spawns;
};

TEST_F(KeyRuleTest, TheKeyRuleTable) {
    GameController& game = StartedGame();
    const KeyCase cases[] = {
        {"plain", 0, 0, 0, false, 1, true},
        {"two keys held", 2, 0, 0, false, 1, true},
        {"three keys held", 3, 0, 0, false, 1, false},
        {"two given this world", 0, 2, 0, false, 1, true},
        {"three given this world", 0, 3, 0, false, 1, false},
        {"gift ratio 4", 0, 0, 4, false, 1, false},
        {"gift ratio 3", 0, 0, 3, false, 1, true},
        {"key taken this level", 0, 0, 0, true, 1, false},
        {"tutorial level", 0, 0, 0, false, 0, false},
    };
    for (const KeyCase& c : cases) {
        PlainGrid(game, 2, 8);
        // Keys placed by earlier rows may still exist, so the check uses the difference.
        const int before = Keys();
        Save().KeyAmount = c.keyAmount;
        Save().KeyGivenThisWorld = c.givenThisWorld;
        Save().GiftRatio = c.giftRatio;
        Save().LevelIdx = c.level;
        game.GotKeyThisLevel = c.gotKeyThisLevel;
        // A row that spawned left a cooldown behind; without this reset the next row would be
        // waiting instead of testing its own condition.
        game._keyRemainingCooldown = 0;
        game.ManageKeySpawn(0, 1);
        EXPECT_EQ(Keys() - before, c.spawns ? 1 : 0) << c.name;
        if (c.spawns) {
            EXPECT_GE(game._keyRemainingCooldown, game.KeyMinCoolDown) << c.name;
            // The new cooldown lies in a half-open range: the minimum can occur, the maximum
            // cannot.
            EXPECT_LT(game._keyRemainingCooldown, game.KeyMaxCoolDown) << c.name;
        } else {
            EXPECT_EQ(game._keyRemainingCooldown, 0) << c.name << ": tries again at the next cell";
        }
    }
}

TEST_F(KeyRuleTest, ACooldownCountsCellsDown) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    PlainGrid(game, 2, 8);
    // With 2 left, the calls for cells 1 and 2 bring it to 1 and then 0 without placing a key; the
    // call for cell 3 is the first to find it at 0.
    game._keyRemainingCooldown = 2;
    const int before = Keys();
    game.ManageKeySpawn(0, 1);
    game.ManageKeySpawn(0, 2);
    EXPECT_EQ(Keys(), before);
    EXPECT_EQ(game._keyRemainingCooldown, 0);
    game.ManageKeySpawn(0, 3);
    EXPECT_EQ(Keys(), before + 1);
}

TEST_F(KeyRuleTest, AMarkedCellTwoAheadSendsTheKeyUpAFloorAndBothFailingWaits) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    PlainGrid(game, 2, 8);
    // The call for cell 1 looks at column 3. Its floor 0 cell is marked, so the key goes to floor
    // 1: x = 3 * 10 = 30, y = 1 * 15 + 4 = 19.
    game._curChunks[0][3]->CanHaveSpikeBall = true;
    game._keyRemainingCooldown = 0;
    game.ManageKeySpawn(0, 1);
    auto keys = engine::GameObject::FindObjectsOfType<Key>();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NEAR(keys[0]->transform()->position().y, 15 + 4, 1e-4f);
    EXPECT_NEAR(keys[0]->transform()->position().x, 30, 1e-4f);

    // The key just placed started a cooldown, which would hide the result of the next call.
    game._keyRemainingCooldown = 0;
    // Cell 2 leads to column 4, now marked on both floors with different marks, so neither floor
    // can take the key.
    game._curChunks[0][4]->CanHaveBalancingBoulder = true;
    game._curChunks[1][4]->CanHaveMovingSpikeBall = true;
    game.ManageKeySpawn(0, 2);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Key>().size(), 1u);
    EXPECT_EQ(game._keyRemainingCooldown, 0);
    EXPECT_FALSE(game.TryToSpawnKey(5, 1)) << "no such floor";
    EXPECT_FALSE(game.TryToSpawnKey(0, 8)) << "no such column";
    EXPECT_FALSE(game.TryToSpawnKey(-1, 0));
}

TEST_F(KeyRuleTest, ACaughtKeyIsCreditedAndStopsTheLevelsKeys) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    Save().KeyAmount = 0;
    PlainGrid(game, 2, 8);
    game._keyRemainingCooldown = 0;
    ASSERT_TRUE(game.TryToSpawnKey(0, 2));
    Key* key = engine::GameObject::FindObjectsOfType<Key>().front();
    // The touch only begins the catch; frames must pass before the credit appears.
    key->OnTouched(game.playerReference.Get());
    Frames(20);  // 0.33 s: caught
    EXPECT_TRUE(game.GotKeyThisLevel);
    EXPECT_EQ(Save().KeyAmount, 1) << "saved at the catch, before its flight to the HUD";
    Frames(60);
    EXPECT_EQ(Save().KeyAmount, 1) << "the flight's end adds nothing";
    EXPECT_EQ(Save().KeyGivenThisWorld, 1);
    // With the cooldown at 0 and both key counts at 1, below the refused value of 3,
    // GotKeyThisLevel is what stops the spawn.
    game._keyRemainingCooldown = 0;
    const int before = static_cast<int>(engine::GameObject::FindObjectsOfType<Key>().size());
    game.ManageKeySpawn(0, 1);
    EXPECT_EQ(static_cast<int>(engine::GameObject::FindObjectsOfType<Key>().size()), before);
}

TEST_F(KeyRuleTest, FloorOfACharacter) {
    GameController& game = StartedGame();
    PlayerController* p = game.playerReference.Get();
    ASSERT_TRUE(p);
    const float h = WorldBuilder::Instance()->FloorHeight;
    struct Case {
        float y;
        int floor;
    };
    // The change of floor lies between h - 1.5 and h - 1, slightly below the floor's own height,
    // and a position under the ground still counts as floor 0.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{h - 1, 1}, Case{h - 1.5f, 0}, Case{2 * h, 2}}) {
        p->transform()->SetPosition({0, c.y, 0});
        EXPECT_EQ(game.GetCharacterFloorIndex(p), c.floor) << c.y;
    }
}

TEST_F(KeyRuleTest, EnteringCellsRecordsThemOneAFrame) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    PlainGrid(game, 2, 8);
    PlayerController* p = game.playerReference.Get();
    p->ChunkIndex = 0;
    p->LastChunks.clear();
    p->transform()->SetPosition({36, 1, 0});  // past the entry lines of cells 0 to 4
    EXPECT_TRUE(game.IsCharacterEnteringNewChunk(p));
    game.UpdateCharacters();
    // Five entry lines are already behind the player (-5, 5, 15, 25 and 35), yet one update
    // advances by a single cell.
    EXPECT_EQ(p->ChunkIndex, 1);
    ASSERT_EQ(p->LastChunks.size(), 1u);
    EXPECT_EQ(p->LastChunks[0].Get(), game._curChunks[0][0].Get());
    // More updates than needed: the index goes from 1 to 5 and stays there, because cell 5 begins
    // at x = 45.
    for (int i = 0; i < 10; ++i) game.UpdateCharacters();
    EXPECT_EQ(p->ChunkIndex, 5);
    EXPECT_FALSE(game.IsCharacterEnteringNewChunk(p));
}

}  // namespace
