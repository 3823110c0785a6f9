/*
 * Carries clip and alpha down an interface walk and turns local shapes into screen painter calls.
 * A push saves the current value on a stack before combining the new one with it, and a pop puts
 * the saved value back, so the two must pair in nested order. The draw methods share one path:
 * drop what can't show, count the call, stop if there is no painter, then place the points through
 * the Transform.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>

#include "engine/render/ScreenPainter.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

// Takes the larger minimum and the smaller maximum on each axis: spans 0 to 10 and 5 to 20 give 5
// to 10, width 5. Rectangles that only touch along an edge come out empty too.
Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

UIPainter::~UIPainter() {
    // A walk that stopped half-way must not leave its clip on the painter.
    if (painter_ && clip_) painter_->ClearClip();
}

void UIPainter::PushClip(const Rect& screenRect) {
    // The optional is saved as it is, so "no clip" is remembered too and the outermost pop returns
    // to unclipped drawing.
    clips_.push_back(clip_);
    clip_ = clip_ ? IntersectRects(*clip_, screenRect) : screenRect;
    ApplyClip();
}

void UIPainter::PopClip() {
    if (clips_.empty()) return;
    clip_ = clips_.back();
    clips_.pop_back();
    ApplyClip();
}

void UIPainter::ApplyClip() {
    if (!painter_) return;
    // An empty clip is not handed over. The painter keeps its previous one meanwhile, which
    // doesn't show because the draw methods stop at visible().
    if (clip_ && visible()) painter_->SetClip(*clip_);
    else if (!clip_) painter_->ClearClip();
}

void UIPainter::PushAlpha(float a) {
    alphas_.push_back(alpha_);
    // 0.5 inside 0.5 gives 0.25. The old value is kept rather than divided back out, which could
    // not undo an alpha of 0.
    alpha_ *= std::clamp(a, 0.0f, 1.0f);
}

void UIPainter::PopAlpha() {
    if (alphas_.empty()) return;
    alpha_ = alphas_.back();
    alphas_.pop_back();
}

namespace {
void Corners(const Transform& t, const Rect& r, Vector2 out[4]) {
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
                              {r.xMax(), r.yMin(), 0}};
    const Matrix4x4& m = t.localToWorldMatrix();
    for (int i = 0; i < 4; ++i) {
        Vector3 w = m.MultiplyPoint3x4(local[i]);
        out[i] = {w.x, w.y};
    }
}
}  // namespace

void UIPainter::FillRect(const Transform& t, const Rect& local, Color color) {
    Color c = Faded(color);
    if (!visible() || c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    ++drawCalls_;
    if (!painter_) return;
    Vector2 p[4];
    Corners(t, local, p);
    const Color cs[4] = {c, c, c, c};
    painter_->FillQuad(p, cs);
}

void UIPainter::FillGradient(const Transform& t, const Rect& local, const Color colors[4]) {
    // The four colours may differ in alpha, so none is tested: a fully transparent gradient still
    // counts as a draw.
    if (!visible() || local.width <= 0 || local.height <= 0) return;
    ++drawCalls_;
    if (!painter_) return;
    Vector2 p[4];
    Corners(t, local, p);
    const Color cs[4] = {Faded(colors[0]), Faded(colors[1]), Faded(colors[2]), Faded(colors[3])};
    painter_->FillQuad(p, cs);
}

void UIPainter::DrawTexture(const Transform& t, const Rect& local, const Texture* texture, Rect uv, Color tint) {
    if (!texture) {
        // The tint goes on unfaded because FillRect applies the alpha itself; fading it here would
        // apply it twice.
        FillRect(t, local, tint);
        return;
    }
    Color c = Faded(tint);
    if (!visible() || c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    ++drawCalls_;
    if (!painter_) return;
    Vector2 p[4];
    Corners(t, local, p);
    painter_->DrawTextureQuad(p, texture, c, uv);
}

void UIPainter::DrawTextureCorners(const Transform& t, const Vector2 corners[4], const Texture* texture, Rect uv,
                                   Color tint) {
    Color c = Faded(tint);
    if (!visible() || c.a <= 0) return;
    ++drawCalls_;
    if (!painter_) return;
    const Matrix4x4& m = t.localToWorldMatrix();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 w = m.MultiplyPoint3x4({corners[i].x, corners[i].y, 0});
        p[i] = {w.x, w.y};
    }
    if (texture) {
        painter_->DrawTextureQuad(p, texture, c, uv);
    } else {
        const Color cs[4] = {c, c, c, c};
        painter_->FillQuad(p, cs);
    }
}

void UIPainter::FillTriangle(const Transform& t, Vector2 a, Vector2 b, Vector2 c, Color color) {
    Color f = Faded(color);
    if (!visible() || f.a <= 0) return;
    ++drawCalls_;
    if (!painter_) return;
    const Matrix4x4& m = t.localToWorldMatrix();
    Vector3 wa = m.MultiplyPoint3x4({a.x, a.y, 0}), wb = m.MultiplyPoint3x4({b.x, b.y, 0}),
            wc = m.MultiplyPoint3x4({c.x, c.y, 0});
    painter_->FillTriangle({wa.x, wa.y}, {wb.x, wb.y}, {wc.x, wc.y}, f);
}

}  // namespace engine::ui
