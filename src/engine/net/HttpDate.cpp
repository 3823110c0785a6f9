#include "engine/net/HttpDate.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Reads exactly `width` digits (or 1..width when `loose`).
bool Digits(std::string_view& s, int width, int& out, bool loose = false) {
    int n = 0, value = 0;
    while (n < width && !s.empty() && std::isdigit(static_cast<unsigned char>(s.front()))) {
        value = value * 10 + (s.front() - '0');
        s.remove_prefix(1);
        ++n;
    }
    if (n == 0 || (!loose && n != width)) return false;
    out = value;
    return true;
}

bool Literal(std::string_view& s, std::string_view lit) {
    if (!s.starts_with(lit)) return false;
    s.remove_prefix(lit.size());
    return true;
}

bool Month(std::string_view& s, int& month) {
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (s.substr(0, 3) == kMonths[i]) {
            s.remove_prefix(3);
            month = static_cast<int>(i) + 1;
            return true;
        }
    return false;
}

bool Clock(std::string_view& s, int& h, int& m, int& sec) {
    return Digits(s, 2, h) && Literal(s, ":") && Digits(s, 2, m) && Literal(s, ":") && Digits(s, 2, sec) && h < 24 &&
           m < 60 && sec < 61;
}

bool SkipWeekday(std::string_view& s) {
    size_t end = 0;
    while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) ++end;
    if (end < 3) return false;
    s.remove_prefix(end);
    return true;
}

std::optional<DateTime> Make(int year, int month, int day, int h, int m, int sec) {
    if (sec == 60) sec = 59;  // a leap second reads as the second before it
    return DateTime::TryCreate(year, month, day, h, m, sec, 0, DateTimeKind::Utc);
}

}  // namespace

std::optional<DateTime> HttpDate::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string_view s = text;
    int day = 0, month = 0, year = 0, h = 0, m = 0, sec = 0;
    if (!SkipWeekday(s)) return std::nullopt;
    if (Literal(s, ", ")) {
        std::string_view imf = s;
        // IMF-fixdate: "06 Nov 1994 08:49:37 GMT"
        if (Digits(imf, 2, day) && Literal(imf, " ") && Month(imf, month) && Literal(imf, " ") &&
            Digits(imf, 4, year) && Literal(imf, " ") && Clock(imf, h, m, sec) && Literal(imf, " GMT") && imf.empty())
            return Make(year, month, day, h, m, sec);
        // RFC 850: "06-Nov-94 08:49:37 GMT"; two-digit years as RFC 9110 says
        // (more than 50 years ahead means the century before).
        std::string_view old = s;
        if (Digits(old, 2, day) && Literal(old, "-") && Month(old, month) && Literal(old, "-") &&
            Digits(old, 2, year) && Literal(old, " ") && Clock(old, h, m, sec) && Literal(old, " GMT") &&
            old.empty()) {
            int now = DateTime::UtcNow().Year();
            year += now / 100 * 100;
            if (year > now + 50) year -= 100;
            return Make(year, month, day, h, m, sec);
        }
        return std::nullopt;
    }
    // asctime: "Nov  6 08:49:37 1994"
    if (Literal(s, " ") && Month(s, month) && Literal(s, " ")) {
        if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        if (Digits(s, 2, day, true) && Literal(s, " ") && Clock(s, h, m, sec) && Literal(s, " ") &&
            Digits(s, 4, year) && s.empty())
            return Make(year, month, day, h, m, sec);
    }
    return std::nullopt;
}

std::string HttpDate::Format(DateTime time) {
    DateTime utc = time.Kind() == DateTimeKind::Utc ? time : time.ToUniversalTime();
    // 1 January 0001 was a Monday.
    int64_t days = utc.Ticks() / TimeSpan::TicksPerDay;
    const char* weekday = kWeekdays[static_cast<size_t>((days + 1) % 7)];
    char out[40];
    std::snprintf(out, sizeof out, "%s, %02d %s %04d %02d:%02d:%02d GMT", weekday, utc.Day(),
                  kMonths[static_cast<size_t>(utc.Month() - 1)], utc.Year(), utc.Hour(), utc.Minute(), utc.Second());
    return out;
}

}  // namespace engine
