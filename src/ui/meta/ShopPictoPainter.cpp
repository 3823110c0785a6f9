/*
 * Paints shop pictures by filling shapes on a square canvas and turning the result into a sprite.
 * Positions and sizes are fractions of the canvas with y pointing up, and later fills cover
 * earlier ones, so the order of the calls is the layering. Shapes are given as functions that are
 * negative inside, which lets two be intersected to cut one with the other. A character is read
 * from its look text and a ramp from the fields of its skin.
 */
#include "ui/meta/ShopPictoPainter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"

namespace Nivra::ShopPictoPainter {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::ShapeCanvas;
using S = ShapeCanvas;

// Always returns at least one part, so the first can be read without a check: an empty text gives
// one empty part, and "a;;b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Takes a colour with or without the leading '#'. Empty text yields nothing, leaving the fallback
// to the caller.
std::optional<Color> Hex(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Color::ParseHtml(text[0] == '#' ? text : "#" + text);
}

// Scales the brightness and makes the result opaque: 0.5 at k 0.7 becomes 0.35.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }
Color Opaque(Color c) { return {c.r, c.g, c.b, 1}; }

std::shared_ptr<engine::Sprite> ToSprite(const ShapeCanvas& canvas, const std::string& name) {
    auto sprite = engine::Sprite::Create(canvas.ToTexture());
    sprite->name = name;
    return sprite;
}

// Centre of the head, shared by the face and the hats so that they stay aligned.
const Vector2 kHead{0.5f, 0.58f};

// Paints one hat by name; a name not listed here paints nothing. The second colour is used by
// Tophat and Headphones, while the others take their accents from a darkened main colour or the
// palette.
void PaintHat(ShapeCanvas& c, const std::string& hat, Color main, Color second) {
    const Color dark = Shade(main, 0.75f);
    // Keeps the part of a shape higher than y. For above(0.68), a point at 0.8 gives -0.12 and is
    // inside; one at 0.6 gives 0.08 and is cut away.
    auto above = [](float y) { return [y](Vector2 p) { return y - p.y; }; };
    if (hat == "Beanie") {
        c.Fill([&](Vector2 p) { return S::Intersect(S::Circle(p, kHead, 0.245f), above(0.68f)(p)); }, main);
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.69f}, {0.24f, 0.032f}, 0.03f); }, dark);
        c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.86f}, 0.05f); }, main);
    } else if (hat == "Helmet") {
        c.Fill([&](Vector2 p) { return S::Intersect(S::Circle(p, kHead, 0.26f), above(0.64f)(p)); }, main);
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.645f}, {0.29f, 0.026f}, 0.02f); }, dark);
    } else if (hat == "Cap") {
        c.Fill([&](Vector2 p) { return S::Intersect(S::Circle(p, kHead, 0.245f), above(0.7f)(p)); }, main);
        c.Fill([](Vector2 p) { return S::Box(p, {0.63f, 0.7f}, {0.2f, 0.026f}, 0.02f); }, dark);
    } else if (hat == "Tophat") {
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.9f}, {0.14f, 0.12f}, 0.02f); }, main);
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.8f}, {0.14f, 0.026f}); }, second);
        // The brim is painted after the band and covers its lower edge.
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.78f}, {0.25f, 0.026f}, 0.02f); }, main);
    } else if (hat == "Crown") {
        const std::vector<Vector2> points = {{0.33f, 0.74f}, {0.67f, 0.74f}, {0.71f, 0.95f}, {0.6f, 0.85f},
                                             {0.5f, 0.97f},  {0.4f, 0.85f},  {0.29f, 0.95f}};
        c.Fill([&](Vector2 p) { return S::Polygon(p, points); }, main);
        c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.79f}, 0.028f); }, engine::ui::Palette::Danger);
    } else if (hat == "Headphones") {
        c.Fill([&](Vector2 p) { return S::Intersect(S::Ring(p, kHead, 0.265f, 0.026f), above(0.6f)(p)); }, main);
        for (float x : {0.255f, 0.745f})
            c.Fill([x](Vector2 p) { return S::Box(p, {x, 0.58f}, {0.05f, 0.085f}, 0.045f); }, second);
    } else if (hat == "Scarf") {
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.4f}, {0.25f, 0.045f}, 0.04f); }, main);
        c.Fill([](Vector2 p) { return S::Box(p, {0.62f, 0.3f}, {0.042f, 0.09f}, 0.03f); }, dark);
    } else if (hat == "Horns") {
        for (float side : {-1.f, 1.f}) {
            // The same triangle mirrored about the middle: the tips land at x 0.19 and 0.81.
            const std::vector<Vector2> horn = {
                {0.5f + side * 0.15f, 0.74f}, {0.5f + side * 0.21f, 0.7f}, {0.5f + side * 0.31f, 0.93f}};
            c.Fill([&](Vector2 p) { return S::Polygon(p, horn); }, main);
        }
    }
}

}  // namespace

