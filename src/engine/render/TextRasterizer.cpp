/*
 * Turns strings into white textures and keeps them in a cache keyed by format and text. A request
 * looks in the cache first; on a miss it gets the font, which starts SDL_ttf and opens files on
 * demand, then renders, converts to RGBA and copies into a new texture. Fonts have their own cache
 * by size and style and stay open until Clear. A frame counter dates each use, so EndFrame has to
 * run once per frame for old entries to go.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Each list ends in nullptr, which stops the search in Font.
const char* const TextRasterizer::kRegularFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr};
const char* const TextRasterizer::kBoldFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    nullptr};
const char* const TextRasterizer::kMonoFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    nullptr};

TextRasterizer& TextRasterizer::Main() {
    static TextRasterizer r;
    return r;
}

TextRasterizer::~TextRasterizer() { Clear(); }

bool TextRasterizer::EnsureInit() {
    // Success is tested first, so a font that did not open, which also sets failed_, does not
    // block later calls. A failed TTF_Init does, until Clear.
    if (inited_) return true;
    if (failed_) return false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text: TTF_Init failed: ") + TTF_GetError());
        failed_ = true;
        return false;
    }
    inited_ = true;
    return true;
}

bool TextRasterizer::HasFont() { return Font(16, FontStyle::Normal) != nullptr; }

void* TextRasterizer::Font(int size, FontStyle style) {
    if (!EnsureInit()) return nullptr;
    // Clamped before the key is built, so sizes 1 and 4 share one open font.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto key = std::make_pair(size, static_cast<int>(style));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    const char* const* list = style == FontStyle::Bold ? kBoldFonts : (style == FontStyle::Mono ? kMonoFonts : kRegularFonts);
    for (const char* const* p = list; *p && !font; ++p)
        font = TTF_OpenFont(*p, size);
    if (!font) {
        // Only the first failure is logged, but the files are tried again on the next call.
        if (!failed_) Log::Error(std::string("Text: no font could be opened: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

int TextRasterizer::LineHeight(int size, FontStyle style) {
    auto* font = static_cast<TTF_Font*>(Font(size, style));
    return font ? TTF_FontLineSkip(font) : 0;
}

Vector2 TextRasterizer::Measure(const std::string& text, int size, FontStyle style) {
    auto* font = static_cast<TTF_Font*>(Font(size, style));
    if (!font || text.empty()) return {};
    int maxW = 0, lines = 0;
    size_t start = 0;
    // With <= a trailing break counts as a line: "a\n" gives two lines, the second empty.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) maxW = std::max(maxW, w);
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(maxW), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

Vector2 TextRasterizer::Measure(const std::string& text, const TextFormat& f) {
    if (f.wrapWidth <= 0) return Measure(text, f.pixelSize, f.style);
    auto tex = Get(text, f);
    if (!tex) return {};
    return {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
}

std::shared_ptr<Texture2D> TextRasterizer::Get(const std::string& text, int size, FontStyle style) {
    TextFormat f;
    f.pixelSize = size;
    f.style = style;
    return Get(text, f);
}

std::shared_ptr<Texture2D> TextRasterizer::Get(const std::string& text, const TextFormat& f) {
    if (text.empty()) return nullptr;
    const int size = std::clamp(f.pixelSize, kMinSize, kMaxSize);
    const FontStyle style = f.style;
    const int wrap = std::max(0, f.wrapWidth);
    // The text comes last, so a '|' inside it cannot be taken for a field separator. "Hi" in the
    // default format gives "32|0|0|0|Hi".
    std::string key = std::to_string(size) + "|" + std::to_string(static_cast<int>(style)) + "|" +
                      std::to_string(wrap) + "|" + std::to_string(static_cast<int>(f.align)) + "|" + text;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    auto* font = static_cast<TTF_Font*>(Font(size, style));
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    int align = f.align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                             : (f.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
    // Alignment is stored in the font, which other formats share, so it is set before each render.
    TTF_SetFontWrappedAlign(font, align);
    // Wrap length 0: break only at '\n'.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap));
    if (!s) {
        Log::Error(std::string("Text: cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    // RGBA32 fixes the byte order as r, g, b, a, four bytes a pixel, which the copy below counts
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        Log::Error(std::string("Text: cannot convert text surface: ") + SDL_GetError());
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
    tex->name = "text";
    auto& px = tex->MutablePixels();
    // Copied row by row because pitch, the bytes per surface row, may be more than width times 4.
    for (int y = 0; y < rgba->h && y < tex->height(); ++y)
        std::memcpy(&px[static_cast<size_t>(y) * tex->width()], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(std::min(rgba->w, tex->width())) * 4);
    SDL_FreeSurface(rgba);
    tex->Apply();
    // Makes room before inserting, so the cache stays within kMaxEntries. An evicted texture lives
    // on while a caller holds its pointer.
    if (cache_.size() >= kMaxEntries) {
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        cache_.erase(oldest);
    }
    cache_[key] = {tex, frame_};
    return tex;
}

void TextRasterizer::EndFrame() {
    // An entry last used in frame 10 is still kept at 130 and goes at 131.
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) it = cache_.erase(it);
        else ++it;
    }
}

// Closes the fonts, so pointers from FontHandle must not be used afterwards. SDL_ttf itself stays
// started, and resetting failed_ allows a new try and a new log line.
void TextRasterizer::Clear() {
    cache_.clear();
    if (inited_) {
        for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    }
    fonts_.clear();
    failed_ = false;
}

}  // namespace engine
