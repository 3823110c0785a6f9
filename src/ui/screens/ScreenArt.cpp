/*
 * Draws icons, faces and world pictures in code and caches them by name. Get and WorldPicture look
 * in the cache first; on a miss they paint a fresh canvas, and Make turns it into a named texture
 * and sprite. Shapes are signed distances, negative inside, in coordinates from 0 to 1 with y
 * upwards. Fills are layered, later ones over earlier ones, so their order matters. Callers share
 * the cached sprites.
 */
#include "ui/screens/ScreenArt.h"

#include <cmath>
#include <map>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"
#include "gameplay/Environment.h"

namespace Nivra::ScreenArt {

namespace {

using S = engine::ui::ShapeCanvas;
using engine::Color;
using engine::Vector2;
namespace Palette = engine::ui::Palette;

// Built on the first call, so it doesn't depend on the order of static initialisation. Icons and
// world pictures share the map, so their names must differ.
std::map<std::string, std::shared_ptr<engine::Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    return cache;
}

std::shared_ptr<engine::Sprite> Make(const S& canvas, const std::string& name) {
    auto tex = canvas.ToTexture();
    tex->name = name;
    auto sprite = engine::Sprite::Create(tex);
    sprite->name = name;
    return sprite;
}

// Keeps alpha. A factor above 1 lightens instead, as the Canyon's cap does with 1.1.
Color Darker(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

void Bolt(S& c) {
    // The corners must stay in order round the outline, since neighbours in the list are joined by
    // edges.
    const std::vector<Vector2> bolt = {{0.58f, 0.95f}, {0.22f, 0.45f}, {0.46f, 0.45f},
                                       {0.38f, 0.05f}, {0.80f, 0.58f}, {0.54f, 0.58f}};
    c.Fill([&](Vector2 p) { return S::Polygon(p, bolt); }, Color::white());
}

void Ice(S& c) {
    const Color ice(0.62f, 0.86f, 1.0f, 1), deep(0.30f, 0.62f, 0.92f, 1);
    // Boxes are given by centre and half size. This one starts at y 0.08 and the lighter one at
    // 0.17, which leaves a dark lip along the bottom.
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.46f}, {0.38f, 0.38f}, 0.12f); }, deep);
    c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.51f}, {0.34f, 0.34f}, 0.10f); }, ice);
    c.Fill([](Vector2 p) { return S::Segment(p, {0.30f, 0.70f}, {0.44f, 0.70f}, 0.04f); }, Color(1, 1, 1, 0.85f));
    c.Fill([](Vector2 p) { return S::Circle(p, {0.30f, 0.56f}, 0.04f); }, Color(1, 1, 1, 0.7f));
}

// A round face: eyes and a mouth drawn on a sunny disc.
void Face(S& c, int kind, bool wow) {
    const Color skin = wow ? Palette::Accent : Color(0.62f, 0.80f, 1.0f, 1);
    const Color rim = wow ? Palette::AccentDark : Palette::PrimaryDark;
    const Color ink = Palette::Ink;
    // The disc above it sits 0.02 higher and is smaller, so the rim shows 0.06 wide at the bottom
    // and 0.02 at the top.
    c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.5f}, 0.46f); }, rim);
    c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.52f}, 0.42f); }, skin);
    if (wow && kind == 1) {  // star eyes
        for (float x : {0.35f, 0.65f})
            c.Fill([x](Vector2 p) {
                // Each star is a horizontal and a vertical stroke crossing at (x, 0.62).
                return S::Union(S::Segment(p, {x - 0.07f, 0.62f}, {x + 0.07f, 0.62f}, 0.025f),
                                S::Segment(p, {x, 0.55f}, {x, 0.69f}, 0.025f));
            }, Palette::Danger);
    } else {
        for (float x : {0.35f, 0.65f}) c.Fill([x](Vector2 p) { return S::Circle(p, {x, 0.60f}, 0.055f); }, ink);
        // Highlights sit 0.02 left of and above the eye centres, and are drawn after the eyes to
        // stay visible.
        for (float x : {0.33f, 0.63f})
            c.Fill([x](Vector2 p) { return S::Circle(p, {x, 0.62f}, 0.018f); }, Color::white());
    }
    if (wow) {
        // Kinds 0 and 1 share the grin; they differ in the eyes.
        if (kind == 2)  // open "O"
            c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.33f}, 0.09f); }, ink);
        else  // wide grin
            c.Fill([](Vector2 p) {
                // Keeps the lower half of the disc: at y 0.45 the second term is 1, outside, and
                // at y 0.35 it is -1, leaving the circle to decide.
                return S::Intersect(S::Circle(p, {0.5f, 0.40f}, 0.18f), p.y - 0.40f > 0 ? 1.0f : -1.0f);
            }, ink);
    } else if (kind == 0) {  // flat mouth
        c.Fill([](Vector2 p) { return S::Segment(p, {0.36f, 0.32f}, {0.64f, 0.32f}, 0.03f); }, ink);
    } else {  // wavy unsure mouth
        c.Fill([](Vector2 p) {
            // Neighbouring strokes share their end points, (0.44, 0.35) and (0.56, 0.29), so the
            // line has no gaps.
            return S::Union(S::Segment(p, {0.34f, 0.30f}, {0.44f, 0.35f}, 0.028f),
                            S::Union(S::Segment(p, {0.44f, 0.35f}, {0.56f, 0.29f}, 0.028f),
                                     S::Segment(p, {0.56f, 0.29f}, {0.66f, 0.34f}, 0.028f)));
        }, ink);
    }
}

