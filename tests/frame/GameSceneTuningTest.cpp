// The tuning file of the shipped scene: nonsense values are reported with the
// file and field and the defaults stand; skins are not read from it.
#include <gtest/gtest.h>

#include "GameControllerTestSupport.h"
#include "frame/JSONUtils.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra::testing {
namespace {

class GameSceneTuningTest : public GameRunTest {};

TEST_F(GameSceneTuningTest, TheShippedFileIsReadWithoutWarnings) {
    // Created before the run starts, because the tuning file is read while the scene is being
    // built.
    engine::LogCapture log;
    StartedGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "GameScene>"), 0u);
    EXPECT_EQ(GameScene::LoadTuning().count("Player"), 0u) << "the running speed lives in gameplay/Character.json";
}

TEST_F(GameSceneTuningTest, NonsenseValuesAreReportedWithFileAndFieldAndTheDefaultsStand) {
    GameController& game = StartedGame();
    WorldBuilder* builder = WorldBuilder::Instance();
    // The values in force before the bad document is applied. They are read from the running game
    // and not written out here, so changing a default does not break the test.
    const int capacity = game.PlateformStartCapacity;
    const float drawScale = game.DrawTimeScale;
    const int chunks = game.MaxChunkNB;
    const float floorHeight = builder->FloorHeight;
    const size_t characters = game.ShopItems.CharacterSkins.size();
    Json doc;
    // Each entry is wrong in its own way: an integer far too large for a capacity, a number beyond
    // the range of a float, text in place of a number, a negative height, and a section that is
    // not accepted here at all.
    ASSERT_TRUE(JSONUtils::Parse(R"({
        "GameController": {"PlateformStartCapacity": 2147483647, "DrawTimeScale": 1e300, "MaxChunkNB": "many"},
        "WorldBuilder": {"FloorHeight": -3},
        "Skins": {"Characters": [{"Name": "Base", "Rarity": 0}]}
    })", doc).ok());
    engine::LogCapture log;
    // Succeeds although the values are refused: a bad field costs only itself and not the whole
    // document.
    ASSERT_TRUE(GameScene::ApplyTuning(doc));
    EXPECT_EQ(game.PlateformStartCapacity, capacity);
    EXPECT_FLOAT_EQ(game.DrawTimeScale, drawScale);
    EXPECT_EQ(game.MaxChunkNB, chunks);
    EXPECT_FLOAT_EQ(builder->FloorHeight, floorHeight);
    EXPECT_EQ(game.ShopItems.CharacterSkins.size(), characters) << "the catalogue file is the one source of skins";
    for (const char* field : {"GameController.PlateformStartCapacity", "GameController.DrawTimeScale",
                              "GameController.MaxChunkNB", "WorldBuilder.FloorHeight", "Skins"})
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("game/GameScene.json: ") + field + " "), 1u)
            << field;
}

}  // namespace
}  // namespace Nivra::testing
