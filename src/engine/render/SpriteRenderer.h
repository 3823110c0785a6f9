#pragma once
// Draws a sprite as a flat quad in the object's xy plane (facing -z), sized by
// the sprite's pixels per unit, tinted by `color` and the material's "_Color".
// Unlit. With no sprite it draws nothing.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    // Corners in the object's space: bottom-left, top-left, top-right, bottom-right.
    void Corners(Vector3 out[4]) const;
};

}  // namespace engine
