// The world map: where a level stands (dot, world, next world) for every
// world size, and the shipped scene's map drawn from the save.
#include "ScreensTestSupport.h"
#include "engine/ui/Image.h"
#include "gameplay/EnvironmentsManager.h"
#include "ui/screens/ScreenArt.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra::testing {
namespace {

TEST(WorldMapPlaceTest, ALevelsDotWorldAndNextWorld) {
    struct Case {
        int level, size, sets;
        bool fromEnd;
        int shown, position, world, next, row;
    };
    const Case cases[] = {
        {12, 5, 4, false, 12, 2, 2, 3, 5},
        {20, 5, 4, false, 20, 0, 0, 1, 5},   // the sets wrap
        {19, 5, 4, false, 19, 4, 3, 0, 5},   // the next world wraps too
        {0, 5, 4, true, 0, 0, 0, 1, 5},      // the end screen of level 0 stays at 0
        {5, 5, 4, true, 4, 4, 0, 1, 5},      // the end of a world's last level
        {5, 5, 4, false, 5, 0, 1, 2, 5},     // the next start screen: a new world
        {7, 3, 4, false, 7, 1, 2, 3, 3},
        {11, 6, 2, false, 11, 5, 1, 0, 6},
        {9, 4, 1, false, 9, 1, 0, 0, 4},     // one set: every world looks the same
        {9, -1, 4, false, 9, 2, 0, 1, 3},    // no world size: all world 0, the smallest row
        {13, 8, 4, false, 13, 5, 1, 2, 6},   // too large: the largest row, the position kept on it
        {3, 4, 0, false, 3, 3, 0, 0, 4},     // no sets at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " size " + std::to_string(c.size) +
                     (c.fromEnd ? " from the end" : ""));
        const WorldMap::Place p = WorldMap::PlaceOf(c.level, c.size, c.sets, c.fromEnd);
        EXPECT_EQ(p.shownLevel, c.shown);
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.world, c.world);
        EXPECT_EQ(p.nextWorld, c.next);
        EXPECT_EQ(p.rowSize, c.row);
    }
}

class WorldMapTest : public ScreensTest {
protected:
    WorldMap& Map() { return *UI().WorldMap.Get(); }
    WorldmapLevelLayout* Row(int size) {
        engine::Handle<WorldmapLevelLayout>* rows[] = {&Map().LayoutFor3Levels, &Map().LayoutFor4Levels,
                                                       &Map().LayoutFor5Levels, &Map().LayoutFor6Levels};
        return rows[size - 3]->Get();
    }
};

TEST_F(WorldMapTest, TheShippedMapShowsTheSavedLevelInItsWorld) {
    GameController& game = StartedGame();
    const EnvironmentsManager* env = EnvironmentsManager::Instance();
    ASSERT_NE(env, nullptr);
    ASSERT_EQ(env->Sets.size(), 4u);
    ASSERT_EQ(game.MiniWorldSize, 5);
    game.SetSaveLevel(12);
    Map().Show(false);
    EXPECT_TRUE(Map().IsShown());
    EXPECT_EQ(TextOf(Map().LevelText.Get()), "Level 13");
    for (int size = 3; size <= 6; ++size) EXPECT_EQ(Row(size)->gameObject()->activeSelf(), size == 5) << size;
    const auto& dots = Row(5)->LevelsImages;
    ASSERT_EQ(dots.size(), 5u);
    const engine::Color expected[] = {Map().PassedColor, Map().PassedColor, Map().CurrentColor, engine::Color::white(),
                                      engine::Color::white()};
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i]->color(), expected[i]) << i;
    EXPECT_EQ(Map().CurrentWorldPicto->sprite, ScreenArt::WorldPicture(env->Sets[2].get()));
    EXPECT_EQ(Map().NextWorldPicto->sprite, ScreenArt::WorldPicture(env->Sets[3].get()));
    EXPECT_EQ(Map().NewWorldScreenPicto->sprite, Map().CurrentWorldPicto->sprite);
    EXPECT_EQ(Map().NextWorldPictoOutline->color().a, 0);
    game.SetSaveLevel(20);
    Map().Refresh(false);
    EXPECT_EQ(Map().CurrentWorldPicto->sprite, ScreenArt::WorldPicture(env->Sets[0].get()));
    Map().Close();
    EXPECT_FALSE(Map().IsShown());
}

TEST_F(WorldMapTest, OnTheEndScreenTheLevelJustWonTurnsPassed) {
    GameController& game = StartedGame();
    game.SetSaveLevel(5);  // level 4, the last of world 0, was just won
    Map().Show(true);
    const auto& dots = Row(5)->LevelsImages;
    EXPECT_EQ(TextOf(Map().LevelText.Get()), "Level 5");
    EXPECT_EQ(dots[4]->color(), Map().CurrentColor) << "still current before the pop";
    Frames(60);
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i]->color(), Map().PassedColor) << i;
    EXPECT_FLOAT_EQ(dots[4]->transform()->parent()->localScale().x, 1);
    // The next start screen: the new world, its first dot current.
    Map().Show(false);
    EXPECT_EQ(dots[0]->color(), Map().CurrentColor);
    for (size_t i = 1; i < dots.size(); ++i) EXPECT_EQ(dots[i]->color(), engine::Color::white()) << i;
}

TEST_F(WorldMapTest, EveryWorldSizeHasItsRowAndOthersAreClamped) {
    GameController& game = StartedGame();
    game.SetSaveLevel(2);
    for (int size : {3, 4, 5, 6, -1, 0, 9}) {
        SCOPED_TRACE(size);
        game.MiniWorldSize = size;
        engine::LogCapture log;
        Map().Refresh(false);
        const int row = std::clamp(size, 3, 6);
        for (int s = 3; s <= 6; ++s) EXPECT_EQ(Row(s)->gameObject()->activeSelf(), s == row) << s;
        EXPECT_EQ(Row(row)->LevelsImages.size(), static_cast<size_t>(row));
        if (size < 3 || size > 6) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no dot row"));
    }
}

}  // namespace
}  // namespace Nivra::testing
