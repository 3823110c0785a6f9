/*
 * Draws the UI's named pictures in code and keeps each one after its first use. A request goes to
 * the cache; on a miss the name selects a drawing routine, which layers distance shapes on a
 * canvas from back to front, and the canvas becomes a texture and a sprite. Shapes are placed in
 * fractions of the canvas with y pointing up, and a distance below zero is inside, so subtracting
 * a small number from one grows the outline. The list of names is separate from the code that
 * draws them, so a new picture has to be entered in both.
 */
#include "engine/ui/ArtKit.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"

namespace engine::ui {

namespace {

using S = ShapeCanvas;
// Side of an icon in pixels. Shapes are placed in canvas fractions, so changing it alters the
// resolution and not the layout.
constexpr int kIcon = 128;
const Color kWhite = Color::white();

// Turns a finished canvas into a sprite, giving texture and sprite the same name. The border is in
// pixels, unlike the shape coordinates; the default of zero suits pictures that are not sliced.
ArtSprite Make(const ShapeCanvas& c, Vector4 border = {}, const char* name = "") {
    auto tex = c.ToTexture();
    tex->name = name;
    ArtSprite a;
    a.sprite = Sprite::Create(tex);
    a.sprite->name = name;
    a.border = border;
    return a;
}

// Item icons share a soft darker rim and a highlight, for a glossy toy look.
void Coin(ShapeCanvas& c) {
    const Vector2 o(0.5f, 0.5f);
    c.Fill([&](Vector2 p) { return S::Circle(p, o, 0.46f); }, Palette::GoldDark);
    // The face sits 0.02 above the rim's centre, so the rim looks thicker below: the rim spans
    // 0.04 to 0.96 and the face 0.12 to 0.92, leaving 0.08 at the bottom and 0.04 at the top.
    c.Fill([&](Vector2 p) { return S::Circle(p, o + Vector2(0, 0.02f), 0.40f); }, Palette::Gold);
    c.Fill([&](Vector2 p) { return S::Ring(p, o + Vector2(0, 0.02f), 0.30f, 0.025f); }, Palette::AccentDark);
    c.Fill([&](Vector2 p) { return S::Box(p, o + Vector2(0, 0.02f), {0.06f, 0.17f}, 0.05f); }, Palette::AccentDark);
    c.Fill([&](Vector2 p) { return S::Circle(p, {0.36f, 0.68f}, 0.07f); }, Color(1, 1, 1, 0.7f));
}

void Key(ShapeCanvas& c) {
    auto shape = [](Vector2 p) {
        float ring = S::Ring(p, {0.33f, 0.66f}, 0.17f, 0.075f);
        float shaft = S::Segment(p, {0.45f, 0.54f}, {0.84f, 0.15f}, 0.065f);
        float tooth1 = S::Segment(p, {0.72f, 0.27f}, {0.82f, 0.37f}, 0.05f);
        float tooth2 = S::Segment(p, {0.62f, 0.37f}, {0.70f, 0.45f}, 0.05f);
        return S::Union(S::Union(ring, shaft), S::Union(tooth1, tooth2));
    };
    // Sampling the shape 0.025 higher moves its picture 0.025 lower, and the subtraction thickens
    // it. Drawn first, this leaves a dark edge, heaviest below, around the gold key.
    c.Fill([&](Vector2 p) { return shape(p + Vector2(0, 0.025f)) - 0.02f; }, Palette::GoldDark);
    c.Fill(shape, Palette::Gold);
    c.Fill([](Vector2 p) { return S::Circle(p, {0.27f, 0.76f}, 0.04f); }, Color(1, 1, 1, 0.7f));
}

void Chest(ShapeCanvas& c) {
    const Color wood(0.78f, 0.44f, 0.20f, 1), woodDark(0.55f, 0.28f, 0.12f, 1);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.36f}, {0.42f, 0.24f}, 0.06f); }, woodDark);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.38f}, {0.38f, 0.20f}, 0.05f); }, wood);
    // The lid must come after the body: its lower edge at 0.54 covers the body's top at 0.60,
    // which hides the seam. Strap, plate and keyhole then lie over both.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.68f}, {0.42f, 0.14f}, 0.10f); }, woodDark);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.69f}, {0.38f, 0.11f}, 0.08f); }, Color(0.90f, 0.55f, 0.26f, 1));
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.5f}, {0.06f, 0.36f}, 0.02f); }, Palette::Gold);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.52f}, {0.10f, 0.09f}, 0.03f); }, Palette::GoldDark);
    c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.52f}, 0.035f); }, woodDark);
}

