#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Re-enabled somewhere else: start afresh rather than streak across.
    points_.clear();
}

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return points_[static_cast<size_t>(i)].position;
}

void TrailRenderer::DropOld(float now) {
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    DropOld(now);
    if (!emitting) return;
    Vector3 p = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance) {
        points_.push_back({p, now});
        if (points_.size() > kMaxPoints) points_.pop_front();
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform()->position(), Vector3());
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (points_.empty() || time <= 0) return;
    const float now = Time::time();
    std::vector<StripPoint> pts;
    pts.reserve(points_.size() + 1);
    // Newest first: the start of the trail is at the object.
    Vector3 head = transform()->position();
    auto add = [&](Vector3 pos, float age) {
        float t = Mathf::Clamp01(age / time);
        StripPoint sp;
        sp.position = pos;
        sp.width = Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
        bool gradient = !colorGradient.colorKeys.empty() || !colorGradient.alphaKeys.empty();
        sp.color = gradient ? colorGradient.Evaluate(t) : Color::Lerp(startColor, endColor, t);
        sp.u = t;
        pts.push_back(sp);
    };
    if (emitting && Vector3::Distance(head, points_.back().position) > 1e-5f) add(head, 0);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, now - it->born);
    if (pts.size() < 2) return;
    SurfaceParams s = Surface(0);
    s.lit = false;
    MarkVisible(true);
    StripBuilder::Draw(ctx, pts, false, Vector3(), s);
}

}  // namespace engine
