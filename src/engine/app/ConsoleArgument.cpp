/*
 * Parses console argument text into bools and finite numbers for the ConsoleArgument
 * specialisations. Each parser returns false on text it can't read and then leaves `out` as it
 * was.
 */
#include "engine/app/ConsoleArgument.h"

#include <cctype>
#include <cmath>

namespace engine::console_detail {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    static constexpr std::string_view kTrue[] = {"true", "1", "yes", "on"};
    static constexpr std::string_view kFalse[] = {"false", "0", "no", "off"};
    for (auto word : kTrue)
        if (EqualsNoCase(text, word)) return out = true, true;
    for (auto word : kFalse)
        if (EqualsNoCase(text, word)) return out = false, true;
    return false;
}

bool ParseFiniteDouble(std::string_view text, double& out) {
    double v = 0;
    // Parsed into a local first, so a NaN or infinity never reaches the caller.
    if (!NumberText::TryParseDouble(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseFiniteFloat(std::string_view text, float& out) {
    float v = 0;
    if (!NumberText::TryParseFloat(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace engine::console_detail
