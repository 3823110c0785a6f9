#pragma once
// A text on the canvas: font style and size (canvas units), colour, alignment
// of the block in the rectangle (and of the lines to each other), wrapping at
// the rectangle's width, best fit (the largest size between minSize and
// maxSize that fits the rectangle) and the rich-text tags of TextLayout.h.
// Rasterised at the size it shows on screen, so it stays sharp at any
// canvas scale; the layout is kept until something it depends on changes.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Wrap at the rectangle's width; off: lines break only at '\n' and may overflow.
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;

    // The size used after best fit (fontSize without it).
    float ResolvedFontSize() const;
    // Size the text needs, canvas units: unwrapped width, and the height when
    // wrapped at `wrapWidth` (0: unwrapped).
    Vector2 PreferredSize(float wrapWidth = 0) const;
    // The laid-out block as drawn now (pixels of the current scale).
    const TextBlock& Layout() const;

    Text() { raycastTarget = false; }
    Text(const Text& other);

protected:
    void DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const override;

private:
    float PixelsPerUnit() const;
    TextLayoutSettings Settings(float size, float wrapWidth) const;
    std::string text_;
    struct Cache {
        std::string text;
        float size = -1, wrapWidth = -1, height = -1, ppu = -1, lineSpacing = -1, resolvedSize = 0;
        FontStyle style = FontStyle::Normal;
        bool rich = false, bestFit = false;
        float minSize = 0, maxSize = 0;
        TextBlock block;
    };
    mutable Cache cache_;
};

}  // namespace engine::ui
