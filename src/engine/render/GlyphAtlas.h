#pragma once
// Glyphs rasterised once with SDL2_ttf into shared atlas pages, so that text
// that changes every frame (a counter, the console) costs quads, not a new
// texture and its upload. Lines are laid out from the glyphs' advances, as the
// rasteriser lays out its own (so both measure the same); '\n' breaks lines,
// aligned as the rasteriser aligns them.
// Word wrapping stays with TextRasterizer (whole-string textures).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Texture2D;

class GlyphAtlas {
public:
    static GlyphAtlas& Main();

    static constexpr int kPageSize = 1024;
    // Pages kept; beyond them the atlas starts again at the next EndFrame.
    static constexpr size_t kMaxPages = 4;

    struct Quad {
        Rect pixels;  // from the text box's top-left, y down
        Rect uv;      // in the page, v down from the top row
        const Texture2D* page = nullptr;
    };
    // The quads of `text` and the box they fill (as TextRasterizer::Measure);
    // false without a font.
    bool Layout(const std::string& text, const TextFormat& format, std::vector<Quad>& out, Vector2& size);

    void EndFrame();
    void Clear();
    size_t GlyphCount() const { return glyphs_.size(); }
    size_t PageCount() const { return pages_.size(); }

private:
    struct Glyph {
        int page = -1;  // -1: nothing to draw (a space)
        int x = 0, y = 0, w = 0, h = 0;
        int advance = 0;
    };
    const Glyph* Find(void* font, int size, int style, uint32_t codepoint);
    bool Place(int w, int h, int& page, int& x, int& y);

    std::map<std::tuple<int, int, uint32_t>, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool restart_ = false;
};

}  // namespace engine
