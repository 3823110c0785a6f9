/*
 * Keeps a camera target's size within bounds and leaves freeing its pixels to the backend that
 * holds them.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/GlBackend.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h) {
    width_ = std::clamp(w, 1, kMaxSize);
    height_ = std::clamp(h, 1, kMaxSize);
}

void RenderTexture::Release() {
    if (native) GlBackend::Main().Release(*this);
}

}  // namespace engine
