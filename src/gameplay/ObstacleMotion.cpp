/*
 * Gives the obstacles common ways to start tweens, find ramps and play sounds, and keeps no state
 * of its own. The tween helpers hand the caller's life token to the engine and return the tween so
 * that the caller can stop it. The level and sound helpers go through singletons and treat a
 * missing one as not playing or as silence.
 */
#include "gameplay/ObstacleMotion.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/Ramp.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

engine::Tween TweenAngle(float& angle, float to, float duration, std::function<void(float)> apply,
                         const void* target, engine::LifeToken tie) {
    // The closures go on using this address after the call returns, so the field must stay where
    // it is while the tween runs; an element of a vector that may grow would not do.
    float* a = &angle;
    return engine::TweenManager::Main().To<float>(
        [a] { return *a; },
        [a, apply = std::move(apply)](float v) {
            *a = v;
            // Runs after the field is updated, so `apply` may read either the field or its
            // argument.
            if (apply) apply(v);
        },
        to, duration, target, std::move(tie));
}

engine::Tween TweenRendererColor(engine::Renderer* renderer, engine::Color to, float duration,
                                 engine::LifeToken tie) {
    if (!renderer) return {};
    // The closures below hold this shared pointer, which keeps the material alive while the tween
    // exists.
    std::shared_ptr<engine::Material> m = renderer->material();
    if (!m) return {};
    // The material is also the new tween's target, so this finds the one started by an earlier
    // call. Left running, both would write the same colour at each step.
    engine::DOKill(m.get());
    return engine::DOColor([m] { return m->color(); }, [m](engine::Color c) { m->SetColor(c); }, to, duration,
                           m.get(), std::move(tie));
}

engine::Color RendererColor(const engine::Renderer* renderer) {
    // Reads the shared list instead of calling material(), so asking for a colour does not request
    // a material of the renderer's own.
    if (!renderer || renderer->sharedMaterials().empty() || !renderer->sharedMaterials().front())
        return engine::Color::white();
    return renderer->sharedMaterials().front()->color();
}

std::vector<engine::Collider2D*> RampCollidersAround(engine::Vector3 centre, float radius) {
    int layer = engine::LayerMask::NameToLayer(Ramp::kLayerName);
    // The layer may be asked for before anything has defined it. If it cannot be defined either,
    // the result is empty, since shifting by a negative count is undefined.
    if (layer < 0) layer = engine::LayerMask::Define(Ramp::kLayerName);
    if (layer < 0) return {};
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(engine::Vector2(centre.x, centre.y), radius, 1 << layer);
    // Ramps cleared this frame are still in the world until the frame ends.
    std::erase_if(found, [](const engine::Collider2D* c) {
        return c->IsDestroyRequested() || c->gameObject()->IsDestroyRequested();
    });
    return found;
}

bool LevelIsPlaying() {
    // Without a controller no level counts as playing, which also keeps AudibleCell false.
    const GameController* game = GameController::Instance();
    return game && game->IsLevelPlaying;
}

bool AudibleCell(const engine::GameObject* cell) {
    if (!cell || !cell->activeInHierarchy() || !LevelIsPlaying()) return false;
    const auto* renderer = cell->GetComponentInChildren<engine::MeshRenderer>();
    return renderer && renderer->isVisible();
}

void PlayObstacleSound(const char* name, float volume) {
    if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->Play(name, false, volume);
}

void PlayObstacleSoundOnce(const char* name, float volume, float pitch, float minDelay) {
    if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->PlayOnce(name, false, volume, pitch, minDelay);
}

}  // namespace Nivra
