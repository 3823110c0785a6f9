#include "gameplay/RampBreakFX.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Ramp.h"

namespace Nivra {

engine::ParticleSystem* RampBreakFX::Spawn(const Ramp& ramp, const engine::ParticleSystem* fxTemplate) {
    if (!fxTemplate) {
        engine::Log::Warning("RampBreakFX: no break effect template");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(fxTemplate->gameObject(), ramp.transform()->position(),
                                                               engine::Quaternion::identity());
    engine::ParticleSystem* fx = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!fx) return nullptr;
    const engine::Color tint =
        ramp.Skin ? ramp.Skin->ParticlesColor.Evaluate(engine::Random::value()) : engine::Color::white();
    fx->main.startColor = engine::MinMaxGradient(tint);
    fx->shape.shapeType = engine::ParticleSystemShapeType::Mesh;
    if (const engine::MeshFilter* filter = ramp.MeshFilter.Get()) fx->shape.mesh = filter->sharedMesh();
    fx->Play();
    return fx;
}

}  // namespace Nivra
