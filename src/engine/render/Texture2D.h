#pragma once
// A texture with pixels in memory (RGBA, 8 bits each, row 0 at the bottom as in
// texture coordinates). Changes are seen by the renderer after Apply().
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Texture2D : public Texture {
public:
    // Sizes are clamped to [1, kMaxSize].
    Texture2D(int width, int height);

    // The largest side accepted; bigger textures would not fit the backend's limits.
    static constexpr int kMaxSize = 8192;

    // Out-of-range coordinates are clamped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetPixels(const std::vector<Color>& colors);  // ignored (logged) unless width*height long
    void Fill(Color c);
    void Apply() { MarkChanged(); }
    void Resize(int width, int height);

    // Rows from the top, as the backend wants them.
    const std::vector<Color32>& Pixels() const { return pixels_; }
    std::vector<Color32>& MutablePixels() { return pixels_; }
    size_t Index(int x, int y) const;

private:
    std::vector<Color32> pixels_;  // stored top row first
};

}  // namespace engine