// Paints from back to front: shadow, outline, body, scarves, face, then the other hats. For
// "FFCC00;x;Cap:3366FF,FFFFFF" the body is FFCC00, the second field is skipped, and the cap has
// main colour 3366FF and second colour FFFFFF.
std::shared_ptr<engine::Sprite> Character(std::string_view lookText) {
    const std::vector<std::string> fields = Split(lookText, ';');
    const Color body = Hex(fields[0]).value_or(engine::ui::Palette::Primary);
    const Color outline = Shade(body, 0.7f);
    const Color ink = engine::ui::Palette::Ink;
    ShapeCanvas c(kSize, kSize);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.08f}, {0.28f, 0.03f}, 0.03f); }, engine::ui::Palette::Shadow,
           0.02f);
    // The outline is the same shapes drawn slightly larger underneath, leaving a rim of 0.025
    // round the head. Both outlines come before both fills, so no line crosses the neck.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.27f}, {0.275f, 0.215f}, 0.16f); }, outline);
    c.Fill([](Vector2 p) { return S::Circle(p, kHead, 0.245f); }, outline);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.27f}, {0.25f, 0.19f}, 0.14f); }, body);
    c.Fill([](Vector2 p) { return S::Circle(p, kHead, 0.22f); }, body);
    // Hats are painted in file order; a scarf sits under the face, the rest over the head.
    std::vector<std::pair<std::string, std::vector<Color>>> hats;
    for (size_t i = 2; i < fields.size(); ++i) {
        const std::vector<std::string> parts = Split(fields[i], ':');
        std::vector<Color> colors;
        // A hat without a colour list is still painted, in white. A colour that yields no value is
        // dropped and the next one moves up into its place.
        if (parts.size() > 1)
            for (const std::string& hex : Split(parts[1], ','))
                if (auto color = Hex(hex)) colors.push_back(Opaque(*color));
        hats.emplace_back(parts[0], colors);
    }
    auto paint = [&](bool scarves) {
        for (const auto& [name, colors] : hats) {
            if ((name == "Scarf") != scarves) continue;
            const Color main = colors.empty() ? Color::white() : colors[0];
            // A missing second colour becomes the main one at 60 percent brightness.
            PaintHat(c, name, main, colors.size() > 1 ? colors[1] : Shade(main, 0.6f));
        }
    };
    paint(true);
    for (float x : {0.42f, 0.58f}) {
        c.Fill([x](Vector2 p) { return S::Circle(p, {x, 0.6f}, 0.048f); }, Color::white());
        c.Fill([x](Vector2 p) { return S::Circle(p, {x + 0.01f, 0.595f}, 0.024f); }, ink);
    }
    // Keeps the part of the ring below y 0.535, which leaves a smile.
    c.Fill([](Vector2 p) { return S::Intersect(S::Ring(p, {0.5f, 0.56f}, 0.07f, 0.013f), p.y - 0.535f); }, ink);
    paint(false);
    return ToSprite(c, "ShopPicto " + std::string(fields[0]));
}

std::shared_ptr<engine::Sprite> Ramp(const RampSkin& look) {
    Color start = Opaque(look.StartColor), end = Opaque(look.CompleteColor);
    // Tests the skin's own alpha, since start and end are already opaque. When both colours are
    // fully transparent, the slab is painted pale blue.
    if (look.StartColor.a <= 0 && look.CompleteColor.a <= 0) start = end = Color(0.75f, 0.9f, 1, 1);
    // The clamp keeps the slab readable in the picture: a thickness of 3 counts as 1.5 and gives a
    // half width of 0.1275.
    const float half = 0.085f * std::clamp(look.RampThiccness, 0.6f, 1.5f);
    const Vector2 a{0.2f, 0.34f}, b{0.8f, 0.6f};
    auto along = [&](float t) { return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); };
    ShapeCanvas c(kSize, kSize);
    c.Fill([&](Vector2 p) { return S::Segment(p, {a.x, a.y - 0.08f}, {b.x, b.y - 0.08f}, half); },
           engine::ui::Palette::Shadow, 0.03f);
    c.Fill([&](Vector2 p) { return S::Segment(p, a, b, half + 0.02f); }, Shade(Color::Lerp(start, end, 0.5f), 0.7f));
    constexpr int kPieces = 12;
    for (int i = 0; i < kPieces; ++i) {
        const float t0 = static_cast<float>(i) / kPieces, t1 = static_cast<float>(i + 1) / kPieces;
        // The fade is made of 12 flat pieces, each in the colour of its middle: the first is
        // blended at about 0.04 and the last at about 0.96.
        c.Fill([&](Vector2 p) { return S::Segment(p, along(t0), along(t1), half); },
               Color::Lerp(start, end, (t0 + t1) / 2));
    }
    const Vector2 lift{0, half * 0.45f};
    c.Fill([&](Vector2 p) { return S::Segment(p, along(0.05f) + lift, along(0.95f) + lift, half * 0.18f); },
           Color(1, 1, 1, 0.4f));
    std::vector<Color> dots;
    for (const SprinkleLook& s : look.SprinkleLooks) {
        // The single colour counts only when the list of colours is empty.
        if (s.Colors.empty()) dots.push_back(Opaque(s.Color));
        for (const Color& color : s.Colors) dots.push_back(Opaque(color));
    }
    // Five dots spread from 0.14 to 0.86 of the length, repeating the colours in turn: two colours
    // give 0, 1, 0, 1, 0. The empty check also guards the remainder below against a zero divisor.
    for (size_t i = 0; !dots.empty() && i < 5; ++i) {
        const Vector2 at = along(0.14f + 0.18f * static_cast<float>(i)) + Vector2(0, half + 0.035f);
        c.Fill([&](Vector2 p) { return S::Circle(p, at, 0.032f); }, dots[i % dots.size()]);
    }
    return ToSprite(c, "ShopPicto " + look.Name);
}

}  // namespace Nivra::ShopPictoPainter
