/*
 * Lays text out in screen pixels and draws it in canvas units, with PixelsPerUnit as the factor
 * between the two. Layout keeps its last result in a mutable cache, so const callers such as
 * DrawSelf and ResolvedFontSize can refresh it. DrawSelf then places each line's pieces from the
 * top of the block downwards.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

// The cache is left out, so a copy lays itself out on first use.
Text::Text(const Text& o)
    : Graphic(o),
      fontSize(o.fontSize),
      fontStyle(o.fontStyle),
      alignment(o.alignment),
      wrap(o.wrap),
      richText(o.richText),
      bestFit(o.bestFit),
      minSize(o.minSize),
      maxSize(o.maxSize),
      lineSpacing(o.lineSpacing),
      text_(o.text_) {}

// Callers divide by this, so an object scaled to zero yields 0.001 instead of 0. The absolute
// value keeps a mirrored text's sizes positive.
float Text::PixelsPerUnit() const {
    const Transform* t = transform();
    if (!t) return 1;
    float s = std::fabs(t->lossyScale().y);
    return s > 0.001f ? s : 0.001f;
}

TextLayoutSettings Text::Settings(float size, float wrapWidth) const {
    TextLayoutSettings s;
    s.fontSize = size;
    s.style = fontStyle;
    s.richText = richText;
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing;
    s.pixelsPerUnit = PixelsPerUnit();
    return s;
}

// Reuses the block while all its inputs match; box height and the size limits count only with best
// fit. A new setting that affects layout must join both the comparison and the stored copy, or
// changes to it will show stale text. The returned reference is overwritten by the next fresh
// layout.
const TextBlock& Text::Layout() const {
    RectTransform* rt = rectTransform();
    Vector2 box = rt ? rt->size() : Vector2();
    const float ppu = PixelsPerUnit();
    const float wrapWidth = wrap ? box.x : 0;
    Cache& c = cache_;
    if (c.text == text_ && c.size == fontSize && c.wrapWidth == wrapWidth && c.ppu == ppu && c.style == fontStyle &&
        c.rich == richText && c.bestFit == bestFit && c.lineSpacing == lineSpacing &&
        (!bestFit || (c.height == box.y && c.minSize == minSize && c.maxSize == maxSize)))
        return c.block;
    c.text = text_;
    c.size = fontSize;
    c.wrapWidth = wrapWidth;
    c.ppu = ppu;
    c.style = fontStyle;
    c.rich = richText;
    c.bestFit = bestFit;
    c.lineSpacing = lineSpacing;
    c.height = box.y;
    c.minSize = minSize;
    c.maxSize = maxSize;
    if (!bestFit) {
        c.resolvedSize = fontSize;
        c.block = LayoutText(text_, Settings(fontSize, wrapWidth));
        return c.block;
    }
    // Largest whole size that fits, by halving the range.
    auto fits = [&](const TextBlock& b) { return b.size.x <= box.x * ppu + 0.5f && b.size.y <= box.y * ppu + 0.5f; };
    int lo = static_cast<int>(std::floor(std::min(minSize, maxSize)));
    int hi = static_cast<int>(std::floor(std::max(minSize, maxSize)));
    if (lo < 1) lo = 1;
    if (hi < lo) hi = lo;
    // Starts at the smallest size, which is used even when nothing fits. The search relies on
    // smaller sizes fitting whenever a larger one does. With limits 10 and 40 and 30 the largest
    // fit, it tries 25, 33, 29, 31 and 30.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(LayoutText(text_, Settings(static_cast<float>(mid), wrapWidth)))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    c.resolvedSize = static_cast<float>(best);
    c.block = LayoutText(text_, Settings(c.resolvedSize, wrapWidth));
    return c.block;
}

float Text::ResolvedFontSize() const {
    Layout();
    return cache_.resolvedSize;
}

// Lays out afresh without touching the cache. With best fit on, it measures at maxSize, not at the
// size that Layout settles on.
Vector2 Text::PreferredSize(float wrapWidth) const {
    TextBlock b = LayoutText(text_, Settings(bestFit ? maxSize : fontSize, wrapWidth));
    const float ppu = PixelsPerUnit();
    return {b.size.x / ppu, b.size.y / ppu};
}

void Text::DrawSelf(UIPainter& p, Vector2 offset, const Color* effect) const {
    if (text_.empty() || !p.visible()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const TextBlock& block = Layout();
    const float ppu = PixelsPerUnit();
    const Rect box = rt->rect();
    // The enum's value is read as a 3 by 3 grid, row by row, so its order matters: 5 gives column
    // 2, row 1, the right side of the middle row.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float blockH = block.size.y / ppu;
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + blockH * 0.5f : box.yMin() + blockH;
    top += offset.y;
    const Color base = FinalColor(effect);
    auto& raster = TextRasterizer::Main();
    for (const TextLine& line : block.lines) {
        const float lineW = line.width / ppu, lineH = line.height / ppu;
        float left = column == 0 ? box.xMin() : column == 1 ? box.center().x - lineW * 0.5f : box.xMax() - lineW;
        left += offset.x;
        for (const TextPiece& piece : line.pieces) {
            auto tex = raster.Get(piece.text, piece.pixelSize, piece.style);
            if (!tex) continue;
            Color c = base;
            // A colour tag replaces the text's own colour but keeps the tint and the overall
            // alpha. When an effect colour is passed, tags are ignored and the whole text is drawn
            // in one colour.
            if (piece.color && !effect) c = Color(piece.color->r * tint.r, piece.color->g * tint.g,
                                                   piece.color->b * tint.b, piece.color->a * base.a);
            const float w = tex->width() / ppu, h = tex->height() / ppu;
            // Pieces of one line share the bottom (baseline-ish) of the line box.
            Rect r(left + piece.x / ppu, h >= lineH ? top - h : top - lineH, w, h);
            p.DrawTexture(*transform(), r, tex.get(), Rect(0, 0, 1, 1), c);
        }
        top -= lineH;
    }
}

}  // namespace engine::ui
