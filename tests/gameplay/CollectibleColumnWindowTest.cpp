/*
 * Checks which column objects are active as the player moves along them and as the shop opens and
 * closes. Nine plain objects replace the started game's columns, and their on/off string is
 * compared after each call. Calls build on the state left by the one before, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "../frame/GameControllerTestSupport.h"

using namespace Nivra;

namespace {

class ColumnWindowTest : public Nivra::testing::GameRunTest {
protected:
    std::string Shown(const GameController& game) {
        std::string s;
        for (const auto& c : game.Columns) s += c->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(ColumnWindowTest, TheWindowFollowsThePlayerFromTheStartState) {
    GameController& game = StartedGame();
    for (const auto& c : game.Columns) engine::Object::Destroy(c.Get());
    game.Columns.clear();
    for (int i = 0; i < 9; ++i) game.Columns.emplace_back(engine::GameObject::Create("Column " + std::to_string(i)));
    game.EnableColumns(false);
    for (int i = 0; i < 5; ++i) game.Columns[static_cast<size_t>(i)]->SetActive(true);
    EXPECT_EQ(Shown(game), "111110000");
    // Columns id - 1 to id + 3 stay shown; nothing past the last is addressed.
    const char* expected[] = {"111110000", "111110000", "011111000", "001111100", "000111110",
                              "000011111", "000001111", "000000111", "000000011"};
    // Id 4 shows columns 3 to 7. Id 0 would cover only 0 to 3, but column 4 is still on from the
    // start state.
    for (int id = 0; id < 9; ++id) {
        game.UpdateColumns(id);
        EXPECT_EQ(Shown(game), expected[id]) << id;
    }
    game.UpdateColumns(9);  // past the last column: nothing
    EXPECT_EQ(Shown(game), "000000011");
    game.EnableColumns(true);
    EXPECT_EQ(Shown(game), "111111111");
    game.OnShopOpened();
    EXPECT_EQ(Shown(game), "000000000");
    game.OnShopClosed();
    EXPECT_EQ(Shown(game), "111111111");
}

}  // namespace
