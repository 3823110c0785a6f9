// The shipped tables: both load clean, hold the same keys, and hold every key
// the game's code and interface layouts ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/app/FileUtil.h"
#include "services/LocalizationTable.h"

using namespace Nivra;

namespace {

// Both expectations are non-fatal: a table file that can't be read is parsed as an empty string,
// and the calling test still goes on with whatever entries came back.
LocalizationEntries Shipped(const std::string& language) {
    const std::string path = std::string(SORVELO_CONTENT_DIR) + "/" + LocalizationTableFile(language);
    const std::optional<std::string> xml = engine::FileUtil::ReadAll(path);
    EXPECT_TRUE(xml.has_value()) << path;
    LocalizationEntries entries;
    std::string error;
    EXPECT_TRUE(ReadLocalizationTable(xml.value_or(""), entries, error)) << path << ": " << error;
    return entries;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold. Table lookups go through this, so "DoYouLikeOurGame" is looked up as
// "doyoulikeourgame".
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Keys named as literals in calls of the localiser (and of the helpers that
// localise their arguments) anywhere in the game's sources.
std::set<std::string> KeysUsedInCode() {
    // Group 1 is the key. The SetLocText branch swallows the first argument up to its comma, so
    // SetLocText(label, "Sound") yields Sound. Only string literals match: a key held in a
    // variable or pieced together at run time is not collected.
    static const std::regex call(
        R"re(\b(?:Localize|LocalizePlural|Text|FormatText|SetLocText\s*\([^,;]*,|ShowLocMessage|LocKey)\s*\(?\s*"([A-Za-z][A-Za-z0-9_]*)")re");
    // The first literal of ShowLocMessage is caught by the pattern above; this one adds the second
    // and third. Either may be empty, so empty groups are skipped before insertion.
    static const std::regex more(R"re(ShowLocMessage\s*\(\s*"[A-Za-z0-9_]*"\s*,\s*"([A-Za-z0-9_]*)"\s*,\s*"([A-Za-z0-9_]*)")re");
    std::set<std::string> keys;
    const std::filesystem::path src = std::filesystem::path(SORVELO_CONTENT_DIR) / ".." / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), more), end; it != end; ++it)
            for (int g : {1, 2})
                if ((*it)[g].length()) keys.insert((*it)[g]);
    }
    return keys;
}

// Keys the interface layouts name ("locKey": "Key").
std::set<std::string> KeysUsedInLayouts() {
    static const std::regex locKey(R"re("locKey"\s*:\s*"([A-Za-z][A-Za-z0-9_]*)")re");
    std::set<std::string> keys;
    const std::filesystem::path ui = std::filesystem::path(SORVELO_CONTENT_DIR) / "ui";
    // recursive_directory_iterator throws on a missing directory, so its absence yields an empty
    // set, which the caller's check for "Sound" then reports.
    if (!std::filesystem::exists(ui)) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string json = text.str();
        for (std::sregex_iterator it(json.begin(), json.end(), locKey), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

TEST(LocalizationTablesTest, EnglishAndFrenchHoldTheSameKeys) {
    const LocalizationEntries english = Shipped("english");
    const LocalizationEntries french = Shipped("french");
    // Without a floor on the size, two empty tables would pass as holding the same keys.
    EXPECT_GT(english.size(), 50u);
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(french.count(key)) << "French lacks \"" << key << "\"";
        EXPECT_FALSE(text.empty()) << key;
    }
    // The loop above finds keys French lacks; only this reverse pass finds keys that exist in
    // French alone.
    for (const auto& [key, text] : french) EXPECT_TRUE(english.count(key)) << "English lacks \"" << key << "\"";
}

TEST(LocalizationTablesTest, EveryKeyTheCodeUsesIsInBothTables) {
    const LocalizationEntries english = Shipped("english");
    const LocalizationEntries french = Shipped("french");
    std::set<std::string> used = KeysUsedInCode();
    // A pattern or path that matched nothing would leave the loop below with no keys to test and
    // let it pass, so one known key must turn up first.
    EXPECT_TRUE(used.count("DoYouLikeOurGame")) << "the scan finds the calls";
    const std::set<std::string> layouts = KeysUsedInLayouts();
    EXPECT_TRUE(layouts.count("Sound")) << "the scan finds the layouts' keys";
    used.insert(layouts.begin(), layouts.end());
    for (const std::string& key : used) {
        EXPECT_TRUE(english.count(Lower(key))) << "English lacks \"" << key << "\"";
        EXPECT_TRUE(french.count(Lower(key))) << "French lacks \"" << key << "\"";
    }
}

}  // namespace
