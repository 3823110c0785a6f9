/*
 * Holds override values by name in three maps: floats, colours and textures. Ints share the float
 * map and vectors share the colour map, so a later set under either type replaces the earlier one.
 * The Find methods and HasTexture tell an absent override from one set to zero or null, which the
 * plain getters cannot do.
 */
#pragma once
// Per-renderer overrides of material properties, without making a material copy.
// A value set here wins over the renderer's material for that renderer only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// A forward declaration is enough, as shared_ptr can hold a type that is still incomplete here.
class Texture;

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetInt(const std::string& name, int v) { floats_[name] = static_cast<float>(v); }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    void SetVector(const std::string& name, Vector4 v) { colors_[name] = Color(v.x, v.y, v.z, v.w); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); }

    // Missing values read as zero / clear / null.
    float GetFloat(const std::string& name) const { return FindFloat(name).value_or(0.0f); }
    // The fraction is dropped, so an override of 1.7 reads as 1.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(const std::string& name) const { return FindColor(name).value_or(Color(0, 0, 0, 0)); }
    Vector4 GetVector(const std::string& name) const { return Vector4(GetColor(name)); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        auto it = textures_.find(name);
        return it == textures_.end() ? nullptr : it->second;
    }

    std::optional<float> FindFloat(const std::string& name) const {
        auto it = floats_.find(name);
        // The explicit optional gives both branches a common type; nullopt and a bare float have
        // none.
        return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
    }
    std::optional<Color> FindColor(const std::string& name) const {
        auto it = colors_.find(name);
        return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    // True for a null texture too, since the name is present. GetTexture returns null in both
    // cases, so ask here first when the difference matters.
    bool HasTexture(const std::string& name) const { return textures_.count(name) > 0; }

    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    // There is no way to remove a single override; clearing them all is how a name becomes absent
    // again.
    void Clear() { floats_.clear(); colors_.clear(); textures_.clear(); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;  // vectors kept as colours (same four floats)
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
