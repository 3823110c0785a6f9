#pragma once
// Text in the world: a flat label in the object's xy plane (facing -z), like a
// sprite made of text. `characterSize` is the world height of one line; the
// text is rasterised at `fontSize` pixels and scaled to it. Unlit, tinted by
// `color` and the material's "_Color"; depth-sorted with everything else.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    TextRenderer() = default;
    TextRenderer(const TextRenderer&) = default;

    std::string text;
    int fontSize = 64;            // raster pixels per line; more is sharper
    float characterSize = 1.0f;   // world units per line
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle style = FontStyle::Normal;

    // Size in world units of the current text (zero without a font).
    Vector2 WorldSize() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    void Corners(Vector2 size, Vector3 out[4]) const;
};

}  // namespace engine
