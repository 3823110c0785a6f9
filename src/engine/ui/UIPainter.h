#pragma once
// What interface graphics draw through: the screen painter plus the state
// the canvas walk carries down the hierarchy. Clips nest (each one is the
// intersection of the new rectangle with the one around it, handed to the
// painter as its single clip), alphas of canvas groups multiply, and shapes
// are given in an element's local space and placed through its Transform, so
// scaled and rotated elements draw right.
//
// Without a screen painter (tests of the walk alone) every draw is counted
// and nothing is drawn.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class ScreenPainter;
class Texture;
class Transform;
}  // namespace engine

namespace engine::ui {

class UIPainter {
public:
    explicit UIPainter(ScreenPainter* painter) : painter_(painter) {}
    ~UIPainter();

    // --- state --------------------------------------------------------------
    // Screen rectangle (pixels, y up) intersected with the current clip.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // The current clip, none when nothing clips.
    const std::optional<Rect>& clip() const { return clip_; }
    // False inside an empty clip: nothing there can show.
    bool visible() const { return !clip_ || (clip_->width > 0 && clip_->height > 0); }
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return alpha_; }

    // --- drawing in an element's local space ------------------------------------
    void FillRect(const Transform& t, const Rect& local, Color color);
    void DrawTexture(const Transform& t, const Rect& local, const Texture* texture, Rect uv, Color tint);
    void FillTriangle(const Transform& t, Vector2 a, Vector2 b, Vector2 c, Color color);
    // Any four local corners (bottom-left, top-left, top-right, bottom-right of the picture).
    void DrawTextureCorners(const Transform& t, const Vector2 corners[4], const Texture* texture, Rect uv, Color tint);
    // Corners bottom-left, top-left, top-right, bottom-right, one colour each.
    void FillGradient(const Transform& t, const Rect& local, const Color colors[4]);

    size_t drawCalls() const { return drawCalls_; }
    ScreenPainter* screenPainter() const { return painter_; }

private:
    void ApplyClip();
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    ScreenPainter* painter_;
    std::vector<std::optional<Rect>> clips_;
    std::optional<Rect> clip_;
    std::vector<float> alphas_;
    float alpha_ = 1;
    size_t drawCalls_ = 0;
};

// Intersection of two rectangles; empty (zero size) when apart.
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine::ui
