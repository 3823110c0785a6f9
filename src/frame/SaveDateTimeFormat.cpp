/*
 * Turns a DateTime into the save file's text and back. Format writes the calendar fields, then the
 * fraction, then a suffix for the kind. Parse walks the same order with one cursor, pos, which the
 * helpers move past what they accept, and gives up at the first mismatch. Local values depend on
 * the device's zone: both directions ask WallClock for the offset, so the same text can read back
 * as another wall time after a zone change, though it names the same instant.
 */
#include "frame/SaveDateTimeFormat.h"

#include <cstdio>
#include <cstdlib>

#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"

namespace Nivra {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Applied before a DateTime is built from shifted ticks, since adding or subtracting an offset
// near either end can leave the valid range.
int64_t ClampTicks(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

int64_t OffsetAt(int64_t utcTicks) {
    return engine::WallClock::LocalOffset(DateTime(ClampTicks(utcTicks), DateTimeKind::Utc)).Ticks();
}

// The offset that turns this local wall time into UTC, found the way
// DateTime::ToUniversalTime finds it, so writing and converting agree.
int64_t OffsetOfLocal(int64_t localTicks) {
    // Local ticks are first looked up as if they were UTC, which can pick the wrong side of an
    // offset change; the second lookup, at the corrected instant, settles it. With a steady
    // +02:00, 09:08 gives the guess 07:08 and the answer two hours.
    int64_t guess = localTicks - OffsetAt(localTicks);
    return OffsetAt(guess);
}

// Reads exactly `count` digits at `pos`; false when any is not a digit.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Both pos and out change only on success, so a failed read leaves the caller's cursor where
    // it was.
    out = value;
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string SaveDateTimeFormat::Format(DateTime value) {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                          value.Hour(), value.Minute(), value.Second());
    std::string text(buf, static_cast<size_t>(n));

    int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        char digits[24];
        // Padding to seven digits keeps leading zeros: 1200000 ticks end as ".12", while 12 ticks
        // give ".0000012".
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        std::string_view f(digits, 7);
        while (!f.empty() && f.back() == '0') f.remove_suffix(1);
        text += '.';
        text += f;
    }

    switch (value.Kind()) {
        case DateTimeKind::Utc:
            text += 'Z';
            break;
        case DateTimeKind::Local: {
            int64_t minutes = OffsetOfLocal(value.Ticks()) / TimeSpan::TicksPerMinute;
            // The sign is taken before the split into hours and minutes; for -30 minutes the hour
            // part is zero and could not carry it.
            char sign = minutes < 0 ? '-' : '+';
            int64_t a = std::llabs(minutes);
            std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(a / 60),
                          static_cast<long long>(a % 60));
            text += buf;
            break;
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return text;
}

std::optional<DateTime> SaveDateTimeFormat::Parse(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    // The digit reads let through values such as month 13, so the date itself is checked here.
    auto date = DateTime::TryCreate(year, month, day, hour, minute, second);
    if (!date) return std::nullopt;
    int64_t ticks = date->Ticks();

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t start = pos;
        int64_t fraction = 0;
        int64_t scale = TimeSpan::TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Each digit is worth a tenth of the one before: ".12" adds 1000000 and then 200000
            // ticks. Once scale reaches 1, further digits are passed over but still consumed.
            if (scale > 1) {
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++pos;
        }
        if (pos == start) return std::nullopt;
        ticks += fraction;
    }

    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z') {
        if (pos + 1 != text.size()) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int offHours = 0, offMinutes = 0;
    if (!ReadDigits(text, pos, 2, offHours)) return std::nullopt;
    // The minutes may be missing altogether, but a colon must be followed by two digits, so "+02:"
    // is refused.
    if (pos < text.size()) {
        if (text[pos] == ':') ++pos;
        if (!ReadDigits(text, pos, 2, offMinutes)) return std::nullopt;
    }
    if (pos != text.size() || offMinutes > 59) return std::nullopt;
    int totalMinutes = offHours * 60 + offMinutes;
    if (totalMinutes > MaxOffsetMinutes) return std::nullopt;

    // The written offset serves only to find the instant: 09:08 at +02:00 becomes 07:08 UTC. The
    // device's own offset at that instant then gives the local time.
    int64_t utc = ClampTicks(ticks - sign * totalMinutes * TimeSpan::TicksPerMinute);
    int64_t local = ClampTicks(utc + OffsetAt(utc));
    return DateTime(local, DateTimeKind::Local);
}

}  // namespace Nivra
