/*
 * Appends each event as one compact JSON line to a file in the persistent-data folder, opening it
 * anew every time and writing nothing while the folder is unknown.
 */
#include "services/AnalyticsFile.h"

#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Nivra {

std::string AnalyticsFile::Path() const {
    const std::string& folder = engine::Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + fileName_;
}

void AnalyticsFile::Append(const nlohmann::json& line) {
    const std::string path = Path();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is written as a replacement character; the default handler would throw.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && failedFolder_ != engine::Application::persistentDataPath()) {
        failedFolder_ = engine::Application::persistentDataPath();
        engine::Log::Warning("Analytics> cannot write " + path);
    }
}

}  // namespace Nivra
