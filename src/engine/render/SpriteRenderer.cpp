/*
 * Places a sprite's four corners around its pivot and takes them to world space, both for the
 * bounds and for drawing. Drawing starts from the material's surface, overrides what the sprite
 * decides itself, and emits two triangles. Corners reads the sprite unchecked, so both callers
 * test for null first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Corners(Vector3 out[4]) const {
    Vector2 size = sprite->size();
    // Puts the pivot at the object's origin: size 2 by 1 with pivot (0.5, 0) spans x -1 to 1 and y
    // 0 to 1.
    float x0 = -sprite->pivot().x * size.x, y0 = -sprite->pivot().y * size.y;
    out[0] = Vector3(x0, y0, 0);
    out[1] = Vector3(x0, y0 + size.y, 0);
    out[2] = Vector3(x0 + size.x, y0 + size.y, 0);
    out[3] = Vector3(x0 + size.x, y0, 0);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Vector3 c[4];
    Corners(c);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds b(m.MultiplyPoint3x4(c[0]), Vector3());
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint3x4(c[i]));
    return b;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite) return;
    Vector3 c[4];
    Corners(c);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
    SurfaceParams s = Surface(0);
    s.lit = false;
    s.cull = CullMode::Off;  // sprites show from both sides
    s.texture = sprite->texture().get();
    Rect uv = sprite->uvRect();
    // Flipping swaps texture coordinates and leaves the corners alone, so pivot and bounds stay
    // put.
    float u0 = flipX ? uv.xMax() : uv.xMin(), u1 = flipX ? uv.xMin() : uv.xMax();
    float v0 = flipY ? uv.yMax() : uv.yMin(), v1 = flipY ? uv.yMin() : uv.yMax();
    Color col = color * s.color;
    Vector3 t0[3] = {c[0], c[1], c[2]}, t1[3] = {c[0], c[2], c[3]};
    Color cs[3] = {col, col, col};
    Vector2 uv0[3] = {{u0, v0}, {u0, v1}, {u1, v1}}, uv1[3] = {{u0, v0}, {u1, v1}, {u1, v0}};
    MarkVisible(true);
    ctx.DrawWorldTriangle(t0, cs, uv0, s);
    ctx.DrawWorldTriangle(t1, cs, uv1, s);
}

}  // namespace engine
