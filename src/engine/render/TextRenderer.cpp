#include "engine/render/TextRenderer.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector2 TextRenderer::WorldSize() const {
    if (text.empty()) return {};
    auto& raster = TextRasterizer::Main();
    Vector2 px = raster.Measure(text, fontSize, style);
    int line = raster.LineHeight(fontSize, style);
    if (line <= 0) return {};
    float scale = characterSize / line;
    return px * scale;
}

void TextRenderer::Corners(Vector2 size, Vector3 out[4]) const {
    int a = static_cast<int>(anchor);
    float x0 = -size.x * 0.5f * (a % 3);         // left, centre, right
    float top = size.y * 0.5f * (a / 3);          // upper, middle, lower
    float y0 = top - size.y;
    out[0] = Vector3(x0, y0, 0);
    out[1] = Vector3(x0, top, 0);
    out[2] = Vector3(x0 + size.x, top, 0);
    out[3] = Vector3(x0 + size.x, y0, 0);
}

Bounds TextRenderer::bounds() const {
    Vector2 size = WorldSize();
    if (size.x <= 0) return Renderer::bounds();
    Vector3 c[4];
    Corners(size, c);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds b(m.MultiplyPoint3x4(c[0]), Vector3());
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint3x4(c[i]));
    return b;
}

void TextRenderer::Draw(RenderContext& ctx) {
    if (text.empty()) return;
    auto tex = TextRasterizer::Main().Get(text, fontSize, style);
    int line = TextRasterizer::Main().LineHeight(fontSize, style);
    if (!tex || line <= 0) return;
    // The texture's own size, so the quad matches the pixels exactly.
    float scale = characterSize / line;
    Vector2 size(tex->width() * scale, tex->height() * scale);
    Vector3 c[4];
    Corners(size, c);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
    SurfaceParams s = Surface(0);
    s.lit = false;
    s.cull = CullMode::Off;
    s.texture = tex.get();  // kept alive by the rasteriser's cache until the frame ends
    Color col = color * s.color;
    Vector3 t0[3] = {c[0], c[1], c[2]}, t1[3] = {c[0], c[2], c[3]};
    Color cs[3] = {col, col, col};
    Vector2 uv0[3] = {{0, 0}, {0, 1}, {1, 1}}, uv1[3] = {{0, 0}, {1, 1}, {1, 0}};
    MarkVisible(true);
    ctx.DrawWorldTriangle(t0, cs, uv0, s);
    ctx.DrawWorldTriangle(t1, cs, uv1, s);
}

}  // namespace engine
