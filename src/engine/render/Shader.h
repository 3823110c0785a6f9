#pragma once
// Global shader values: properties every material sees when it does not set them
// itself (so one call changes the look of every object). The renderer reads
// "_Color", "_AddColor" and "_MainTex" through this fallback; other names are kept
// for game code.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float v);
    static void SetGlobalInt(const std::string& name, int v) { SetGlobalFloat(name, static_cast<float>(v)); }
    static void SetGlobalColor(const std::string& name, Color c);
    static void SetGlobalVector(const std::string& name, Vector4 v);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> t);

    static float GetGlobalFloat(const std::string& name);
    static int GetGlobalInt(const std::string& name) { return static_cast<int>(GetGlobalFloat(name)); }
    static Color GetGlobalColor(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);

    static std::optional<float> FindGlobalFloat(const std::string& name);
    static std::optional<Color> FindGlobalColor(const std::string& name);

    // Drops every global (scene teardown and tests).
    static void ClearGlobals();
};

}  // namespace engine