void Lock(ShapeCanvas& c, Color body, Color dark) {
    // The intersection keeps the part of the ring above y = 0.55. The body drawn next reaches up
    // to 0.34 + 0.25 = 0.59, so it hides the cut ends; lowering the body by more than 0.04 would
    // expose them.
    c.Fill([](Vector2 p) { return S::Intersect(S::Ring(p, {0.5f, 0.6f}, 0.19f, 0.06f), 0.55f - p.y); },
           Color(0.62f, 0.68f, 0.78f, 1));
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.34f}, {0.32f, 0.25f}, 0.08f); }, dark);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.36f}, {0.28f, 0.21f}, 0.06f); }, body);
    c.Fill([](Vector2 p) {
        return S::Union(S::Circle(p, {0.5f, 0.40f}, 0.06f), S::Box(p, {0.5f, 0.30f}, {0.025f, 0.08f}, 0.02f));
    }, dark);
}

void Gift(ShapeCanvas& c) {
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.33f}, {0.36f, 0.27f}, 0.05f); }, Palette::DangerDark);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.35f}, {0.33f, 0.24f}, 0.04f); }, Palette::Danger);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.62f}, {0.42f, 0.08f}, 0.04f); }, Palette::Danger);
    // Drawn after box and lid so that the ribbon crosses both.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.45f}, {0.07f, 0.36f}, 0.0f); }, Palette::Gold);
    c.Fill([](Vector2 p) {
        return S::Union(S::Ring(p, {0.38f, 0.79f}, 0.09f, 0.04f), S::Ring(p, {0.62f, 0.79f}, 0.09f, 0.04f));
    }, Palette::Gold);
}

// Lists the corners anticlockwise from the top tip, alternating outer and inner radius. With 5
// points the step is 180 / 5 = 36 degrees: corner 0 is an outer one at 90 degrees, corner 1 an
// inner one at 126, ten in all. The division is in floating point, so point counts that do not
// divide 180 still close evenly.
std::vector<Vector2> StarPoints(Vector2 o, float outer, float inner, int points) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = (90.0f + 180.0f / points * i) * Mathf::Deg2Rad;
        float r = i % 2 ? inner : outer;
        v.push_back(o + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

void Star(ShapeCanvas& c) {
    auto outer = StarPoints({0.5f, 0.47f}, 0.47f, 0.21f, 5);
    auto inner = StarPoints({0.5f, 0.49f}, 0.39f, 0.17f, 5);
    c.Fill([&](Vector2 p) { return S::Polygon(p, outer) - 0.015f; }, Palette::GoldDark);
    c.Fill([&](Vector2 p) { return S::Polygon(p, inner); }, Palette::Gold);
    c.Fill([](Vector2 p) { return S::Circle(p, {0.42f, 0.62f}, 0.05f); }, Color(1, 1, 1, 0.7f));
}

void Crown(ShapeCanvas& c) {
    std::vector<Vector2> body = {{0.12f, 0.25f}, {0.08f, 0.72f}, {0.32f, 0.52f}, {0.5f, 0.86f},
                                 {0.68f, 0.52f}, {0.92f, 0.72f}, {0.88f, 0.25f}};
    c.Fill([&](Vector2 p) { return S::Polygon(p, body) - 0.02f; }, Palette::GoldDark);
    c.Fill([&](Vector2 p) { return S::Polygon(p, body); }, Palette::Gold);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.22f}, {0.40f, 0.06f}, 0.03f); }, Palette::GoldDark);
    // Each gem is centred 0.02 above a tip of the outline, so moving a tip means moving its gem as
    // well.
    for (Vector2 gem : {Vector2(0.08f, 0.74f), Vector2(0.5f, 0.88f), Vector2(0.92f, 0.74f)})
        c.Fill([gem](Vector2 p) { return S::Circle(p, gem, 0.06f); }, Palette::Danger);
}

