#pragma once
// HTTP dates ("Date" and similar headers): the IMF-fixdate form servers send
// ("Sun, 06 Nov 1994 08:49:37 GMT"), and the two obsolete forms receivers
// must still read: RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT") and asctime
// ("Sun Nov  6 08:49:37 1994"). Always UTC.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

class HttpDate {
public:
    // A UTC date-time, or none when the text is none of the three forms or
    // names a day that does not exist. The weekday is not checked.
    static std::optional<DateTime> Parse(std::string_view text);
    // The IMF-fixdate of a time (its kind says how to read it as UTC).
    static std::string Format(DateTime time);
};

}  // namespace engine
