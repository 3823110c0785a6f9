#pragma once
// A material: a shader name and named properties. The renderer reads these:
//   "_Color"     base colour (multiplies the vertex colour and the texture)
//   "_AddColor"  added after lighting (flashes, highlights)
//   "_isBoost"   non-zero adds the boost glow (SurfaceParams::BoostGlow) after lighting
//   "_MainTex"   texture sampled with the mesh uv
//   "_Cull"      0 off, 1 front, 2 back (default back)
//   "_Unlit"     non-zero skips lighting (also when the shader name starts with "Unlit")
// Other properties are kept for game code and scripts. Materials are shared by
// pointer; a renderer's own copy comes from Instantiate (see Renderer::material()).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    std::string name;

    const std::string& shaderName() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    int renderQueue = 2000;  // kept for game code; drawing order comes from depth and transparency

    bool HasProperty(const std::string& name) const;

    // Getters return the type's zero (white for "_Color", black for other colours)
    // when the property is missing; floats and ints read each other.
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    void SetFloat(const std::string& name, float v);
    void SetInt(const std::string& name, int v);
    void SetVector(const std::string& name, Vector4 v);
    void SetColor(const std::string& name, Color c);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);

    std::optional<float> FindFloat(const std::string& name) const;
    std::optional<Color> FindColor(const std::string& name) const;

    // Copies shader and every property (textures stay shared).
    void CopyPropertiesFromMaterial(const Material& other);
    std::shared_ptr<Material> Clone() const;

    // Bumped on every change.
    uint64_t version() const { return version_; }

private:
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    uint64_t version_ = 1;
};

}  // namespace engine
