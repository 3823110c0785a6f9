#pragma once
// Base of every drawable texture. The backend attaches its own object (uploaded
// pixels or a render target) to `native` and frees it when the texture dies;
// game code never sees it.
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    std::string name;

    // Bumped whenever the pixels change, so the backend re-uploads.
    uint64_t contentVersion() const { return version_; }

    // Backend bookkeeping only.
    void* native = nullptr;
    uint64_t nativeVersion = 0;
    using NativeRelease = void (*)(Texture&);
    static void SetNativeRelease(NativeRelease fn);

protected:
    void MarkChanged() { ++version_; }
    int width_ = 0;
    int height_ = 0;

private:
    uint64_t version_ = 1;
};

}  // namespace engine
