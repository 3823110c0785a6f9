/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale. Formatting takes the shortest scientific text and rearranges its digits into plain or
 * exponent notation. Parsing checks the whole text against our own grammar first and only then
 * lets the library compute the value. A failed parse leaves the caller's output variable
 * untouched.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Decimal exponents written in plain notation; outside this the exponent form.
constexpr int kPlainMinExponent = -4;
constexpr int kPlainMaxExponent = 14;

// Room for the longest shortest-scientific text of a double
// ("-1.2345678901234567e-308" is 24 characters).
constexpr int kScratchSize = 64;

// Rewrites std::to_chars' shortest scientific text ("-1.25e+06") by our rule.
std::string Reformat(const char* begin, const char* end) {
    // Splits the text into sign, digits and exponent: "-1.25e+06" gives negative, "125" and 6.
    // Zero, NaN and infinities are handled by the caller, so there is at least one digit.
    bool negative = false;
    const char* p = begin;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    std::string digits;
    while (p < end && *p != 'e') {
        if (*p != '.') digits.push_back(*p);
        ++p;
    }
    int exponent = 0;
    if (p < end && *p == 'e') {
        ++p;
        // std::from_chars accepts a leading "-" but not "+", so the plus is stepped over.
        std::from_chars(p + (*p == '+' ? 1 : 0), end, exponent);
    }

    std::string out;
    if (negative) out.push_back('-');
    // Exponent form: digits "12" with exponent -7 become "1.2E-07", and a single digit gets no
    // point, as in "1E+15".
    if (exponent < kPlainMinExponent || exponent > kPlainMaxExponent) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        // An exponent of e means e + 1 digits before the point. "125" with exponent 6 needs 7, so
        // four zeros are added: "1250000". "12345" with exponent 2 needs 3 and is split: "123.45".
        size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out.push_back('.');
            out.append(digits, whole, std::string::npos);
        }
    } else {
        out += "0.";
        // The first digit stands at decimal place -exponent, so one zero fewer goes before it:
        // "12" with exponent -4 gives "0.00012".
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

template <typename T>
std::string FormatFloating(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // -0.0 compares equal to 0, so only signbit can tell them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buf[kScratchSize];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";  // cannot happen with this buffer size
    return Reformat(buf, end);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the number grammar; returns the text without a leading "+" in `body`.
bool MatchNumber(std::string_view text, std::string_view& body) {
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t signEnd = i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < n && IsDigit(text[i])) { ++i; ++intDigits; }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) { ++i; ++fracDigits; }
    }
    // Accepts "5." and ".5" but not a lone "." or a bare sign.
    if (intDigits + fracDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    // Anything left over, such as a trailing space or a second point, fails the whole text.
    if (i != n) return false;
    body = text;
    if (signEnd == 1 && text[0] == '+') body.remove_prefix(1);
    return true;
}

template <typename T>
bool ParseFloating(std::string_view text, T& out) {
    if (text == "NaN") { out = std::numeric_limits<T>::quiet_NaN(); return true; }
    if (text == "Infinity" || text == "+Infinity") { out = std::numeric_limits<T>::infinity(); return true; }
    if (text == "-Infinity") { out = -std::numeric_limits<T>::infinity(); return true; }
    std::string_view body;
    // std::from_chars would by itself take spellings such as "inf" and stop quietly at the first
    // character it cannot use; the grammar check rules both out.
    if (!MatchNumber(text, body)) return false;
    T value{};
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value,
                                     std::chars_format::general);
    // Out-of-range input such as "1e400" is reported through ec.
    if (ec != std::errc() || ptr != body.data() + body.size()) return false;
    if (std::isinf(value)) return false;  // overflow is an error, not a value
    out = value;
    return true;
}

}  // namespace

std::string NumberText::Format(double value) { return FormatFloating(value); }
std::string NumberText::Format(float value) { return FormatFloating(value); }

bool NumberText::TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }
bool NumberText::TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }

bool NumberText::TryParseUInt64(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    // The digit check also refuses signs and white space; overflow is left to std::from_chars, so
    // 18446744073709551616 (2^64) fails.
    for (char c : text)
        if (!IsDigit(c)) return false;
    uint64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool NumberText::TryParseInt64(std::string_view text, int64_t& out) {
    std::string_view body = text;
    size_t start = 0;
    // Only one sign is taken. In "+-5" the plus is removed and start stays 0, so the "-" fails the
    // digit check.
    if (!body.empty() && body[0] == '+') body.remove_prefix(1);
    else if (!body.empty() && body[0] == '-') start = 1;
    // Refuses the empty text and a sign without digits.
    if (body.size() == start) return false;
    for (size_t i = start; i < body.size(); ++i)
        if (!IsDigit(body[i])) return false;
    int64_t value = 0;
    // The minus is still in body, so the lowest value, -9223372036854775808, is read without first
    // overflowing as a positive number.
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || ptr != body.data() + body.size()) return false;
    out = value;
    return true;
}

}  // namespace engine
