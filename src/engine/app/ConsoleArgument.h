#pragma once
// How the debug console reads one argument of each supported type from its
// text. Supported: std::string, std::string_view, bool, every integer type (range checked),
// float, double, and enumerations whose names were registered with
// ConsoleEnumNames<E>::Set (DebugConsole::RegisterEnum does it).
//
//   string  the text as typed (quotes group words: "two words", "" is empty)
//   bool    true/false, 1/0, yes/no, on/off (any case)
//   int...  optional sign and decimal digits, within the type's range
//   float   decimal or exponent form ("1.5", "-2", "1e3"); NaN and
//           infinities are refused, commands never want them
//   enum    one of the registered names (any case)
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/NumberText.h"

namespace engine {

namespace console_detail {
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ParseBool(std::string_view text, bool& out);
bool ParseFiniteDouble(std::string_view text, double& out);
bool ParseFiniteFloat(std::string_view text, float& out);
}  // namespace console_detail

// The name table of an enumeration the console can read.
template <typename E>
class ConsoleEnumNames {
    static_assert(std::is_enum_v<E>);

public:
    using Table = std::vector<std::pair<std::string, E>>;
    static void Set(Table table) { table_ = std::move(table); }
    static const Table* Get() { return table_ ? &*table_ : nullptr; }
    static std::string_view NameOf(E value) {
        if (table_)
            for (const auto& [name, v] : *table_)
                if (v == value) return name;
        return {};
    }

private:
    static inline std::optional<Table> table_;
};

template <typename T, typename Enable = void>
struct ConsoleArgument {
    static_assert(sizeof(T) == 0,
                  "debug-console arguments must be std::string, bool, an integer, float, double or an enum");
};

template <>
struct ConsoleArgument<std::string> {
    static std::string TypeName() { return "string"; }
    static bool Parse(std::string_view text, std::string& out) {
        out.assign(text);
        return true;
    }
};

// Views the typed text; valid while the handler runs.
template <>
struct ConsoleArgument<std::string_view> {
    static std::string TypeName() { return "string"; }
    static bool Parse(std::string_view text, std::string_view& out) {
        out = text;
        return true;
    }
};

template <>
struct ConsoleArgument<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Parse(std::string_view text, bool& out) { return console_detail::ParseBool(text, out); }
};

template <typename T>
struct ConsoleArgument<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() {
        std::string name = std::is_unsigned_v<T> ? "uint" : "int";
        return sizeof(T) == 8 ? name + "64" : name;
    }
    static bool Parse(std::string_view text, T& out) {
        if constexpr (std::is_unsigned_v<T>) {
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            uint64_t v = 0;
            if (!NumberText::TryParseUInt64(text, v)) return false;
            if constexpr (sizeof(T) < 8)
                if (v > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(v);
        } else {
            int64_t v = 0;
            if (!NumberText::TryParseInt64(text, v)) return false;
            if constexpr (sizeof(T) < 8)
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(v);
        }
        return true;
    }
};

template <>
struct ConsoleArgument<float> {
    static std::string TypeName() { return "float"; }
    static bool Parse(std::string_view text, float& out) { return console_detail::ParseFiniteFloat(text, out); }
};

template <>
struct ConsoleArgument<double> {
    static std::string TypeName() { return "double"; }
    static bool Parse(std::string_view text, double& out) { return console_detail::ParseFiniteDouble(text, out); }
};

template <typename E>
struct ConsoleArgument<E, std::enable_if_t<std::is_enum_v<E>>> {
    // "one of A|B|C", or "enum" when no names were registered.
    static std::string TypeName() {
        const auto* table = ConsoleEnumNames<E>::Get();
        if (!table || table->empty()) return "enum";
        std::string names;
        for (const auto& [name, value] : *table) names += (names.empty() ? "" : "|") + name;
        return names;
    }
    static bool Parse(std::string_view text, E& out) {
        const auto* table = ConsoleEnumNames<E>::Get();
        if (!table) return false;
        for (const auto& [name, value] : *table) {
            if (console_detail::EqualsNoCase(name, text)) {
                out = value;
                return true;
            }
        }
        return false;
    }
};

}  // namespace engine