// --- symbols (white) ---

void Cross(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        return S::Union(S::Segment(p, {0.24f, 0.24f}, {0.76f, 0.76f}, 0.09f),
                        S::Segment(p, {0.24f, 0.76f}, {0.76f, 0.24f}, 0.09f));
    }, kWhite);
}

// Both strokes share the point (0.40, 0.28), which joins them without a gap.
void Check(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        return S::Union(S::Segment(p, {0.18f, 0.50f}, {0.40f, 0.28f}, 0.085f),
                        S::Segment(p, {0.40f, 0.28f}, {0.82f, 0.72f}, 0.085f));
    }, kWhite);
}

void Cog(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        const Vector2 o(0.5f, 0.5f);
        float d = S::Circle(p, o, 0.31f);
        // Turning the sample point about the centre lets one box at the top serve as all eight
        // teeth, 45 degrees apart. A tooth starts at 0.82 - 0.12 = 0.70, inside the disc that ends
        // at 0.81, so it stays attached.
        for (int i = 0; i < 8; ++i) d = S::Union(d, S::Box(S::Rotate(p, o, 45.0f * i), {0.5f, 0.82f}, {0.07f, 0.12f}, 0.03f));
        // The hole is cut last, from disc and teeth together; a later union could fill it again.
        return S::Subtract(d, S::Circle(p, o, 0.13f));
    }, kWhite);
}

// Returns a distance instead of painting, so that both sound icons can merge the same loudspeaker
// with their own marks in a single fill.
float Speaker(Vector2 p) {
    std::vector<Vector2> cone = {{0.12f, 0.38f}, {0.12f, 0.62f}, {0.28f, 0.62f}, {0.48f, 0.80f}, {0.48f, 0.20f}, {0.28f, 0.38f}};
    return S::Polygon(p, cone) - 0.02f;
}

void SoundOn(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        float waves = S::Union(S::Ring(p, {0.46f, 0.5f}, 0.16f, 0.04f), S::Ring(p, {0.46f, 0.5f}, 0.30f, 0.04f));
        // Two cuts turn the full rings into arcs: the first keeps what lies right of x = 0.58,
        // clear of the cone, and the second keeps a wedge opening to the right from the rings'
        // centre. At x = 0.66 the wedge allows 0.20 * 1.1 = 0.22 above and below the middle.
        waves = S::Intersect(waves, 0.58f - p.x);
        waves = S::Intersect(waves, std::fabs(p.y - 0.5f) - (p.x - 0.46f) * 1.1f);
        return S::Union(Speaker(p), waves);
    }, kWhite);
}

void SoundOff(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        float x = S::Union(S::Segment(p, {0.62f, 0.36f}, {0.88f, 0.64f}, 0.045f),
                           S::Segment(p, {0.62f, 0.64f}, {0.88f, 0.36f}, 0.045f));
        return S::Union(Speaker(p), x);
    }, kWhite);
}

void Vibration(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        // The cut-out screen sits 0.02 above the phone's centre, leaving 0.12 of frame below it
        // and 0.08 above.
        float phone = S::Subtract(S::Box(p, {0.5f, 0.5f}, {0.17f, 0.32f}, 0.06f), S::Box(p, {0.5f, 0.52f}, {0.11f, 0.22f}, 0.02f));
        float left = S::Union(S::Segment(p, {0.20f, 0.36f}, {0.20f, 0.64f}, 0.035f), S::Segment(p, {0.09f, 0.42f}, {0.09f, 0.58f}, 0.035f));
        float right = S::Union(S::Segment(p, {0.80f, 0.36f}, {0.80f, 0.64f}, 0.035f), S::Segment(p, {0.91f, 0.42f}, {0.91f, 0.58f}, 0.035f));
        return S::Union(phone, S::Union(left, right));
    }, kWhite);
}

