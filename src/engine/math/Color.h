/*
 * A plain value type for colours, with named constants, conversions and component-wise arithmetic.
 * Nothing here clamps on construction or in the operators; Lerp limits only t, and the byte
 * accessors limit their result.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA, components in [0, 1] (not clamped: HDR colours are allowed).
struct Color {
    // A default colour is opaque black.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: the components are 235/255 and 4/255, so ToHtmlRGB gives FFEB04.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(Color a, Color b, float t);
    // A t outside [0, 1] extrapolates and can leave the usual component range.
    static Color LerpUnclamped(Color a, Color b, float t);
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" (the '#' is required) or a few colour names.
    static std::optional<Color> ParseHtml(std::string_view text);
    static std::string ToHtmlRGB(Color c);   // "RRGGBB"
    static std::string ToHtmlRGBA(Color c);  // "RRGGBBAA"
    // Hue, saturation, value all in [0, 1].
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is not carried through HSV: it is ignored here, and HSVToRGB returns 1.
    static void RGBToHSV(Color c, float& h, float& s, float& v);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    uint8_t R8() const;
    uint8_t G8() const;
    uint8_t B8() const;
    uint8_t A8() const;
    explicit operator Vector4() const { return {r, g, b, a}; }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well, so c * 0.5f also halves the opacity; use WithAlpha to restore it.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Vector4's comparison decides what counts as equal, so changing it changes colours too.
    bool operator==(Color o) const { return Vector4(*this) == Vector4(o); }
    bool operator!=(Color o) const { return !(*this == o); }
};

}  // namespace engine
