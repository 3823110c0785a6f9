#pragma once
// Drawing on top of the world in screen pixels (origin bottom-left, y up, as
// Input and Screen use), in the order of the calls: the screen canvas, HUD text,
// the debug console. Wraps the overlay part of a DrawList.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class DrawList;
class Texture;

class ScreenPainter {
public:
    // `targetHeight`: pixels of the surface, for the y flip.
    ScreenPainter(DrawList& list, float targetHeight) : list_(list), height_(targetHeight) {}

    void FillRect(const Rect& rect, Color color);
    // Colours at the bottom and the top edge, blended between.
    void FillVerticalGradient(const Rect& rect, Color bottom, Color top);
    // `uv` in texture coordinates (origin bottom-left).
    void DrawTexture(const Rect& rect, const Texture* texture, Color tint = Color::white(),
                     Rect uv = Rect(0, 0, 1, 1));
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    // Corners in order around the quad, one colour each.
    void FillQuad(const Vector2 corners[4], const Color colors[4]);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    // A textured quad of any shape (rotated, scaled images and text): corners in
    // order bottom-left, top-left, top-right, bottom-right of the picture.
    void DrawTextureQuad(const Vector2 corners[4], const Texture* texture, Color tint = Color::white(),
                         Rect uv = Rect(0, 0, 1, 1));
    // What follows is clipped to `rect` (screen pixels, y up), as a scroll view
    // clips its content; ClearClip ends it. Clips do not nest: the last one holds.
    void SetClip(const Rect& rect);
    void ClearClip();
    // Returns the size of the drawn text (zero without a font). `size` in pixels.
    Vector2 DrawText(const std::string& text, Vector2 position, int size, Color color,
                     TextAnchor anchor = TextAnchor::UpperLeft, FontStyle style = FontStyle::Normal);

    // Same, with wrapping and line alignment; the anchor places the whole block.
    Vector2 DrawText(const std::string& text, Vector2 position, const TextFormat& format, Color color,
                     TextAnchor anchor = TextAnchor::UpperLeft);

    float targetHeight() const { return height_; }

private:
    Vector2 Flip(Vector2 p) const { return {p.x, height_ - p.y}; }
    DrawList& list_;
    float height_;
};

}  // namespace engine
