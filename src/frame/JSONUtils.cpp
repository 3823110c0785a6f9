/*
 * Moves JSON text between memory and files, turning failures into a JsonStatus. WriteText and
 * ReadText both pass their path through Resolve first, and touch the disk only when it yields one.
 * The templates in the header build on these: saving runs Dump then WriteText, loading runs
 * ReadText then Parse.
 */
#include "frame/JSONUtils.h"

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"

namespace Nivra {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

// The library's default error handler throws on invalid UTF-8; replace writes U+FFFD instead, so
// such a text reads back changed.
std::string JSONUtils::Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonStatus JSONUtils::Parse(std::string_view text, Json& out) {
    // substr clamps to the text's length, so a text under three bytes simply compares unequal.
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    try {
        // The assignment happens only after the whole text has parsed, so a failure leaves out as
        // it was.
        out = Json::parse(text);
        return JsonStatus::Ok();
    } catch (const Json::exception& e) {
        return JsonStatus::Corrupt(e.what());
    }
}

std::optional<std::string> JSONUtils::Resolve(const std::string& folder, const std::string& filePath) {
    // The empty check comes first because front() on an empty string is undefined.
    if (!filePath.empty() && filePath.front() == '/') return filePath;
    return engine::FileUtil::ResolveUnder(folder, filePath);
}

JsonStatus JSONUtils::WriteText(const std::string& folder, const std::string& filePath, std::string_view text) {
    auto path = Resolve(folder, filePath);
    if (!path) {
        engine::Log::Error("JSON> Refused writing " + filePath);
        return JsonStatus::InvalidPath(filePath);
    }
    // WriteAtomic logs its own failures.
    return JsonStatus::FromFile(engine::FileUtil::WriteAtomic(*path, text));
}

JsonStatus JSONUtils::ReadText(const std::string& folder, const std::string& filePath, std::string& out) {
    engine::Log::Info("JSON> Loading " + filePath);
    auto path = Resolve(folder, filePath);
    if (!path) {
        engine::Log::Error("JSON> Refused reading " + filePath);
        return JsonStatus::InvalidPath(filePath);
    }
    engine::FileStatus status;
    auto bytes = engine::FileUtil::ReadAll(*path, &status);
    if (!bytes) {
        if (status.IsNotFound()) engine::Log::Info("JSON> File not found " + filePath);
        return JsonStatus::FromFile(status);
    }
    // Reached only on success; on each failure above, out keeps its old content.
    out = std::move(*bytes);
    return JsonStatus::Ok();
}

std::string JSONUtils::DefaultFolder() { return engine::Application::persistentDataPath(); }

}  // namespace Nivra
