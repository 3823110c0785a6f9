#pragma once
// Text to textures with SDL2_ttf and the DejaVu font. Strings are rasterised once
// in white and kept while used (tinted by vertex colour when drawn); entries unused
// for kKeepFrames frames are dropped at EndFrame. Without a font every call
// returns nothing (logged once) and the game goes on without text.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

enum class FontStyle { Normal = 0, Bold = 1, Mono = 2 };
// How the lines of a several-line text line up with each other.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// What a text is rasterised with. `wrapWidth` > 0 breaks lines at word
// boundaries to fit that many pixels (plus at every '\n').
struct TextFormat {
    int pixelSize = 32;
    FontStyle style = FontStyle::Normal;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
};

class TextRasterizer {
public:
    static TextRasterizer& Main();

    // Frames a rasterised string survives unused (about two seconds at 60 fps).
    static constexpr uint64_t kKeepFrames = 120;
    // Sizes in pixels are clamped to this range: smaller cannot be read, larger is
    // bigger than the screen.
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 400;
    // Most cached strings kept; beyond it the least recently used go first.
    static constexpr size_t kMaxEntries = 2048;

    // Texture of `text` (UTF-8, '\n' breaks lines) in white; nullptr for empty text
    // or when no font could be opened. Valid at least until the next EndFrame.
    std::shared_ptr<Texture2D> Get(const std::string& text, int pixelSize, FontStyle style = FontStyle::Normal);
    std::shared_ptr<Texture2D> Get(const std::string& text, const TextFormat& format);
    // Size in pixels the text takes (lines stacked); zero when there is no font.
    Vector2 Measure(const std::string& text, int pixelSize, FontStyle style = FontStyle::Normal);
    // With wrapping the text is rasterised (and cached) to know its size.
    Vector2 Measure(const std::string& text, const TextFormat& format);
    int LineHeight(int pixelSize, FontStyle style = FontStyle::Normal);

    void EndFrame();
    void Clear();          // drops cached strings and fonts (fonts reopen on demand)
    // The font (a TTF_Font*, opaque here) for the glyph atlas; null without one.
    void* FontHandle(int pixelSize, FontStyle style) { return Font(pixelSize, style); }
    size_t CachedCount() const { return cache_.size(); }
    bool HasFont();

    // Font files tried in order; the first that opens is used.
    static const char* const kRegularFonts[];
    static const char* const kBoldFonts[];
    static const char* const kMonoFonts[];

private:
    TextRasterizer() = default;
    ~TextRasterizer();
    void* Font(int size, FontStyle style);  // TTF_Font*, kept opaque here
    bool EnsureInit();

    struct Entry {
        std::shared_ptr<Texture2D> texture;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> cache_;
    std::map<std::pair<int, int>, void*> fonts_;
    uint64_t frame_ = 0;
    bool inited_ = false;
    bool failed_ = false;
};

}  // namespace engine
