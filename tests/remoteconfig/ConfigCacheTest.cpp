// The encrypted cache: the cipher against a text made with the openssl
// command, a cache written and read on the next start, tampered caches
// refused, an atomic write, and the end of a download.
#include <filesystem>

#include "ConfigTestSupport.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "remoteconfig/ConfigCipher.h"

namespace {

using Nivra::ConfigCipher;
using Nivra::ConfigManager;

std::string ReadData(const std::string& name) {
    return engine::FileUtil::ReadAll(std::string(SORVELO_TEST_DATA_DIR) + "/" + name).value_or("");
}

class ConfigCacheTest : public cfgtest::ConfigTest {
protected:
    void SetUp() override {
        cfgtest::ConfigTest::SetUp();
        dir_ = sorvelo_test::ProcessTempPath("config-cache");
        // A folder left by a run that broke off could still hold a cache, and the test that
        // expects a missing one would then load it.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
    }
    void TearDown() override {
        // The hook is static, so it is taken off here too, for a test that stops at a fatal check
        // before doing so itself.
        engine::FileUtil::SetFailureHookForTests(nullptr);
        std::filesystem::remove_all(dir_);
        cfgtest::ConfigTest::TearDown();
    }
    static bool LoadCache() {
        ConfigManager client;  // not in a scene: its loading steps only
        return client.TryLoadingFromCache();
    }
    // Puts raw bytes in place without the encryption that SaveToCache applies. A fatal check here
    // leaves only this helper, not the calling test.
    static void WriteCache(const std::string& bytes) {
        ASSERT_TRUE(engine::FileUtil::WriteAtomic(ConfigManager::CacheFile(), bytes).ok());
    }
    std::string dir_;
};

TEST_F(ConfigCacheTest, TheCipherMatchesTheOpensslCommand) {
    // golden.bin: openssl enc -aes-128-cbc -K <hex of the key> -iv <hex of the IV> -in golden.txt
    const std::string plain = ReadData("golden.txt");
    const std::string cipher = ReadData("golden.bin");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(ConfigCipher::Encrypt(plain), cipher);
    EXPECT_EQ(ConfigCipher::Decrypt(cipher), plain);
    EXPECT_EQ(ConfigCipher::Encrypt("\xEF\xBB\xBF" + plain), cipher) << "no byte-order mark is written";
    EXPECT_EQ(ConfigCipher::Decrypt(ConfigCipher::Encrypt("")), "");
    // Padding always adds at least one byte, so an empty text still fills one 16-byte AES block.
    EXPECT_EQ(ConfigCipher::Encrypt("").size(), 16u);
    const std::string accents = "Tuning.Label = \"caf\xC3\xA9 \xE2\x82\xAC\"";
    EXPECT_EQ(ConfigCipher::Decrypt(ConfigCipher::Encrypt(accents)), accents);
    EXPECT_TRUE(ConfigCipher::HasValidKey());
    // The third entry has 16 characters, the length of an AES-128 key, and is still refused, so
    // the check covers more than the length; the fourth is one character too long.
    for (const char* bad : {"", "short", "Nv7rQ2sLk9XpT4b!", "Nv7rQ2sLk9XpT4bWX"})
        EXPECT_FALSE(ConfigCipher::IsValidKey(bad)) << bad;
}

TEST_F(ConfigCacheTest, ACacheWrittenByOneStartIsReadByTheNext) {
    EXPECT_FALSE(LoadCache());
    EXPECT_TRUE(Log().Lines().empty()) << "a missing cache is silent";
    EXPECT_EQ(ConfigManager::CacheFile(), (std::filesystem::path(dir_) / "config.txtr").string());
    ConfigManager::SaveToCache("panel A 10\nTuning.Chunks = 4");
    // Empties the static state, so that what the dump shows next can only have come from the file.
    ConfigManager::ParseConfig("");
    ASSERT_TRUE(LoadCache());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Loading config from cyphered cache"));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel A:\n  Tuning.Chunks = 4\n");
    ConfigManager::ApplyPanel("A");
    EXPECT_EQ(cfgtest::Tuning::Chunks, 4);
}

