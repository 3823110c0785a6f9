#pragma once
// The remote-variable client's log: every line "[Tarvik Games] " + message.
// Debug lines show only when the client's settings enable them. The format
// forms replace "{0}", "{1}", ... by their arguments.
#include <initializer_list>
#include <string>
#include <string_view>

namespace TarvikGames {

class TarvikGamesLog {
public:
    static constexpr const char* LOG_FORMAT = "[Tarvik Games] {0}";
    static inline bool debugEnabled = false;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void DebugFormat(std::string_view format, std::initializer_list<std::string_view> args);
    static void WarningFormat(std::string_view format, std::initializer_list<std::string_view> args);
    static void ErrorFormat(std::string_view format, std::initializer_list<std::string_view> args);

    // `format` with each "{N}" replaced by args[N]; throws std::invalid_argument
    // for an index without an argument or an unclosed brace.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
};

}  // namespace TarvikGames
