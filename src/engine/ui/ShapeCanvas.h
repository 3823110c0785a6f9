#pragma once
// A tiny vector painter for the art kit: shapes given as signed distance
// functions (negative inside) in unit coordinates (0..1, y up) are filled
// with anti-aliased edges and blended one over another, then turned into a
// texture. Enough for icons, rounded panels, rings and soft shadows.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {

using Sdf = std::function<float(Vector2)>;

class ShapeCanvas {
public:
    ShapeCanvas(int width, int height);
    // Fills where the distance is negative, with `softness` (unit lengths)
    // of fade at the edge; 0 is a crisp one-pixel edge.
    void Fill(const Sdf& shape, Color color, float softness = 0);
    std::shared_ptr<Texture2D> ToTexture() const;
    // Into an existing texture of the same size (resized when not).
    void WriteTo(Texture2D& texture) const;
    int width() const { return w_; }
    int height() const { return h_; }

    // --- shapes ---
    static float Circle(Vector2 p, Vector2 centre, float radius);
    static float Box(Vector2 p, Vector2 centre, Vector2 half, float radius = 0);
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
    // A closed polygon (any winding, may be concave).
    static float Polygon(Vector2 p, const std::vector<Vector2>& points);
    static float Ring(Vector2 p, Vector2 centre, float radius, float halfWidth);
    static float Union(float a, float b) { return a < b ? a : b; }
    static float Subtract(float a, float b) { return a > -b ? a : -b; }
    static float Intersect(float a, float b) { return a > b ? a : b; }
    // `p` turned by -degrees about `centre` (draws a shape turned by +degrees).
    static Vector2 Rotate(Vector2 p, Vector2 centre, float degrees);

private:
    int w_, h_;
    std::vector<Color> pixels_;  // premultiplied, row 0 at the bottom
};

}  // namespace engine::ui