TEST_F(ConfigCacheTest, TamperedCachesAreRefusedWithTheirFailureLogged) {
    const std::string good = ConfigCipher::Encrypt("panel A 10\nTuning.Chunks = 4\nTuning.Label = \"longer text\"\n");
    // The text is 58 bytes long, 11 + 18 + 29 for its three lines, and is padded by 6 to four
    // blocks of 16. The cuts and byte positions below count on this size.
    ASSERT_EQ(good.size(), 64u);
    // At 48 bytes the length is still whole blocks, but the text then ends in the "n" of "longer",
    // which is no valid padding length. "another key" puts the first 16 bytes of golden.bin before
    // the last 48 of the good cache, so its size stays 64.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"short", good.substr(0, 5)},
        {"one block short", good.substr(0, 48)},
        {"not whole blocks", good + "x"},
        {"another key", ReadData("golden.bin").substr(0, 16) + good.substr(16)},
    };
    // Bytes 0 and 5 lie in the first block, 17 and 30 in the second, 40 in the third and 63 in the
    // last. In CBC a changed bit garbles the text of its own block and flips the same bit in the
    // next one.
    for (size_t byte : {0u, 5u, 17u, 30u, 40u, 63u}) {
        std::string flipped = good;
        flipped[byte] = static_cast<char>(flipped[byte] ^ 0x10);
        cases.emplace_back("bit flipped in byte " + std::to_string(byte), flipped);
    }
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // An accepted cache would replace this panel with A, so the stale one makes a wrong load
        // visible. Clearing the log afterwards starts the count at zero for each case.
        ConfigManager::ParseConfig("panel Stale");
        Log().Clear();
        WriteCache(bytes);
        EXPECT_FALSE(LoadCache());
        EXPECT_EQ(Log().Count(engine::LogLevel::Exception), 1u);
        // Both outcomes pass: the list emptied or the earlier panel kept. Testing for empty first
        // keeps the index in range.
        EXPECT_TRUE(ConfigManager::Panels().empty() || ConfigManager::Panels()[0]->Name == "Stale")
            << "nothing of the tampered text is used";
    }
}

TEST_F(ConfigCacheTest, AFailedWriteLeavesThePreviousCacheWhole) {
    ConfigManager::SaveToCache("panel Old");
    engine::FileUtil::SetFailureHookForTests(
        [](engine::FileUtil::WriteStep step, const std::string&) { return step == engine::FileUtil::WriteStep::Rename; });
    Log().Clear();
    ConfigManager::SaveToCache("panel New");
    // The failed save does not throw to its caller; it shows as one logged exception.
    EXPECT_EQ(Log().Count(engine::LogLevel::Exception), 1u);
    engine::FileUtil::SetFailureHookForTests(nullptr);
    ASSERT_TRUE(LoadCache());
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Old:\n");
}

TEST_F(ConfigCacheTest, RequestAddressesCarryACacheBuster) {
    EXPECT_EQ(ConfigManager::RequestAddress("https://example.org/cfg.txt", 42), "https://example.org/cfg.txt?cb=42");
    EXPECT_EQ(ConfigManager::RequestAddress("https://example.org/cfg?v=2", 0), "https://example.org/cfg?v=2&cb=0");
}

TEST_F(ConfigCacheTest, ADownloadIsParsedThenCachedOrFallsBackToTheCache) {
    ConfigManager client;
    client.UseDownloadedConfig("https://example.org/cfg.txt?x=1", "panel Web");
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Web:\n");
    ConfigManager::ParseConfig("");
    ASSERT_TRUE(LoadCache()) << "the plain text was cached";
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Web:\n");

    client.UseDownloadedConfig("https://example.org/cfg.bin", ReadData("golden.bin"));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Gold:\n  Tuning.Chunks = 9\n");
    // Comparing whole files works because the key and IV are fixed, so the same text encrypts to
    // the same bytes each time.
    EXPECT_EQ(engine::FileUtil::ReadAll(ConfigManager::CacheFile()).value_or(""), ReadData("golden.bin"))
        << "cached in the cache format, encrypted again";

    // A text that fails to parse keeps the cache and parses it instead.
    Log().Clear();
    client.UseDownloadedConfig("https://example.org/cfg.txt", "panel Bad minversion-1.x");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Failed parsing web config : "));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Gold:\n  Tuning.Chunks = 9\n");
    // A ".bin" that does not decrypt, and ".BIN" in capitals read as text.
    client.UseDownloadedConfig("https://example.org/cfg.bin", "panel Plain");
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Gold:\n  Tuning.Chunks = 9\n");
    client.UseDownloadedConfig("https://example.org/cfg.BIN", "panel Plain");
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Plain:\n");
}

}  // namespace
