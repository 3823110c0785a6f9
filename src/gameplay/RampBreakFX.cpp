/*
 * Creates the particle effect of a breaking segment, either from a copied template or built from
 * scratch. Both paths end in Dress, which sets the tint and the emitting mesh before it starts
 * playback.
 */
#include "gameplay/RampBreakFX.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Ramp.h"

namespace Nivra {

namespace {

// Tint from the skin, emission from the segment's mesh, then play.
void Dress(engine::ParticleSystem& fx, const Ramp& ramp) {
    const engine::Color tint =
        ramp.Skin ? ramp.Skin->ParticlesColor.Evaluate(engine::Random::value()) : engine::Color::white();
    // The gradient is sampled once per effect, so all chips of one break share a colour; without a
    // skin they are white.
    fx.main.startColor = engine::MinMaxGradient(tint);
    fx.shape.shapeType = engine::ParticleSystemShapeType::Mesh;
    if (const engine::MeshFilter* filter = ramp.MeshFilter.Get()) fx.shape.mesh = filter->sharedMesh();
    fx.Play();
}

}  // namespace

engine::ParticleSystem* RampBreakFX::Spawn(const Ramp& ramp, const engine::ParticleSystem* fxTemplate) {
    if (!fxTemplate) {
        engine::Log::Warning("RampBreakFX: no break effect template");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(fxTemplate->gameObject(), ramp.transform()->position(),
                                                               engine::Quaternion::identity());
    engine::ParticleSystem* fx = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!fx) return nullptr;
    Dress(*fx, ramp);
    return fx;
}

engine::ParticleSystem* RampBreakFX::SpawnDefault(const Ramp& ramp) {
    engine::GameObject* go = engine::GameObject::Create("FX_Plateform");
    // The mesh is laid out in the segment's local space, so the effect has to share the segment's
    // position for chips to start on its surface.
    go->transform()->SetPosition(ramp.transform()->position());
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    fx->main.playOnAwake = false;
    fx->main.loop = false;
    fx->main.duration = kDefaultChipLifetime;
    fx->main.startLifetime = engine::MinMaxCurve(kDefaultChipLifetime);
    fx->main.startSpeed = engine::MinMaxCurve(kDefaultChipSpeed);
    fx->main.startSize = engine::MinMaxCurve(kDefaultChipSize);
    fx->main.gravityModifier = 1;
    fx->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // A zero rate with a single burst at time 0 emits exactly kDefaultChips particles.
    fx->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    fx->emission.bursts = {engine::ParticleBurst{0.0f, kDefaultChips}};
    fx->sizeOverLifetime.enabled = true;
    if (ramp.Skin && ramp.Skin->Material) fx->SetSharedMaterial(ramp.Skin->Material);
    Dress(*fx, ramp);
    // Chips born at time 0 live 0.6 seconds, so removal after 1 second cuts none short.
    engine::Object::Destroy(go, kDefaultRemoveAfter);
    return fx;
}

}  // namespace Nivra
