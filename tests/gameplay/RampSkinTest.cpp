/*
 * Checks how a RampSkin is read from JSON text or a content file, and what happens when the input
 * is bad. Text that cannot be used as a whole gives a null skin and an error, while single members
 * with nonsense values keep their defaults and give a warning. LoadOrDefault goes further and
 * hands back a usable skin with a material even when the file cannot be loaded. The tests that
 * load files configure the content directory first.
 */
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
    // The shipped file has to load without a single warning, so a member that no longer parses
    // fails here even if its default would look right.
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
    // Three components are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(skin->StartColor, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(skin->RampThiccness, 1);
    engine::LogCapture log;
    // Valid JSON, but an array and not an object. Like the broken text and the wrongly typed
    // number below, it refuses the whole skin and logs exactly one error.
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
        // The empty name tells the default look from a loaded one.
        EXPECT_TRUE(skin->Name.empty()) << name;
    }
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(RampSkinTest, NonsenseMembersAreReportedWithFileAndFieldAndKeepDefaults) {
    engine::LogCapture log;
    // Each member is wrong in its own way: too few components, text for a colour, a component
    // above 1, a huge number, a negative amount, and a two-component colour inside a gradient key.
    auto skin = RampSkin::FromJson(R"({"Name": "Odd", "StartColor": [1], "CompleteColor": "white",
        "MaterialColor": [2, 0, 0, 1], "RampThiccness": 1e9, "SprinklesAmount": -4,
        "CollectibleColor": {"colors": [{"color": [0.1, 0.2], "time": 0}]}})",
                                   "Odd.json");
    ASSERT_TRUE(skin);
    const RampSkin defaults;
    EXPECT_EQ(skin->StartColor, defaults.StartColor);
    EXPECT_EQ(skin->CompleteColor, defaults.CompleteColor);
    EXPECT_EQ(skin->Material->color(), engine::Color::white());
    EXPECT_FLOAT_EQ(skin->RampThiccness, defaults.RampThiccness);
    EXPECT_FLOAT_EQ(skin->SprinklesAmount, defaults.SprinklesAmount);
    // The gradient key survives with a white colour; only its bad colour is replaced.
    ASSERT_EQ(skin->CollectibleColor.colorKeys.size(), 1u);
    EXPECT_EQ(skin->CollectibleColor.colorKeys[0].color, engine::Color::white());
    for (const char* field : {"StartColor", "CompleteColor", "MaterialColor", "RampThiccness", "SprinklesAmount",
                              "CollectibleColor.colors[0].color"})
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("Odd.json: ") + field + " "), 1u) << field;
}

}  // namespace
