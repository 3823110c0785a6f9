/*
 * Keeps properties in one map per type, with getters that fall back to defaults and Find methods
 * that report a missing value. Vectors and colours can be read as each other, and setting one
 * erases the other under the same name, so a lookup cannot meet two rival values. The property
 * setters and CopyPropertiesFromMaterial raise version_, which tells a reader that values may have
 * changed.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {}

// A texture set to null still counts as present, because the test is on the name and not on the
// value.
bool Material::HasProperty(const std::string& n) const {
    return floats_.count(n) || vectors_.count(n) || colors_.count(n) || textures_.count(n);
}

float Material::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

// Truncates towards zero, so a stored 2.9 reads as 2.
int Material::GetInt(const std::string& n) const { return static_cast<int>(GetFloat(n)); }

Vector4 Material::GetVector(const std::string& n) const {
    if (auto it = vectors_.find(n); it != vectors_.end()) return it->second;
    if (auto it = colors_.find(n); it != colors_.end()) return Vector4(it->second);
    return {};
}

Color Material::GetColor(const std::string& n) const {
    if (auto it = colors_.find(n); it != colors_.end()) return it->second;
    if (auto it = vectors_.find(n); it != vectors_.end()) {
        Vector4 v = it->second;
        return {v.x, v.y, v.z, v.w};
    }
    return n == "_Color" ? Color::white() : Color(0, 0, 0, 0);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    auto it = textures_.find(n);
    return it == textures_.end() ? nullptr : it->second;
}

std::optional<float> Material::FindFloat(const std::string& n) const {
    auto it = floats_.find(n);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> Material::FindColor(const std::string& n) const {
    if (colors_.count(n) || vectors_.count(n)) return GetColor(n);
    return std::nullopt;
}

void Material::SetFloat(const std::string& n, float v) { floats_[n] = v; ++version_; }
// Stored as a float, which is exact for whole numbers up to 16777216 in size; larger ones may come
// back rounded.
void Material::SetInt(const std::string& n, int v) { floats_[n] = static_cast<float>(v); ++version_; }
void Material::SetVector(const std::string& n, Vector4 v) { vectors_[n] = v; colors_.erase(n); ++version_; }
void Material::SetColor(const std::string& n, Color c) { colors_[n] = c; vectors_.erase(n); ++version_; }
void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> t) { textures_[n] = std::move(t); ++version_; }

void Material::CopyPropertiesFromMaterial(const Material& o) {
    shader_ = o.shader_;
    floats_ = o.floats_;
    vectors_ = o.vectors_;
    colors_ = o.colors_;
    textures_ = o.textures_;
    renderQueue = o.renderQueue;
    // Raises this material's own count instead of copying the other's, which could match a number
    // a reader had already seen here. The name is left alone as well.
    ++version_;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader_);
    m->CopyPropertiesFromMaterial(*this);
    m->name = name + " (Instance)";
    return m;
}

}  // namespace engine
