/*
 * Paints by testing each pixel's centre against a distance function: Fill turns the distance into
 * coverage and blends the colour over what is there, so later fills lie on top. The static shape
 * helpers return such distances and can be combined inside one function. Pixels stay premultiplied
 * until WriteTo divides the alpha out for the texture.
 */
#include "engine/ui/ShapeCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

ShapeCanvas::ShapeCanvas(int width, int height)
    : w_(std::max(1, width)), h_(std::max(1, height)), pixels_(static_cast<size_t>(w_) * h_, Color::clear()) {}

void ShapeCanvas::Fill(const Sdf& shape, Color color, float softness) {
    const float px = 1.0f / static_cast<float>(std::min(w_, h_));
    const float edge = std::max(px, softness);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Vector2 p((x + 0.5f) / w_, (y + 0.5f) / h_);
            float d = shape(p);
            // The fade is centred on the outline: full cover from half an edge inside, 0.5 on the
            // line, none from half an edge outside. A crisp fill on a 256-pixel square has an edge
            // of 1/256.
            float cover = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
            if (softness > 0) cover = cover * cover * (3 - 2 * cover);
            if (cover <= 0) continue;
            float a = color.a * cover;
            Color& dst = pixels_[static_cast<size_t>(y) * w_ + x];
            dst = Color(color.r * a + dst.r * (1 - a), color.g * a + dst.g * (1 - a), color.b * a + dst.b * (1 - a),
                        a + dst.a * (1 - a));
        }
}

std::shared_ptr<Texture2D> ShapeCanvas::ToTexture() const {
    auto tex = std::make_shared<Texture2D>(w_, h_);
    WriteTo(*tex);
    return tex;
}

void ShapeCanvas::WriteTo(Texture2D& tex) const {
    if (tex.width() != w_ || tex.height() != h_) tex.Resize(w_, h_);
    std::vector<Color> straight(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        // Empty pixels become transparent white, not black, so texture filtering does not darken
        // the shape's rim.
        straight[i] = c.a > 0 ? Color(c.r / c.a, c.g / c.a, c.b / c.a, c.a) : Color(1, 1, 1, 0);
    }
    tex.SetPixels(straight);
    tex.Apply();
}

float ShapeCanvas::Circle(Vector2 p, Vector2 c, float r) { return (p - c).Magnitude() - r; }

// `half` includes the rounding, so a larger radius cuts the corners without growing the box.
float ShapeCanvas::Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    Vector2 d(std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius);
    Vector2 outside(std::max(d.x, 0.0f), std::max(d.y, 0.0f));
    return outside.Magnitude() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float ShapeCanvas::Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = Vector2::Dot(ba, ba);
    float h = len2 > 0 ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Magnitude() - halfWidth;
}

// Keeps the least squared distance to an edge and flips `inside` at each edge crossed by a ray
// towards +x. The division by an edge's height runs only when its ends lie on different sides of
// p.y, so it is never by zero. Fewer than three points count as outside.
float ShapeCanvas::Polygon(Vector2 p, const std::vector<Vector2>& v) {
    if (v.size() < 3) return 1;
    float d = Vector2::Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        float len2 = Vector2::Dot(e, e);
        float h = len2 > 0 ? std::clamp(Vector2::Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        Vector2 b = w - e * h;
        d = std::min(d, Vector2::Dot(b, b));
        if (((v[i].y > p.y) != (v[j].y > p.y)) && (p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
            inside = !inside;
    }
    float dist = std::sqrt(d);
    return inside ? -dist : dist;
}

float ShapeCanvas::Ring(Vector2 p, Vector2 c, float r, float halfWidth) {
    return std::fabs((p - c).Magnitude() - r) - halfWidth;
}

// Turning the sample point backwards turns the drawn shape forwards: with 90 degrees about the
// origin, the point (0, 1) reads the shape at (1, 0).
Vector2 ShapeCanvas::Rotate(Vector2 p, Vector2 c, float degrees) {
    float r = -degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vector2 d = p - c;
    return {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
}

}  // namespace engine::ui
