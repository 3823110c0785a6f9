#pragma once
// Pictures from files (PNG and the other formats SDL2_image reads) into
// textures. A missing or unreadable file is logged and gives null.
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class TextureLoader {
public:
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // A file of the content folder, refused when the path leaves the folder.
    static std::shared_ptr<Texture2D> LoadContent(const std::string& relativePath);
};

}  // namespace engine
