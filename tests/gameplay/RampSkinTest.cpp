#include "GameplayTestSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "ProcessTempDir.h"

using namespace Nivra;

namespace {

class RampSkinTest : public gameplaytest::GameplayTest {};

TEST_F(RampSkinTest, TheIceLookLoadsFromContent) {
    engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("ramp-skin-test"), SORVELO_CONTENT_DIR);
    engine::LogCapture log;
    auto skin = RampSkin::LoadOrDefault("Ice.json");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(skin->Name, "Ice");
    ASSERT_NE(skin->Material, nullptr);
    EXPECT_FLOAT_EQ(skin->RampThiccness, 1);
    EXPECT_FLOAT_EQ(skin->SprinklesAmount, 0.6f);
    EXPECT_FALSE(skin->SprinklePrefabs.empty()) << "ice pieces dress the ramp";
    EXPECT_FALSE(skin->CollectibleColor.colorKeys.empty());
    EXPECT_GT(skin->CompleteColor.a, 0);
}

TEST_F(RampSkinTest, MissingMembersKeepDefaultsAndBadTextIsRefused) {
    auto skin = RampSkin::FromJson(R"({"Name": "Candy", "BorderTile": 0.5, "StartColor": [1, 0, 0]})");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Name, "Candy");
    EXPECT_FLOAT_EQ(skin->BorderTile, 0.5f);
    EXPECT_EQ(skin->StartColor, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(skin->RampThiccness, 1);
    engine::LogCapture log;
    EXPECT_FALSE(RampSkin::FromJson("[1, 2]"));
    EXPECT_FALSE(RampSkin::FromJson("{not json"));
    EXPECT_FALSE(RampSkin::FromJson(R"({"RampThiccness": "thick"})"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(RampSkinTest, MissingOrEscapingFilesGiveTheDefaultLook) {
    engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("ramp-skin-test"), SORVELO_CONTENT_DIR);
    engine::LogCapture log;
    for (const char* name : {"NoSuchSkin.json", "../../etc/passwd"}) {
        auto skin = RampSkin::LoadOrDefault(name);
        ASSERT_NE(skin, nullptr) << name;
        ASSERT_NE(skin->Material, nullptr) << name;
        EXPECT_TRUE(skin->Name.empty()) << name;
    }
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 2u);
}

}  // namespace