void Play(ShapeCanvas& c) {
    std::vector<Vector2> tri = {{0.30f, 0.20f}, {0.30f, 0.80f}, {0.82f, 0.50f}};
    c.Fill([&](Vector2 p) { return S::Polygon(p, tri) - 0.04f; }, kWhite);
}

void Video(ShapeCanvas& c) {
    std::vector<Vector2> lens = {{0.66f, 0.44f}, {0.66f, 0.56f}, {0.92f, 0.72f}, {0.92f, 0.28f}};
    c.Fill([&](Vector2 p) {
        // Growing the lens by 0.02 moves its left edge to 0.64, inside the box that ends at 0.66,
        // so the two parts touch.
        return S::Union(S::Box(p, {0.38f, 0.5f}, {0.28f, 0.22f}, 0.07f), S::Polygon(p, lens) - 0.02f);
    }, kWhite);
}

void Arrow(ShapeCanvas& c, float degrees) {
    std::vector<Vector2> head = {{0.52f, 0.22f}, {0.52f, 0.78f}, {0.86f, 0.50f}};
    c.Fill([&, degrees](Vector2 p) {
        // The sample point is turned, not the shape, so one arrow drawn pointing right serves
        // every direction.
        Vector2 q = S::Rotate(p, {0.5f, 0.5f}, degrees);
        return S::Union(S::Segment(q, {0.16f, 0.5f}, {0.56f, 0.5f}, 0.08f), S::Polygon(q, head) - 0.03f);
    }, kWhite);
}

void Hanger(ShapeCanvas& c) {
    c.Fill([](Vector2 p) {
        // The hook: the upper half of a small ring and its right side, then the neck.
        float hook = S::Intersect(S::Ring(p, {0.5f, 0.74f}, 0.09f, 0.035f), std::fmin(0.74f - p.y, 0.5f - p.x));
        // Starts at the ring's rightmost point, 0.5 + 0.09, and ends where the two shoulders meet,
        // which ties hook and body together.
        float neck = S::Segment(p, {0.59f, 0.74f}, {0.5f, 0.56f}, 0.035f);
        float body = S::Union(S::Segment(p, {0.5f, 0.56f}, {0.10f, 0.28f}, 0.04f),
                              S::Union(S::Segment(p, {0.5f, 0.56f}, {0.90f, 0.28f}, 0.04f),
                                       S::Segment(p, {0.10f, 0.28f}, {0.90f, 0.28f}, 0.04f)));
        return S::Union(S::Union(hook, neck), body);
    }, kWhite);
}

// A white rounded square filling the canvas, meant to be sliced. The radius comes in pixels and is
// divided by the size for the canvas: 63 on 128 gives about 0.49, nearly a half circle at each
// end.
ArtSprite Panel(float radius, int size) {
    ShapeCanvas c(size, size);
    const float r = radius / size;
    c.Fill([r](Vector2 p) { return S::Box(p, {0.5f, 0.5f}, {0.5f, 0.5f}, r); }, kWhite);
    const float b = radius + 2;
    return Make(c, {b, b, b, b}, "panel");
}

