/*
 * Turns screen shapes, textures and text into overlay quads and triangles on a DrawList. Callers
 * give positions with y up while the list wants y down, so each method flips y against the target
 * height before adding anything. Lines and gradients go through FillQuad, and text becomes glyph
 * quads from the atlas or, when wrapped, one quad with a rasterised texture.
 */
#include "engine/render/ScreenPainter.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture2D.h"

namespace engine {

void ScreenPainter::FillRect(const Rect& r, Color c) {
    // A rectangle is placed by its top edge once y runs down: at height 600, y 10 and height 20
    // give yMax 30, so it starts at 570.
    list_.AddOverlayQuad(Rect(r.x, height_ - r.yMax(), r.width, r.height), c);
}

void ScreenPainter::FillVerticalGradient(const Rect& r, Color bottom, Color top) {
    Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Color colors[4] = {bottom, top, top, bottom};
    FillQuad(corners, colors);
}

void ScreenPainter::DrawTexture(const Rect& r, const Texture* t, Color tint, Rect uv) {
    // Texture v grows upwards, the backend's downwards.
    Rect flippedUv(uv.x, 1.0f - uv.yMax(), uv.width, uv.height);
    list_.AddOverlayQuad(Rect(r.x, height_ - r.yMax(), r.width, r.height), tint, t, flippedUv);
}

void ScreenPainter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    Vector2 fa = Flip(a), fb = Flip(b), fc = Flip(c);
    list_.AddOverlayTriangle(DrawVertex::Make(fa.x, fa.y, color), DrawVertex::Make(fb.x, fb.y, color),
                             DrawVertex::Make(fc.x, fc.y, color));
}

void ScreenPainter::FillQuad(const Vector2 p[4], const Color c[4]) {
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 f = Flip(p[i]);
        v[i] = DrawVertex::Make(f.x, f.y, c[i]);
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must go around
    // the quad in order or the halves would overlap.
    list_.AddOverlayTriangle(v[0], v[1], v[2]);
    list_.AddOverlayTriangle(v[0], v[2], v[3]);
}

void ScreenPainter::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 d = (b - a).Normalized();
    // Without a direction there is no perpendicular to widen the line along, so nothing is drawn.
    if (d.SqrMagnitude() == 0.0f) return;
    Vector2 n = Vector2::Perpendicular(d) * (width * 0.5f);
    // Half the width goes to each side: a line from (0,0) to (10,0) of width 4 covers y -2 to 2.
    // The ends are cut flush at both points.
    Vector2 corners[4] = {a - n, b - n, b + n, a + n};
    Color colors[4] = {color, color, color, color};
    FillQuad(corners, colors);
}

void ScreenPainter::DrawTextureQuad(const Vector2 p[4], const Texture* t, Color tint, Rect uv) {
    // Texture v grows upwards, the backend's downwards.
    const float u0 = uv.xMin(), u1 = uv.xMax(), v0 = 1.0f - uv.yMin(), v1 = 1.0f - uv.yMax();
    // Paired with the corner order: for the full picture bottom-left gets (0,1), top-left (0,0),
    // top-right (1,0) and bottom-right (1,1).
    const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v1, v0};
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 f = Flip(p[i]);
        v[i] = DrawVertex::Make(f.x, f.y, tint, us[i], vs[i]);
    }
    list_.AddOverlayTriangle(v[0], v[1], v[2], t);
    list_.AddOverlayTriangle(v[0], v[2], v[3], t);
}

void ScreenPainter::SetClip(const Rect& r) {
    Rect px(r.x, height_ - r.yMax(), r.width, r.height);
    list_.SetOverlayClip(&px);
}

void ScreenPainter::ClearClip() { list_.SetOverlayClip(nullptr); }

Vector2 ScreenPainter::DrawText(const std::string& text, Vector2 pos, int size, Color color, TextAnchor anchor,
                                FontStyle style) {
    TextFormat f;
    f.pixelSize = size;
    f.style = style;
    return DrawText(text, pos, f, color, anchor);
}

Vector2 ScreenPainter::DrawText(const std::string& text, Vector2 pos, const TextFormat& format, Color color,
                                TextAnchor anchor) {
    const int a = static_cast<int>(anchor);
    // Anchor value 5 gives column 2 and row 1: the position is then the middle of the block's
    // right edge.
    const int col = a % 3, row = a / 3;  // row 0 upper, 1 middle, 2 lower
    if (format.wrapWidth <= 0) {
        // Glyphs from the atlas: changing text costs no texture of its own.
        static thread_local std::vector<GlyphAtlas::Quad> quads;
        Vector2 size;
        if (!GlyphAtlas::Main().Layout(text, format, quads, size)) return {};
        // Rounding to whole pixels keeps the glyphs from being smeared over neighbouring pixels. A
        // block 100 wide in column 1 at x 400 starts at 350.
        const float left = std::round(pos.x - size.x * 0.5f * col);
        const float top = std::round(height_ - (pos.y + size.y * 0.5f * row));  // target pixels, y down
        for (const GlyphAtlas::Quad& q : quads)
            list_.AddOverlayQuad(Rect(left + q.pixels.x, top + q.pixels.y, q.pixels.width, q.pixels.height), color,
                                 q.page, q.uv);
        return size;
    }
    auto tex = TextRasterizer::Main().Get(text, format);
    if (!tex) return {};
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    float x = pos.x - w * 0.5f * col;
    float top = pos.y + h * 0.5f * row;  // y up: the box's top edge
    // The texture lives in the rasteriser's cache until its EndFrame, after drawing.
    list_.AddOverlayQuad(Rect(x, height_ - top, w, h), color, tex.get());
    return {w, h};
}

}  // namespace engine
