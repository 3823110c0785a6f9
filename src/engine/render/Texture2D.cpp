#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Texture2D::Texture2D(int w, int h) { Resize(w, h); }

void Texture2D::Resize(int w, int h) {
    width_ = std::clamp(w, 1, kMaxSize);
    height_ = std::clamp(h, 1, kMaxSize);
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{255, 255, 255, 255});
    MarkChanged();
}

size_t Texture2D::Index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<size_t>(height_ - 1 - y) * width_ + x;
}

Color Texture2D::GetPixel(int x, int y) const {
    const Color32& p = pixels_[Index(x, y)];
    return Color::FromBytes(p.r, p.g, p.b, p.a);
}

void Texture2D::SetPixel(int x, int y, Color c) { pixels_[Index(x, y)] = {c.R8(), c.G8(), c.B8(), c.A8()}; }

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels: expected " + std::to_string(pixels_.size()) + " colours, got " +
                   std::to_string(colors.size()));
        return;
    }
    // Given bottom row first, like texture coordinates.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[static_cast<size_t>(y) * width_ + x]);
}

void Texture2D::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Color32{c.R8(), c.G8(), c.B8(), c.A8()}); }

}  // namespace engine