// Lets a world with missing materials still get a picture.
Color MaterialColor(const std::shared_ptr<engine::Material>& m, Color fallback) {
    return m ? m->color() : fallback;
}

// A round window onto the world: its sky, far and near shapes in its
// colours, and a strip of its ground.
void World(S& c, const Environment& set) {
    const Color bg = MaterialColor(set.Background, Color(0.55f, 0.7f, 0.6f, 1));
    const Color top = MaterialColor(set.CubeTop, Palette::Success);
    const Color side = MaterialColor(set.CubeSide, Color(0.5f, 0.35f, 0.25f, 1));
    // Without a skybox the fog colour stands in for the sky.
    const Color sky = set.Skybox ? set.Skybox->GetColor("_SkyColor") : set.FogColor;
    const Vector2 o(0.5f, 0.5f);
    // Clips a shape to the window of radius 0.44. The white disc of radius 0.48 remains around it
    // as a frame.
    auto inside = [o](Vector2 p, float d) { return S::Intersect(d, S::Circle(p, o, 0.44f)); };
    c.Fill([o](Vector2 p) { return S::Circle(p, o, 0.48f); }, Color::white());
    c.Fill([o](Vector2 p) { return S::Circle(p, o, 0.44f); }, sky);
    const Color horizon = set.Skybox ? set.Skybox->GetColor("_HorizonColor") : Color::white();
    // Covers the window below y 0.55; the alpha of 0.6 lets the sky show through.
    c.Fill([&](Vector2 p) { return inside(p, p.y - 0.55f); }, Color(horizon.r, horizon.g, horizon.b, 0.6f), 0.2f);
    const std::string& decor = set.Name;
    // The scenery goes by Name; a name not handled here gets the hills and tree of the last
    // branch.
    if (decor == "Canyon") {
        c.Fill([&](Vector2 p) {
            return inside(p, S::Union(S::Box(p, {0.30f, 0.40f}, {0.14f, 0.22f}, 0.01f),
                                      S::Box(p, {0.70f, 0.45f}, {0.12f, 0.26f}, 0.01f)));
        }, bg);
        // Sits on the right-hand rock, whose top is at 0.45 + 0.26 = 0.71.
        c.Fill([&](Vector2 p) { return inside(p, S::Box(p, {0.70f, 0.71f}, {0.13f, 0.025f}, 0.01f)); },
               Darker(top, 1.1f));
    } else if (decor == "Glacier") {
        // The base lies at 0.30, where the ground painted later begins, so no gap opens between
        // them.
        const std::vector<Vector2> peaks = {{0.02f, 0.30f}, {0.30f, 0.78f}, {0.46f, 0.50f},
                                            {0.66f, 0.84f}, {0.98f, 0.30f}};
        c.Fill([&](Vector2 p) { return inside(p, S::Polygon(p, peaks)); }, bg);
        const std::vector<Vector2> snow = {{0.22f, 0.64f}, {0.30f, 0.78f}, {0.38f, 0.64f}};
        const std::vector<Vector2> snow2 = {{0.57f, 0.68f}, {0.66f, 0.84f}, {0.75f, 0.68f}};
        // Needs no clipping: the farthest corner, (0.66, 0.84), is about 0.38 from the centre,
        // within 0.44.
        c.Fill([&](Vector2 p) { return S::Union(S::Polygon(p, snow), S::Polygon(p, snow2)); }, Color::white());
    } else if (decor == "Ember") {
        const std::vector<Vector2> volcano = {{0.10f, 0.30f}, {0.40f, 0.70f}, {0.60f, 0.70f}, {0.90f, 0.30f}};
        c.Fill([&](Vector2 p) { return inside(p, S::Polygon(p, volcano)); }, bg);
        // Drawn after the cone, so the glow rises over its flat top at 0.70; the strip below then
        // covers the crater's edge.
        c.Fill([](Vector2 p) { return S::Circle(p, {0.5f, 0.74f}, 0.08f); }, Palette::Accent, 0.05f);
        c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.68f}, {0.10f, 0.03f}, 0.02f); }, Palette::Danger);
    } else {
        c.Fill([&](Vector2 p) {
            return inside(p, S::Union(S::Circle(p, {0.28f, 0.22f}, 0.30f), S::Circle(p, {0.72f, 0.20f}, 0.34f)));
        }, bg);
        // The trunk ends at 0.54 and the crown reaches down to 0.50, so they overlap.
        c.Fill([](Vector2 p) { return S::Box(p, {0.66f, 0.46f}, {0.025f, 0.08f}); }, side);
        c.Fill([](Vector2 p) { return S::Circle(p, {0.66f, 0.58f}, 0.08f); }, Darker(top, 0.85f));
    }
    c.Fill([&](Vector2 p) { return inside(p, p.y - 0.30f); }, side);
    // Intersecting two half-planes leaves the strip from 0.24 to 0.30. At y 0.27 both terms are
    // -0.03, inside; at 0.20 the second is 0.04, outside.
    c.Fill([&](Vector2 p) { return inside(p, S::Intersect(p.y - 0.30f, 0.24f - p.y)); }, top);
    // Last, so it covers the cut edges of the scenery.
    c.Fill([o](Vector2 p) { return S::Ring(p, o, 0.46f, 0.025f); }, Color(1, 1, 1, 1));
}

}  // namespace

