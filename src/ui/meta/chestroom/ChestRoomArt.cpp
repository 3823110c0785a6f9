/*
 * Draws the room's pictures from shape functions on a ShapeCanvas, in coordinates where (0.5, 0.5)
 * is the middle, and turns each canvas into a named sprite through Make. The public functions keep
 * these sprites in function-local statics, so each is drawn on first use and later calls return
 * the same one.
 */
#include "ui/meta/chestroom/ChestRoomArt.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"
#include "ui/meta/CharacterSkinObject.h"

namespace Nivra::ChestRoomArt {

namespace {

using engine::Color;
using engine::Vector2;
using S = engine::ui::ShapeCanvas;
namespace Palette = engine::ui::Palette;

engine::ui::ArtSprite Make(const S& canvas, const char* name) {
    auto tex = canvas.ToTexture();
    tex->name = name;
    engine::ui::ArtSprite art;
    art.sprite = engine::Sprite::Create(tex);
    art.sprite->name = name;
    return art;
}

// The kit's chest with its lid thrown back and gold light inside.
engine::ui::ArtSprite DrawOpenChest() {
    // Later fills paint over earlier ones, so the order runs from back to front: lid, inside,
    // glow, box, sparkles.
    S c(128, 128);
    const Color wood(0.78f, 0.44f, 0.20f, 1), woodDark(0.55f, 0.28f, 0.12f, 1), lid(0.90f, 0.55f, 0.26f, 1);
    // The lid, tilted back above the box.
    c.Fill([](Vector2 p) { return S::Box(S::Rotate(p, {0.5f, 0.62f}, -14), {0.5f, 0.80f}, {0.40f, 0.12f}, 0.09f); },
           woodDark);
    c.Fill([](Vector2 p) { return S::Box(S::Rotate(p, {0.5f, 0.62f}, -14), {0.5f, 0.81f}, {0.36f, 0.09f}, 0.07f); },
           lid);
    // The inside: dark, lit by a glow of gold.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.60f}, {0.38f, 0.06f}, 0.03f); }, Color(0.30f, 0.14f, 0.06f, 1));
    c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.64f}, 0.10f); }, Palette::Gold, 0.25f);
    // The box, as the closed chest draws it.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.36f}, {0.42f, 0.24f}, 0.06f); }, woodDark);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.38f}, {0.38f, 0.20f}, 0.05f); }, wood);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.38f}, {0.06f, 0.20f}, 0.02f); }, Palette::Gold);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.52f}, {0.10f, 0.06f}, 0.03f); }, Palette::GoldDark);
    // Sparkles over the opening.
    for (Vector2 s : {Vector2(0.30f, 0.72f), Vector2(0.68f, 0.76f), Vector2(0.52f, 0.90f)})
        c.Fill([s](Vector2 p) { return S::Circle(p, s, 0.03f); }, Color(1, 1, 1, 0.9f));
    return Make(c, "chest_open");
}

// Twelve soft wedges from the centre, white, to be tinted.
engine::ui::ArtSprite DrawRays() {
    constexpr int kRays = 12;
    S c(256, 256);
    const Vector2 o(0.5f, 0.5f);
    std::vector<std::vector<Vector2>> wedges;
    for (int i = 0; i < kRays; ++i) {
        // The rays stand 30 degrees apart and open 6.6 degrees to each side, so a ray of 13.2
        // degrees is followed by a gap of 16.8.
        const float a = 360.0f / kRays * i * engine::Mathf::Deg2Rad;
        const float half = 360.0f / kRays * 0.22f * engine::Mathf::Deg2Rad;
        // The wedges reach 0.75, past the 0.49 circle below, so the circle shapes the rim and the
        // picture can turn without showing a square edge.
        wedges.push_back({o, o + Vector2(std::cos(a - half), std::sin(a - half)) * 0.75f,
                          o + Vector2(std::cos(a + half), std::sin(a + half)) * 0.75f});
    }
    c.Fill([&](Vector2 p) {
        // A distance larger than any in the picture stands for an empty shape, so the first union
        // gives the first wedge.
        float d = 1e9f;
        for (const auto& w : wedges) d = S::Union(d, S::Polygon(p, w));
        // Fade towards the rim of the picture.
        return S::Intersect(d, S::Circle(p, o, 0.49f));
    }, Color::white(), 0.01f);
    return Make(c, "rays");
}

// An icy slope curving up to the right.
engine::ui::ArtSprite DrawRamp() {
    S c(128, 128);
    std::vector<Vector2> slope = {{0.12f, 0.22f}, {0.88f, 0.22f}, {0.88f, 0.80f}};
    // Walks the curve back from the top right to the start. The height grows with t squared, so t
    // = 0.5 gives (0.50, 0.365); the ends, t = 1 and t = 0, are already corners in the list.
    for (int i = 1; i < 12; ++i) {
        const float t = 1.0f - static_cast<float>(i) / 12.0f;
        slope.push_back({0.12f + 0.76f * t, 0.22f + 0.58f * t * t});
    }
    // Taking 0.02 off the distance grows the outline by that much.
    c.Fill([&](Vector2 p) { return S::Polygon(p, slope) - 0.02f; }, Color::white());
    return Make(c, "ramp");
}

}  // namespace

const engine::ui::ArtSprite& SkinPicture(const SkinObject& skin) {
    static const engine::ui::ArtSprite ramp = DrawRamp();
    // Any skin that is not a CharacterSkinObject gets the slope.
    if (dynamic_cast<const CharacterSkinObject*>(&skin)) return engine::ui::ArtKit::Get("hanger");
    return ramp;
}

const engine::ui::ArtSprite& OpenChest() {
    static const engine::ui::ArtSprite art = DrawOpenChest();
    return art;
}

const engine::ui::ArtSprite& Rays() {
    static const engine::ui::ArtSprite art = DrawRays();
    return art;
}

}  // namespace Nivra::ChestRoomArt
