/*
 * Turns a marked-up string into measured lines of text pieces. ParseRichText first cuts the string
 * into runs of one size, colour and style, keeping the open tags on a stack. LayoutText then
 * splits the runs into words, blanks and breaks, converts sizes to pixels and fills one line at a
 * time, measuring with the shared TextRasterizer. A line is closed by a '\n', by a word that does
 * not fit or by the end of the text, and closing it adds its size to the block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::ui {

namespace {

// Names match in lower case only. Anything that is neither a name nor starts with '#' is tried as
// hex digits, so "ff0000" goes to ParseHtml as "#ff0000". An empty result makes the parser leave
// the tag in the text.
std::optional<Color> NamedColor(const std::string& v) {
    if (!v.empty() && v[0] == '#') return Color::ParseHtml(v);
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},   {"green", Color::green()},
        {"blue", Color::blue()},   {"yellow", Color::yellow()}, {"grey", Color::gray()}, {"gray", Color::gray()},
    };
    for (const auto& [name, c] : names)
        if (v == name) return c;
    return Color::ParseHtml("#" + v);
}

// The look in force inside one open tag. A nested tag starts from a copy of the frame around it,
// so a b tag inside size=30 keeps the size 30.
struct Frame {
    float size;
    std::optional<Color> color;
    FontStyle style;
    std::string tag;  // "size", "color", "b"
};

}  // namespace

std::vector<TextStyleRun> ParseRichText(const std::string& text, float baseSize, FontStyle baseStyle, bool richText) {
    std::vector<TextStyleRun> runs;
    if (!richText) {
        runs.push_back({text, baseSize, std::nullopt, baseStyle});
        return runs;
    }
    // The bottom frame holds the base look and is never popped, so stack.back() always exists.
    std::vector<Frame> stack = {{baseSize, std::nullopt, baseStyle, ""}};
    std::string current;
    // Emits the collected text in the look of the top frame, so it has to run before a frame is
    // pushed or popped.
    auto flush = [&] {
        if (current.empty()) return;
        const Frame& f = stack.back();
        runs.push_back({current, f.size, f.color, f.style});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = false;
                if (!tag.empty() && tag[0] == '/') {
                    std::string name = tag.substr(1);
                    // Only the innermost open tag can be closed; a closer for an outer one is kept
                    // as plain text. The size check protects the base frame, whose empty tag would
                    // match a closer without a name.
                    if (stack.size() > 1 && stack.back().tag == name) {
                        flush();
                        stack.pop_back();
                        handled = true;
                    }
                } else {
                    Frame f = stack.back();
                    size_t eq = tag.find('=');
                    std::string name = tag.substr(0, eq), value = eq == std::string::npos ? "" : tag.substr(eq + 1);
                    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value = value.substr(1);
                    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.pop_back();
                    if (name == "size" && !value.empty()) {
                        char* end = nullptr;
                        float v = std::strtof(value.c_str(), &end);
                        // The number must use up the whole value: 30 is taken, while 30px or 0
                        // leaves the tag as text.
                        if (end && *end == '\0' && v > 0) {
                            f.size = v;
                            handled = true;
                        }
                    } else if (name == "color" && !value.empty()) {
                        if (auto c = NamedColor(value)) {
                            f.color = c;
                            handled = true;
                        }
                    } else if (name == "b" && value.empty()) {
                        f.style = FontStyle::Bold;
                        handled = true;
                    }
                    // An accepted tag is swallowed here; without a closer its look holds to the
                    // end of the text.
                    if (handled) {
                        flush();
                        f.tag = name;
                        stack.push_back(f);
                    }
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' that opened nothing is copied like any other character, and the scan goes on right
        // behind it.
        current += text[i++];
    }
    flush();
    return runs;
}

namespace {

// The unit that wrapping moves as a whole. A tag inside a word ends the run and so makes two
// tokens, between which a line may wrap.
struct Token {
    std::string text;
    int px;
    FontStyle style;
    std::optional<Color> color;
    enum Kind { Word, Space, Break } kind;
};

// Compares pixel sizes, so two canvas sizes that round to the same pixels can share a piece.
bool SameLook(const TextPiece& p, const Token& t) {
    return p.pixelSize == t.px && p.style == t.style && p.color.has_value() == t.color.has_value() &&
           (!p.color || (p.color->r == t.color->r && p.color->g == t.color->g && p.color->b == t.color->b &&
                         p.color->a == t.color->a));
}

}  // namespace

TextBlock LayoutText(const std::string& text, const TextLayoutSettings& s) {
    auto& raster = TextRasterizer::Main();
    // The floor keeps the scale above zero. At a scale of 1.5, 40 units ask for 60 pixels, which
    // toPx then clamps to the rasterizer's range.
    const float ppu = std::max(0.001f, s.pixelsPerUnit);
    auto toPx = [&](float units) {
        return std::clamp(static_cast<int>(std::lround(units * ppu)), TextRasterizer::kMinSize, TextRasterizer::kMaxSize);
    };
    std::vector<Token> tokens;
    for (const TextStyleRun& run : ParseRichText(text, s.fontSize, s.style, s.richText)) {
        const int px = toPx(run.size);
        size_t i = 0;
        while (i < run.text.size()) {
            char ch = run.text[i];
            if (ch == '\n') {
                tokens.push_back({"", px, run.style, run.color, Token::Break});
                ++i;
                continue;
            }
            const bool space = ch == ' ' || ch == '\t';
            size_t j = i;
            while (j < run.text.size() && run.text[j] != '\n' && ((run.text[j] == ' ' || run.text[j] == '\t') == space))
                ++j;
            tokens.push_back({run.text.substr(i, j - i), px, run.style, run.color, space ? Token::Space : Token::Word});
            i = j;
        }
    }

    TextBlock block;
    const float wrapPx = s.wrapWidth > 0 ? s.wrapWidth * ppu : 0;
    const int basePx = toPx(s.fontSize);
    TextLine line;
    auto lineHeightOf = [&](int px, FontStyle st) {
        return static_cast<float>(raster.LineHeight(px, st)) * s.lineSpacing;
    };
    auto endLine = [&] {
        // Trailing spaces do not count towards the width used for alignment.
        while (!line.pieces.empty()) {
            TextPiece& last = line.pieces.back();
            size_t keep = last.text.find_last_not_of(" \t");
            // A piece of nothing but blanks goes entirely, the width falls back to where it began,
            // and the loop looks at the piece before it.
            if (keep == std::string::npos) {
                line.width = last.x;
                line.pieces.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                last.width = raster.Measure(last.text, last.pixelSize, last.style).x;
                line.width = last.x + last.width;
            }
            break;
        }
        // Still zero when no token set a height, as for an empty text or after a final '\n'.
        if (line.height <= 0) line.height = lineHeightOf(basePx, s.style);
        block.size.x = std::max(block.size.x, line.width);
        block.size.y += line.height;
        block.lines.push_back(std::move(line));
        line = TextLine();
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Break) {
            // The break carries the size of its run, so an empty line within large text is as tall
            // as that text.
            line.height = std::max(line.height, lineHeightOf(t.px, t.style));
            endLine();
            continue;
        }
        // With wrapping on, blanks at the start of a line are dropped, also after an explicit
        // '\n'; only the first line keeps its indent.
        if (t.kind == Token::Space && line.pieces.empty() && !block.lines.empty() && wrapPx > 0) continue;
        const float w = raster.Measure(t.text, t.px, t.style).x;
        // With wrapPx 100, a line of 80 and a word of 30, 110 exceeds the limit and the line ends.
        // A word wider than the limit is not split: it stays whole on a line it starts.
        if (wrapPx > 0 && t.kind == Token::Word && !line.pieces.empty() && line.width + w > wrapPx) {
            endLine();
        }
        if (t.kind == Token::Space && line.pieces.empty() && wrapPx > 0 && !block.lines.empty()) continue;
        line.height = std::max(line.height, lineHeightOf(t.px, t.style));
        if (!line.pieces.empty() && SameLook(line.pieces.back(), t)) {
            TextPiece& p = line.pieces.back();
            p.text += t.text;
            // Measured over the joined text instead of adding w, so the width is that of the piece
            // as one string.
            p.width = raster.Measure(p.text, p.pixelSize, p.style).x;
            line.width = p.x + p.width;
        } else {
            line.pieces.push_back({t.text, t.px, t.style, t.color, line.width, w});
            line.width += w;
        }
    }
    if (!line.pieces.empty() || block.lines.empty() || !tokens.empty()) endLine();
    return block;
}

}  // namespace engine::ui
