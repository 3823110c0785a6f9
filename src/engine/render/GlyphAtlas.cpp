/*
 * Turns text into textured quads, rasterising a glyph the first time it is needed. Layout walks
 * the string line by line and asks Find for each code point; Find answers from its cache, or
 * renders the glyph and has Place reserve room on a page. Quads hold raw page pointers, so running
 * over the page limit only sets a flag, and EndFrame does the clearing once the frame's quads are
 * done with. Quads from an earlier Layout must not be used after EndFrame or Clear.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Texture2D.h"

namespace engine {


GlyphAtlas& GlyphAtlas::Main() {
    static GlyphAtlas atlas;
    return atlas;
}

// Packs glyphs left to right on shelves, working on the newest page only. A glyph 30 wide at
// shelfX_ 1000 would pass 1024, so with shelfY_ 0 and shelfH_ 20 the next shelf begins at y 21.
// Returns false, changing nothing, when the glyph is larger than a whole page.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return false;
    if (pages_.empty() || shelfX_ + w > kPageSize) {
        if (!pages_.empty()) {  // next shelf
            shelfY_ += shelfH_ + 1;
            shelfX_ = 0;
            shelfH_ = 0;
        }
        if (pages_.empty() || shelfY_ + h > kPageSize) {
            auto p = std::make_shared<Texture2D>(kPageSize, kPageSize);
            p->name = "glyphs";
            p->Fill(Color(1, 1, 1, 0));
            pages_.push_back(std::move(p));
            shelfX_ = shelfY_ = shelfH_ = 0;
            // The extra page is still used for the rest of the frame; dropping pages here would
            // break quads already handed out.
            if (pages_.size() > kMaxPages) restart_ = true;
        }
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;  // a pixel apart, so filtering never reads a neighbour
    shelfH_ = std::max(shelfH_, h);
    return true;
}

// The key leaves out the font, so one size and style must always come with the same font. The
// returned pointer stays good while other glyphs are added, since map nodes do not move, but not
// past Clear.
const GlyphAtlas::Glyph* GlyphAtlas::Find(void* f, int size, int style, uint32_t cp) {
    auto key = std::make_tuple(size, style, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    auto* font = static_cast<TTF_Font*>(f);
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &g.advance) != 0) g.advance = 0;
    // Rendered as a one-glyph line: the picture sits where it sits in a line.
    SDL_Surface* s = nullptr;
    if (cp != ' ') s = TTF_RenderUTF8_Blended(font, [cp] { std::string one; utf8::Append(one, cp); return one; }().c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (rgba && Place(rgba->w, rgba->h, g.page, g.x, g.y)) {
        g.w = rgba->w;
        g.h = rgba->h;
        Texture2D& page = *pages_[static_cast<size_t>(g.page)];
        auto& px = page.MutablePixels();
        // Copied row by row because the surface's pitch may be wider than its pixels.
        for (int row = 0; row < g.h; ++row)
            std::memcpy(&px[static_cast<size_t>(g.y + row) * kPageSize + g.x],
                        static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(g.w) * 4);
        page.Apply();
    } else {
        // Cached like any other glyph, so a space or a failed render is not tried again but still
        // moves the pen.
        g.page = -1;
    }
    if (rgba) SDL_FreeSurface(rgba);
    return &glyphs_.emplace(key, g).first->second;
}

// Empty text also returns false, with no quads and a zero size.
bool GlyphAtlas::Layout(const std::string& text, const TextFormat& f, std::vector<Quad>& out, Vector2& size) {
    out.clear();
    size = {};
    TextRasterizer& tr = TextRasterizer::Main();
    const int px = std::clamp(f.pixelSize, TextRasterizer::kMinSize, TextRasterizer::kMaxSize);
    auto* font = static_cast<TTF_Font*>(tr.FontHandle(px, f.style));
    if (!font || text.empty()) return false;
    size = tr.Measure(text, px, f.style);
    const int skip = TTF_FontLineSkip(font);
    const int style = static_cast<int>(f.style);
    size_t start = 0;
    // Using <= gives a trailing '\n' its own empty line: "a\n" runs for start 0 and start 2, then
    // stops at 3.
    for (int line = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t first = out.size();
        int pen = 0;
        for (size_t i = start; i < end;) {
            // Malformed UTF-8 is drawn as U+FFFD. The loop has no step of its own and relies on
            // Next to move i.
            const uint32_t cp = utf8::Next(text, i).value_or(0xFFFD);
            const Glyph* g = Find(font, px, style, cp);
            if (g->page >= 0) {
                const Texture2D* page = pages_[static_cast<size_t>(g->page)].get();
                const float inv = 1.0f / kPageSize;
                out.push_back({Rect(static_cast<float>(pen), static_cast<float>(line * skip), static_cast<float>(g->w),
                                    static_cast<float>(g->h)),
                               Rect(g->x * inv, g->y * inv, g->w * inv, g->h * inv), page});
            }
            pen += g->advance;
        }
        int lineWidth = 0;
        if (end > start) TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &lineWidth, nullptr);
        const float shift = f.align == TextAlign::Center  ? (size.x - lineWidth) * 0.5f
                            : f.align == TextAlign::Right ? size.x - lineWidth
                                                          : 0.0f;
        if (shift != 0)
            for (size_t q = first; q < out.size(); ++q) out[q].pixels.x += std::floor(shift);
        start = end + 1;
    }
    return true;
}

void GlyphAtlas::EndFrame() {
    if (restart_) Clear();
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    pages_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    restart_ = false;
}

}  // namespace engine