std::shared_ptr<engine::Sprite> Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    S canvas(128, 128);
    // The face prefixes are nine characters long, so the number is read from offset 9:
    // "face_wow_2" gives kind 2. An unknown name returns the kit's circle and is not cached here.
    if (name == "bolt") Bolt(canvas);
    else if (name == "ice") Ice(canvas);
    else if (name.rfind("face_wow_", 0) == 0) Face(canvas, std::atoi(name.c_str() + 9), true);
    else if (name.rfind("face_meh_", 0) == 0) Face(canvas, std::atoi(name.c_str() + 9), false);
    else return engine::ui::ArtKit::Get("circle").sprite;
    return cache[name] = Make(canvas, name);
}

std::shared_ptr<engine::Sprite> WorldPicture(const Environment* set) {
    if (!set) return nullptr;
    // The cache key, such as "World_Canyon" when UISprite is empty. Worlds with the same key share
    // the picture drawn first, and later material changes don't show until Clear.
    const std::string name = set->UISprite.empty() ? "World_" + set->Name : set->UISprite;
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    S canvas(192, 192);
    World(canvas, *set);
    return cache[name] = Make(canvas, name);
}

std::vector<std::shared_ptr<engine::Sprite>> Faces(bool wow) {
    std::vector<std::shared_ptr<engine::Sprite>> faces;
    // Matches the kinds Face tells apart: 0 to 2 for wow, 0 and 1 otherwise.
    const int count = wow ? 3 : 2;
    for (int i = 0; i < count; ++i) faces.push_back(Get(std::string(wow ? "face_wow_" : "face_meh_") + std::to_string(i)));
    return faces;
}

// Sprites still held by callers live on through their shared pointers; the next request draws a
// new one.
void Clear() { Cache().clear(); }

}  // namespace Nivra::ScreenArt
