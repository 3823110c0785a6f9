#pragma once
// Date-time text of the save file: ISO 8601 with up to seven fraction digits
// (trailing zeros dropped, no dot when the fraction is zero), then the kind:
//   UTC          "2024-03-05T07:08:09.12Z"
//   local        "2024-03-05T09:08:09.12+02:00"  (the device's offset then)
//   unspecified  "0001-01-01T00:00:00"
// Reading restores the kind; a value with an offset comes back as local time
// in the device's current zone. Values never leave [MinValue, MaxValue]:
// conversions past either end are clamped.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Nivra {

class SaveDateTimeFormat {
public:
    static std::string Format(engine::DateTime value);
    // None when the text is not of the form above (or names an impossible date).
    // Accepts any number of fraction digits (beyond seven they are cut), and
    // offsets written "+hh:mm", "+hhmm" or "+hh".
    static std::optional<engine::DateTime> Parse(std::string_view text);

    // Offsets beyond this are refused when reading (the widest zone is +14:00).
    static constexpr int MaxOffsetMinutes = 18 * 60;
};

}  // namespace Nivra
