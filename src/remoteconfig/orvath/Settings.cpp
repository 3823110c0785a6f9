#include "remoteconfig/orvath/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"

namespace TarvikGames::Orvath {

std::optional<Settings> Settings::Load(const std::string& resourceName) {
    const std::string relative = "orvath/" + resourceName + ".json";
    std::optional<std::string> path = engine::Application::ContentFile(relative);
    if (!path || !engine::FileUtil::Exists(*path)) return std::nullopt;
    std::optional<std::string> text = engine::FileUtil::ReadAll(*path);
    if (!text) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Orvath> " + relative + " is not a settings object");
        return std::nullopt;
    }
    Settings settings;
    auto text_of = [&](const char* name, std::string& out) {
        auto it = doc.find(name);
        if (it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    text_of("androidAppID", settings.androidAppID);
    text_of("iOSAppID", settings.iOSAppID);
    text_of("hostAddress", settings.hostAddress);
    auto debug = doc.find("debugEnabled");
    if (debug != doc.end() && debug->is_boolean()) settings.debugEnabled = debug->get<bool>();
    return settings;
}

}  // namespace TarvikGames::Orvath
