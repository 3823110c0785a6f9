/*
 * Keeps process-wide tables of floats, colours and textures by name, which the setters overwrite
 * and the getters read through lookups that never insert a missing name.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/render/Texture.h"

namespace engine {

namespace {
struct Globals {
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;  // vectors kept as colours (same four floats)
    std::map<std::string, std::shared_ptr<Texture>> textures;
};
// Built on the first call, so a setter that runs during another file's static initialisation still
// finds its tables ready.
Globals& G() {
    static Globals g;
    return g;
}
}  // namespace

void Shader::SetGlobalFloat(const std::string& n, float v) { G().floats[n] = v; }
void Shader::SetGlobalColor(const std::string& n, Color c) { G().colors[n] = c; }
// Shares the colour table, so a vector and a colour set under one name replace each other.
void Shader::SetGlobalVector(const std::string& n, Vector4 v) { G().colors[n] = Color(v.x, v.y, v.z, v.w); }
void Shader::SetGlobalTexture(const std::string& n, std::shared_ptr<Texture> t) { G().textures[n] = std::move(t); }

std::optional<float> Shader::FindGlobalFloat(const std::string& n) {
    auto it = G().floats.find(n);
    return it == G().floats.end() ? std::nullopt : std::optional<float>(it->second);
}
std::optional<Color> Shader::FindGlobalColor(const std::string& n) {
    auto it = G().colors.find(n);
    return it == G().colors.end() ? std::nullopt : std::optional<Color>(it->second);
}
// An unset name reads as 0 here; FindGlobalFloat tells it from a stored 0.
float Shader::GetGlobalFloat(const std::string& n) { return FindGlobalFloat(n).value_or(0.0f); }
Color Shader::GetGlobalColor(const std::string& n) { return FindGlobalColor(n).value_or(Color(0, 0, 0, 0)); }
Vector4 Shader::GetGlobalVector(const std::string& n) { return Vector4(GetGlobalColor(n)); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& n) {
    auto it = G().textures.find(n);
    return it == G().textures.end() ? nullptr : it->second;
}
void Shader::ClearGlobals() { G() = Globals(); }

}  // namespace engine
