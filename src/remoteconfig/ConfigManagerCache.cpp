// The encrypted cache of the configuration and the end of a download.
#include <exception>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "frame/GameManagerBase.h"
#include "remoteconfig/ConfigCipher.h"
#include "remoteconfig/ConfigManager.h"

namespace Nivra {

namespace {

bool CacheUsable() {
    if (ConfigCipher::HasValidKey()) return true;
    engine::Log::Error("CFG> Cache disabled: the cipher key and IV must be 16 letters or digits");
    return false;
}

}  // namespace

std::string ConfigManager::CacheFile() {
    GameManagerBase* manager = GameManagerBase::Instance();
    std::string name = manager && !manager->ConfigCacheFile.empty() ? manager->ConfigCacheFile : "config.txt";
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string() + "r";
}

std::string ConfigManager::Decrypt(std::string_view data) { return ConfigCipher::Decrypt(data); }

bool ConfigManager::TryLoadingFromCache() {
    const std::string path = CacheFile();
    if (!engine::FileUtil::Exists(path)) return false;
    if (!CacheUsable()) return false;
    engine::Log::Info("Loading config from cyphered cache");
    try {
        engine::FileStatus status;
        std::optional<std::string> bytes = engine::FileUtil::ReadAll(path, &status);
        if (!bytes) throw std::runtime_error("Cannot read " + path + ": " + status.message());
        ParseConfig(Decrypt(*bytes));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CFG> Cache rejected: ") + e.what());
        return false;
    }
}

void ConfigManager::SaveToCache(const std::string& cfgText) {
    if (!CacheUsable()) return;
    try {
        engine::FileStatus status = engine::FileUtil::WriteAtomic(CacheFile(), ConfigCipher::Encrypt(cfgText));
        if (!status.ok()) throw std::runtime_error(status.message());
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CFG> Cache not written: ") + e.what());
    }
}

std::string ConfigManager::RequestAddress(const std::string& uri, int cacheBuster) {
    return uri + (uri.find('?') != std::string::npos ? "&" : "?") + "cb=" + std::to_string(cacheBuster);
}

void ConfigManager::UseDownloadedConfig(const std::string& uri, std::string_view body) {
    try {
        const bool encrypted = uri.size() >= 4 && uri.compare(uri.size() - 4, 4, ".bin") == 0;
        // The cache holds UTF-8 without a byte-order mark, as a decrypted text comes.
        if (!encrypted && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        std::string text = encrypted ? Decrypt(body) : std::string(body);
        ParseConfig(text);
        SaveToCache(text);
        return;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed parsing web config : ") + e.what());
    }
    TryLoadingFromCache();
}

}  // namespace Nivra
