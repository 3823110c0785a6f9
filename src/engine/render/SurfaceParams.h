#pragma once
// How one submesh is drawn, resolved from its material (and a renderer's property
// block) before projection, so the projector never looks properties up by name.
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Texture;

enum class CullMode { Off = 0, Front = 1, Back = 2 };

struct SurfaceParams {
    Color color = Color::white();         // "_Color"
    Color addColor = Color(0, 0, 0, 0);   // "_AddColor", added after lighting (rgb only)
    const Texture* texture = nullptr;     // "_MainTex"
    Vector4 textureST{1, 1, 0, 0};        // "_MainTex_ST": uv scale (xy) and offset (zw)
    CullMode cull = CullMode::Back;       // "_Cull"
    bool boost = false;                   // "_isBoost" non-zero: BoostGlow() joins addColor
    bool lit = true;                      // false for "_Unlit" or an "Unlit..." shader
    bool useVertexColors = true;

    // The warm glow a boost surface (drawn during a boost) adds after lighting.
    static Color BoostGlow() { return Color(0.3f, 0.18f, 0.0f, 0.0f); }

    // Each property from the block when it sets it, else the material, else the
    // global shader value, else the default above. Both pointers may be null.
    static SurfaceParams Resolve(const Material* material, const MaterialPropertyBlock* block = nullptr);
};

}  // namespace engine
