#pragma once
// Lays a text out into lines of pieces, each piece one run of a single size,
// colour and style, ready to rasterise. Understands the rich-text tags the
// interface uses: <size=N>...</size>, <color=#RRGGBB[AA]>...</color> (or a
// colour name such as "red"), <b>...</b>; an unknown or unclosed tag stays as
// written. Sizes are in canvas units; `pixelsPerUnit` is the scale at which
// the text is drawn, so the layout measures exactly what will be rasterised.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRasterizer.h"

namespace engine::ui {

struct TextStyleRun {
    std::string text;
    float size = 0;  // canvas units
    std::optional<Color> color;
    FontStyle style = FontStyle::Normal;
};

// Splits markup into runs; `richText` false gives one run of the whole text.
std::vector<TextStyleRun> ParseRichText(const std::string& text, float baseSize, FontStyle baseStyle,
                                        bool richText);

struct TextPiece {
    std::string text;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;
    float x = 0;      // from the line's left edge, pixels
    float width = 0;  // pixels
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;   // pixels
    float height = 0;  // pixels
};

struct TextBlock {
    std::vector<TextLine> lines;
    Vector2 size;  // pixels
};

struct TextLayoutSettings {
    float fontSize = 40;  // canvas units
    FontStyle style = FontStyle::Normal;
    bool richText = true;
    // Wrap at this many canvas units (0: no wrapping; lines break at '\n' only).
    float wrapWidth = 0;
    float lineSpacing = 1;
    float pixelsPerUnit = 1;
};

TextBlock LayoutText(const std::string& text, const TextLayoutSettings& settings);

}  // namespace engine::ui
