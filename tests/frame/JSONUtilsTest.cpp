// The JSON file helpers: their log lines, paths under the data folder, and
// errors that come back as values.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "frame/SaveSerialization.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

class JsonFiles : public ::testing::Test {
protected:
    ClockGuard clock{DateTime(2024, 5, 6, 7, 0, 0, DateTimeKind::Utc), TimeSpan(0, 0, 0)};
    // Declared after the clock guard, so the folder is removed first and the clock is released
    // last.
    TempDir dir;
};

TEST_F(JsonFiles, LoadJsonLogsLoadingAndNotFound) {
    // The capture has to exist before the load, because the test reads both log lines from it
    // afterwards.
    engine::LogCapture log;
    JsonLoad<DailyReward> loaded = JSONUtils::LoadJson<DailyReward>(dir.path(), "reward.json");
    EXPECT_TRUE(loaded.status.IsNotFound());
    EXPECT_FALSE(loaded.value.has_value());
    // The exact count matters as much as the texts: a missing file gives these two lines and no
    // extra warning or error.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "JSON> Loading reward.json");
    EXPECT_EQ(log.Lines()[1].text, "JSON> File not found reward.json");
}

TEST_F(JsonFiles, SaveJsonThenLoadJsonUnderTheFolderAndAtAnAbsolutePath) {
    DailyReward reward{true, 30, std::string("Cowboy")};
    // The path would resolve to reward.json inside the folder, but it is still refused because of
    // the parent step. The refusal comes back as a status, not as an exception.
    ASSERT_TRUE(JSONUtils::SaveJson(reward, dir.path(), "sub/../reward.json").code() ==
                JsonStatus::Code::InvalidPath);
    ASSERT_TRUE(JSONUtils::SaveJson(reward, dir.path(), "reward.json").ok());
    // Compares the whole file, so the key order, the key spelling and the absence of whitespace
    // are all part of the saved format.
    EXPECT_EQ(dir.Read("reward.json"), R"({"Claimed":true,"CoinReward":30,"SkinGift":"Cowboy"})");

    auto relative = JSONUtils::LoadJson<DailyReward>(dir.path(), "reward.json");
    ASSERT_TRUE(relative.status.ok() && relative.value);
    EXPECT_EQ(relative.value->SkinGift, "Cowboy");

    // An absolute path ignores the folder.
    auto absolute = JSONUtils::LoadJson<DailyReward>("/nonexistent-folder", dir.File("reward.json"));
    // The folder passed in does not exist, so a successful load shows that it was not joined to
    // the absolute path.
    ASSERT_TRUE(absolute.status.ok() && absolute.value);
    EXPECT_EQ(absolute.value->CoinReward, 30);
}

TEST_F(JsonFiles, DefaultFolderIsThePersistentDataFolder) {
    // Points the application's data paths at the temporary folder, so the overloads without a
    // folder argument write there and not into the real data folder.
    engine::Application::ConfigureForTests(dir.path(), dir.path());
    EXPECT_EQ(JSONUtils::DefaultFolder(), engine::Application::persistentDataPath());
    DailyReward reward{false, 5, std::nullopt};
    ASSERT_TRUE(JSONUtils::SaveJson(reward, "r.json").ok());
    EXPECT_TRUE(dir.Has("r.json"));
    auto back = JSONUtils::LoadJson<DailyReward>("r.json");
    ASSERT_TRUE(back.value.has_value());
    EXPECT_EQ(back.value->CoinReward, 5);
}

TEST_F(JsonFiles, CorruptFileIsAnErrorStatusAndLogged) {
    // The text breaks off inside the word true. The file exists and can be read, which separates
    // this case from the not-found one: the status is corrupt and the log level is Error.
    dir.Write("reward.json", R"({"Claimed":tru)");
    engine::LogCapture log;
    auto loaded = JSONUtils::LoadJson<DailyReward>(dir.path(), "reward.json");
    EXPECT_TRUE(loaded.status.IsCorrupt());
    EXPECT_FALSE(loaded.value.has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "JSON> Failed reading reward.json"));
}

TEST(JsonText, FromJsonWarnsWithTheParserMessageAndGivesNone) {
    // No case yields a value, but they differ in the warning. The word null is valid JSON for "no
    // value" and stays quiet, with or without spaces around it. Broken text, empty text, an array
    // and a string in a number field all warn.
    struct Case {
        const char* text;
        bool warns;
    } cases[] = {
        {"{not json", true},
        {"", true},
        {"[]", true},
        {R"({"CoinReward":"many"})", true},
        {"null", false},
        {"  null  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        EXPECT_FALSE(JSONUtils::FromJson<DailyReward>(c.text).has_value());
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Failed parsing json : "), c.warns);
    }
    // An unknown key is skipped whatever its value, and a missing key keeps the field's default,
    // so Claimed stays false.
    auto ok = JSONUtils::FromJson<DailyReward>(R"({"CoinReward":7,"Unknown":[1]})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->CoinReward, 7);
    EXPECT_FALSE(ok->Claimed);
}

TEST(JsonText, OddTextIsWrittenWithoutFailing) {
    DailyReward reward;
    // The byte FF can never occur in valid UTF-8. The nul is appended as a char because a nul
    // inside the literal would end the string there.
    reward.SkinGift = std::string("bad \xFF byte, \"quote\", tab\t, nul") + '\0';
    std::string text = JSONUtils::ToJson(reward);
    auto back = JSONUtils::FromJson<DailyReward>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_TRUE(back->SkinGift.has_value());
    // Looks only at the text after the bad byte, so the test does not fix what that byte turns
    // into. Quotes, the tab and the final nul must survive the round trip.
    EXPECT_NE(back->SkinGift->find("\"quote\", tab\t"), std::string::npos);
    EXPECT_EQ(back->SkinGift->back(), '\0');
}

}  // namespace
}  // namespace Nivra::testing
