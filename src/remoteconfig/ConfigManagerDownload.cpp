// The start-up download of the configuration: one GET with a cache buster,
// bounded by the game clock, falling back to the cache on any failure.
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Reachability.h"
#include "engine/net/UrlPolicy.h"
#include "engine/time/Time.h"
#include "remoteconfig/ConfigManager.h"

namespace Nivra {

namespace {

// Fresh per start and unrelated to the game's seeded draws, which the panel
// choice and level generation replay.
int DrawCacheBuster() {
    std::random_device device;
    return std::uniform_int_distribution<int>(0, ConfigManager::kCacheBusterRange - 1)(device);
}

}  // namespace

bool ConfigManager::CanDownload(const std::string& url) {
    if (engine::Reachability::IsInternetReachable()) return true;
    // A server on this machine needs no internet (a person trying a configuration).
    engine::UrlPolicy::Verdict verdict = engine::UrlPolicy::Check(url);
    return verdict && engine::UrlPolicy::IsLoopbackHost(verdict.host);
}

engine::Routine ConfigManager::DownloadConfig(std::string uri) {
    try {
        engine::HttpRequest request = engine::HttpRequest::Get(RequestAddress(uri, DrawCacheBuster()));
        request.SetTimeout(kTimeoutSeconds);
        request.Send();
        timedOut_ = false;
        downloadStart_ = engine::Time::timeAsDouble();
        while (!request.isDone()) {
            if (engine::Time::timeAsDouble() - downloadStart_ > kTimeoutSeconds) {
                request.Abort();
                timedOut_ = true;
                break;
            }
            co_await engine::WaitEndOfFrame{};
        }
        // A status of 400 or more, and a body cut short, are errors of the request.
        if (timedOut_ || !request.isDone() || request.result() != engine::HttpResult::Success) {
            std::string why = timedOut_ ? "Timeout Abortion" : request.error().empty() ? "Error unknown" : request.error();
            engine::Log::Error("Error loading config : " + why);
            TryLoadingFromCache();
        } else {
            const std::vector<uint8_t>& bytes = request.data();
            UseDownloadedConfig(uri, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CFG> Download failed: ") + e.what());
        TryLoadingFromCache();
    }
    MarkLoaded();
}

}  // namespace Nivra
