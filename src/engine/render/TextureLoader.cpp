#include "engine/render/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> TextureLoader::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Error("Texture: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        Log::Error("Texture: cannot convert " + path + ": " + SDL_GetError());
        return nullptr;
    }
    if (rgba->w > Texture2D::kMaxSize || rgba->h > Texture2D::kMaxSize) {
        Log::Error("Texture: " + path + " is larger than " + std::to_string(Texture2D::kMaxSize) + " pixels");
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
    auto& px = tex->MutablePixels();
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * rgba->w], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    size_t slash = path.find_last_of('/');
    tex->name = slash == std::string::npos ? path : path.substr(slash + 1);
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> TextureLoader::LoadContent(const std::string& relativePath) {
    auto path = Application::ContentFile(relativePath);
    if (!path) return nullptr;  // logged by ContentFile
    return Load(*path);
}

}  // namespace engine