// Draws the picture for a name without looking at the cache. Pictures with their own size, border
// or softness are handled first; the rest share one icon canvas and a table of routines. An
// unknown name gives a result with a null sprite, which the caller must check.
ArtSprite Build(std::string_view name) {
    if (name == "panel") return Panel(kPanelRadius, 128);
    if (name == "pill") return Panel(63, 128);
    if (name == "circle") {
        ShapeCanvas c(kIcon, kIcon);
        c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.5f}, 0.495f); }, kWhite);
        return Make(c, {}, "circle");
    }
    if (name == "ring") {
        ShapeCanvas c(kIcon * 2, kIcon * 2);
        c.Fill([](Vector2 p) { return S::Ring(p, {0.5f, 0.5f}, 0.44f, 0.055f); }, kWhite);
        return Make(c, {}, "ring");
    }
    if (name == "shadow") {
        // A soft rounded rectangle: blurred edges wide enough to slice.
        ShapeCanvas c(128, 128);
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.5f}, {0.30f, 0.30f}, 0.16f); }, kWhite, 0.36f);
        // Borders of 60 on both sides of 128 pixels leave a middle of 8 to stretch, so the blurred
        // edges keep their shape.
        return Make(c, {60, 60, 60, 60}, "shadow");
    }
    if (name == "gradient") {
        auto tex = std::make_shared<Texture2D>(4, 64);
        // Alpha rises from 0 in row 0 to 1 in row 63; dividing by 63 and not 64 makes the last row
        // fully opaque.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color(1, 1, 1, y / 63.0f));
        tex->Apply();
        tex->name = "gradient";
        ArtSprite a;
        a.sprite = Sprite::Create(tex);
        a.sprite->name = "gradient";
        return a;
    }
    if (name == "glow") {
        ShapeCanvas c(kIcon, kIcon);
        c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.5f}, 0.12f); }, kWhite, 0.7f);
        return Make(c, {}, "glow");
    }
    ShapeCanvas c(kIcon, kIcon);
    // Built on the first icon request and then reused. The keys are views of string literals,
    // which live as long as the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, std::function<void(ShapeCanvas&)>> icons = {
        {"coin", Coin},
        {"key", Key},
        {"chest", Chest},
        {"lock", [](ShapeCanvas& s) { Lock(s, Palette::Gold, Palette::GoldDark); }},
        {"gift", Gift},
        {"star", Star},
        {"cross", Cross},
        {"cog", Cog},
        {"sound_on", SoundOn},
        {"sound_off", SoundOff},
        {"vibration", Vibration},
        {"play", Play},
        {"video", Video},
        {"arrow_right", [](ShapeCanvas& s) { Arrow(s, 0); }},
        {"arrow_up", [](ShapeCanvas& s) { Arrow(s, 90); }},
        {"arrow_left", [](ShapeCanvas& s) { Arrow(s, 180); }},
        {"arrow_down", [](ShapeCanvas& s) { Arrow(s, 270); }},
        {"check", Check},
        {"crown", Crown},
        {"hanger", Hanger},
    };
    auto it = icons.find(name);
    if (it == icons.end()) return {};
    it->second(c);
    return Make(c, {}, std::string(name).c_str());
}

// The transparent comparison lets a string view be looked up without building a string first.
std::map<std::string, ArtSprite, std::less<>>& cache() {
    static std::map<std::string, ArtSprite, std::less<>> m;
    return m;
}

}  // namespace

// Kept by hand in step with the drawing code. A name found only here passes Has but gets the white
// square from Get; a name found only there is drawn although Has denies it.
const std::vector<std::string>& ArtKit::Names() {
    static const std::vector<std::string> names = {
        "panel", "pill", "circle", "ring", "shadow", "gradient", "glow", "coin", "key", "chest", "lock", "gift",
        "star", "cross", "cog", "sound_on", "sound_off", "vibration", "play", "video", "arrow_left", "arrow_right",
        "arrow_up", "arrow_down", "check", "crown", "hanger"};
    return names;
}

bool ArtKit::Has(std::string_view name) {
    for (const std::string& n : Names())
        if (n == name) return true;
    return false;
}

// Returns the cached picture, drawing it on the first request. The reference stays valid while
// other names are added, since map nodes do not move, but Clear ends it, so do not hold one across
// that call.
const ArtSprite& ArtKit::Get(std::string_view name) {
    auto& m = cache();
    auto it = m.find(name);
    if (it != m.end()) return it->second;
    ArtSprite made = Build(name);
    if (!made.sprite) {
        Log::Warning("ArtKit: no picture named \"" + std::string(name) + "\"; a white square stands in");
        auto tex = std::make_shared<Texture2D>(4, 4);
        tex->Fill(Color::white());
        tex->Apply();
        made.sprite = Sprite::Create(tex);
    }
    return m.emplace(std::string(name), std::move(made)).first->second;
}

void ArtKit::Clear() { cache().clear(); }

}  // namespace engine::ui
