#pragma once
// A texture a camera draws into (skin previews and the like). Its pixels live in
// the backend; a material or a screen quad can show it like any texture.
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // Sizes are clamped to [1, kMaxSize].
    RenderTexture(int width, int height);
    static constexpr int kMaxSize = 4096;

    // Set by the backend after the first draw into it.
    bool created() const { return native != nullptr; }
    void Release();  // frees the backend target; it is made again on the next draw
};

}  // namespace engine
