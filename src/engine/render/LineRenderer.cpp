/*
 * Stores a polyline and turns it into strip points for StripBuilder. Draw moves the points to
 * world space, measures the length along them, and uses each point's fraction of it to look up
 * width and colour through WidthAt and ColorAt. bounds applies the same transform, so both agree
 * on where the line is.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// More points than this is a runaway loop in the caller, not a line.
constexpr int kMaxPositions = 1 << 20;
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::clamp(count, 0, kMaxPositions)));
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(i) + " out of range (" +
                   std::to_string(positionCount()) + " points) on '" + name() + "'");
        return;
    }
    positions_[i] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return positions_[i];
}

float LineRenderer::WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }

Color LineRenderer::ColorAt(float t) const {
    // A single colour or alpha key is enough for the gradient to replace both end colours.
    if (!colorGradient.colorKeys.empty() || !colorGradient.alphaKeys.empty()) return colorGradient.Evaluate(t);
    return Color::Lerp(startColor, endColor, t);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    const Matrix4x4* m = useWorldSpace ? nullptr : &transform()->localToWorldMatrix();
    auto world = [&](Vector3 p) { return m ? m->MultiplyPoint3x4(p) : p; };
    Bounds b(world(positions_[0]), Vector3());
    for (Vector3 p : positions_) b.Encapsulate(world(p));
    // WidthAt stays between the two end widths for t in [0, 1], so the larger one covers the whole
    // line.
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void LineRenderer::Draw(RenderContext& ctx) {
    const size_t n = positions_.size();
    // Also keeps the division by n - 1 below from dividing by zero.
    if (n < 2) return;
    const Matrix4x4* m = useWorldSpace ? nullptr : &transform()->localToWorldMatrix();
    std::vector<StripPoint> pts(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        pts[i].position = m ? m->MultiplyPoint3x4(positions_[i]) : positions_[i];
        if (i > 0) total += Vector3::Distance(pts[i].position, pts[i - 1].position);
        // u holds the running length for now; the second loop needs the total before it can turn
        // it into a fraction. Points at 0, 1 and 4 along a line end up with 0, 0.25 and 1. If all
        // points coincide, the index is used instead.
        pts[i].u = total;
    }
    for (size_t i = 0; i < n; ++i) {
        // Along the length, so uneven point spacing does not bend the gradient.
        float t = total > 0 ? pts[i].u / total : static_cast<float>(i) / (n - 1);
        pts[i].u = t;
        pts[i].width = WidthAt(t);
        pts[i].color = ColorAt(t);
    }
    SurfaceParams s = Surface(0);
    s.lit = false;
    Vector3 facing = alignment == LineAlignment::TransformZ ? transform()->forward() : Vector3();
    MarkVisible(true);
    StripBuilder::Draw(ctx, pts, loop, facing, s);
}

}  // namespace engine
