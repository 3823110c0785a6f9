#pragma once
// Turns a polyline with a width and colour per point into a ribbon of triangles
// facing the camera (or a fixed axis), for line and trail renderers. Joints use
// the average direction of their two segments so ribbons do not crack at bends.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SurfaceParams.h"

namespace engine {

struct RenderContext;

struct StripPoint {
    Vector3 position;  // world
    float width = 1.0f;
    Color color = Color::white();
    float u = 0.0f;    // texture coordinate along the strip
};

class StripBuilder {
public:
    // `facing`: zero to face the camera; otherwise the ribbon's plane keeps this
    // world normal. `surface.color` tints every point. Nothing is drawn for fewer
    // than two points.
    static void Draw(RenderContext& ctx, const std::vector<StripPoint>& points, bool loop, Vector3 facing,
                     const SurfaceParams& surface);
};

}  // namespace engine
