#pragma once
// The one rule for turning numbers into text and back. Scripts, logs, stored
// values and display texts all go through here, so the same double always
// gives the same characters whatever the platform or the process locale.
//
// Format rule (doubles and floats alike):
//   - the shortest digits that read back to exactly the same value
//     (a float uses its own shortest digits: 0.1f gives "0.1", not "0.100000001");
//   - "." is the decimal point, no group separators, no "+" on positives;
//   - plain notation when the decimal exponent lies in [-4, 14], i.e. for
//     magnitudes from 0.0001 up to (not including) 1E+15: "1000000", "0.0001", "123.45";
//   - otherwise one exponent form: mantissa digits, "E", a sign, at least two
//     exponent digits: "1E+15", "1.5E+20", "1E-05", "1.2E-07", "1.7976931348623157E+308";
//   - special values: "0", "-0", "NaN", "Infinity", "-Infinity".
//
// Parse rule: the whole text must be a number, no white space, no locale:
//   [+|-] digits [. digits] [(e|E) [+|-] digits]   (digits on at least one side of ".")
//   or exactly one of "NaN", "Infinity", "-Infinity", "+Infinity".
// Values beyond the type's range (too large or too small to be anything but
// infinity or zero, e.g. "1e400", "1e-400") fail rather than silently change.
// Format's output always parses back to the identical value (NaN to a NaN).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
public:
    static std::string Format(double value);
    static std::string Format(float value);

    static bool TryParseDouble(std::string_view text, double& out);
    static bool TryParseFloat(std::string_view text, float& out);

    // Decimal digits only (no sign, no white space); fails beyond 2^64 - 1.
    static bool TryParseUInt64(std::string_view text, uint64_t& out);
    // Optional "-" or "+" then decimal digits; fails outside the 64-bit range.
    static bool TryParseInt64(std::string_view text, int64_t& out);
};

}  // namespace engine
