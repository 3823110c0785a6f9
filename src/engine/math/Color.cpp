/*
 * Converts colours between floats, bytes, HTML hex text and HSV. Parsing goes through FromBytes,
 * and hex output goes through ToByte, the step where values outside [0, 1] are limited.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Clamping comes first so an HDR value such as 2.0 gives 255 instead of wrapping. Rounding, not
// truncation, lets a byte survive FromBytes and back; 0.5 gives 128.
uint8_t ToByte(float f) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

uint8_t Color::R8() const { return ToByte(r); }
uint8_t Color::G8() const { return ToByte(g); }
uint8_t Color::B8() const { return ToByte(b); }
uint8_t Color::A8() const { return ToByte(a); }

std::optional<Color> Color::ParseHtml(std::string_view text) {
    struct Named { const char* name; Color c; };
    static const Named kNames[] = {
        {"red", red()}, {"green", green()}, {"blue", blue()}, {"white", white()}, {"black", black()},
        {"yellow", yellow()}, {"gray", gray()}, {"grey", gray()}, {"clear", clear()},
    };
    if (text.empty()) return std::nullopt;
    // Without '#' the text must equal a listed name exactly, lower case included.
    if (text[0] != '#') {
        for (const auto& n : kNames)
            if (text == n.name) return n.c;
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    int d[8];
    for (size_t i = 0; i < hex.size(); ++i) {
        // The length test must come first: it stops a ninth digit from being written past the end
        // of d.
        if (i >= 8 || (d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    }
    switch (hex.size()) {
        // Times 17 repeats a digit: 8 becomes 136, which is 0x88, and F becomes 255.
        case 3: return FromBytes(d[0] * 17, d[1] * 17, d[2] * 17);
        case 4: return FromBytes(d[0] * 17, d[1] * 17, d[2] * 17, d[3] * 17);
        case 6: return FromBytes(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
        case 8: return FromBytes(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], d[6] * 16 + d[7]);
        default: return std::nullopt;
    }
}

std::string Color::ToHtmlRGB(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.R8(), c.G8(), c.B8());
    return buf;
}

std::string Color::ToHtmlRGBA(Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.R8(), c.G8(), c.B8(), c.A8());
    return buf;
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Wraps the hue, so 1.25 acts as 0.25 and -0.25 as 0.75.
    h = h - std::floor(h);
    float hh = h * 6.0f;
    // The remainder matters when a tiny negative hue rounds up to 1 above: hh is then 6, which
    // must fall in sector 0.
    int i = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    // p is the low level, q falls and t rises within a sector. Hue 0.5 with s = v = 1 gives i = 3,
    // f = 0, q = 1, hence (0, 1, 1).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::fmax(c.r, std::fmax(c.g, c.b));
    float mn = std::fmin(c.r, std::fmin(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; leaving here avoids dividing by zero.
    if (d <= 0) { h = 0; return; }
    // Adding 6 keeps the hue from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, then about
    // 0.917.
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
}

}  // namespace engine
