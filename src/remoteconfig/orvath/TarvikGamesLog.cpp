#include "remoteconfig/orvath/TarvikGamesLog.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace TarvikGames {

namespace {

std::string Line(std::string_view message) { return TarvikGamesLog::Format(TarvikGamesLog::LOG_FORMAT, {message}); }

// The message, or an empty one after a warning when the format is broken.
std::string Formatted(std::string_view format, std::initializer_list<std::string_view> args) {
    try {
        return TarvikGamesLog::Format(format, args);
    } catch (const std::exception& e) {
        TarvikGamesLog::Warning(TarvikGamesLog::Format("Could not format log message: {0}", {e.what()}));
        return std::string();
    }
}

}  // namespace

std::string TarvikGamesLog::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("Input string was not in a correct format.");
        size_t index = 0;
        const std::string_view digits = format.substr(i + 1, close - i - 1);
        if (digits.empty()) throw std::invalid_argument("Input string was not in a correct format.");
        for (char d : digits) {
            if (d < '0' || d > '9') throw std::invalid_argument("Input string was not in a correct format.");
            index = index * 10 + static_cast<size_t>(d - '0');
            if (index > list.size()) break;
        }
        if (index >= list.size())
            throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        out += list[index];
        i = close;
    }
    return out;
}

void TarvikGamesLog::Debug(std::string_view message) {
    if (debugEnabled) engine::Log::Info(Line(message));
}
void TarvikGamesLog::Warning(std::string_view message) { engine::Log::Warning(Line(message)); }
void TarvikGamesLog::Error(std::string_view message) { engine::Log::Error(Line(message)); }

void TarvikGamesLog::DebugFormat(std::string_view format, std::initializer_list<std::string_view> args) {
    if (debugEnabled) Debug(Formatted(format, args));
}
void TarvikGamesLog::WarningFormat(std::string_view format, std::initializer_list<std::string_view> args) {
    Warning(Formatted(format, args));
}
void TarvikGamesLog::ErrorFormat(std::string_view format, std::initializer_list<std::string_view> args) {
    Error(Formatted(format, args));
}

}  // namespace TarvikGames
