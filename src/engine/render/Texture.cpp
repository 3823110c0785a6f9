#include "engine/render/Texture.h"

namespace engine {

namespace {
Texture::NativeRelease g_release = nullptr;
}

void Texture::SetNativeRelease(NativeRelease fn) { g_release = fn; }

Texture::~Texture() {
    if (native && g_release) g_release(*this);
}

}  // namespace engine
