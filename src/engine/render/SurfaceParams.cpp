/*
 * Looks up drawing properties by name and packs the results into one plain struct. The three
 * helpers share a search order, and a colour or float that is set wins even when its value is
 * zero. Names found nowhere leave the struct's defaults in place.
 */
#include "engine/render/SurfaceParams.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

std::optional<Color> ColorOf(const Material* m, const MaterialPropertyBlock* b, const std::string& name) {
    if (b)
        if (auto c = b->FindColor(name)) return c;
    if (m)
        if (auto c = m->FindColor(name)) return c;
    return Shader::FindGlobalColor(name);
}

std::optional<float> FloatOf(const Material* m, const MaterialPropertyBlock* b, const std::string& name) {
    if (b)
        if (auto f = b->FindFloat(name)) return f;
    if (m)
        if (auto f = m->FindFloat(name)) return f;
    return Shader::FindGlobalFloat(name);
}

// The pointer is not owned: the block, material or global table has to keep the texture alive
// while the params are in use.
const Texture* TextureOf(const Material* m, const MaterialPropertyBlock* b, const std::string& name) {
    if (b && b->HasTexture(name)) return b->GetTexture(name).get();
    if (m && m->HasProperty(name)) return m->GetTexture(name).get();
    return Shader::GetGlobalTexture(name).get();
}

}  // namespace

SurfaceParams SurfaceParams::Resolve(const Material* m, const MaterialPropertyBlock* b) {
    SurfaceParams p;
    if (auto c = ColorOf(m, b, "_Color")) p.color = *c;
    if (auto c = ColorOf(m, b, "_AddColor")) p.addColor = *c;
    p.boost = FloatOf(m, b, "_isBoost").value_or(0.0f) != 0.0f;
    if (p.boost) {
        const Color glow = BoostGlow();
        p.addColor = Color(p.addColor.r + glow.r, p.addColor.g + glow.g, p.addColor.b + glow.b, p.addColor.a);
    }
    p.texture = TextureOf(m, b, "_MainTex");
    if (auto st = ColorOf(m, b, "_MainTex_ST")) p.textureST = Vector4(*st);
    if (auto cull = FloatOf(m, b, "_Cull")) {
        // The cast drops the fraction; after it, values other than 0 and 1 cull back faces.
        int c = static_cast<int>(*cull);
        p.cull = c == 0 ? CullMode::Off : (c == 1 ? CullMode::Front : CullMode::Back);
    }
    bool unlitShader = false;
    if (m) {
        const std::string& s = m->shaderName();
        // rfind from position 0 is a starts-with test: "UI/Default" matches, "MyUI" does not.
        unlitShader = s.rfind("Unlit", 0) == 0 || s.rfind("UI", 0) == 0 || s.rfind("Sprites", 0) == 0;
    }
    // A zero "_Unlit" does not make an unlit shader lit again.
    p.lit = !(unlitShader || FloatOf(m, b, "_Unlit").value_or(0.0f) != 0.0f);
    return p;
}

}  // namespace engine
