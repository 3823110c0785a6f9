#pragma once
// The chest on a score panel above 40: it blinks its lock, opens, shows a gem
// drawn at random and sprays a burst that lasts longer on higher panels. A
// show only: the level's coins were credited (and saved) when it completed.
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"

namespace Nivra {

class Chest : public engine::Component {
public:
    struct Gem {
        int Value = 0;
        engine::Handle<engine::GameObject> GemPrefab;
    };

    static constexpr int kMaxStep = 100;
    static constexpr float kBlinkSeconds = 0.08f;
    static constexpr float kBurstDelay = 0.2f;

    Chest() = default;
    Chest(const Chest&) = default;

    engine::Handle<engine::GameObject> locker;
    std::shared_ptr<engine::Material> lockerMat;
    engine::Color originalColor = engine::Color::white();
    engine::Sequence blinkSequence;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::ParticleSystem> FXParticleSystems;
    engine::Handle<engine::ParticleSystem> GemShineFX;
    engine::Handle<engine::GameObject> DiamondRoot;
    engine::Handle<engine::Transform> DiamondHolder;
    std::vector<engine::Handle<engine::GameObject>> GemsPrefabs;
    std::vector<std::shared_ptr<engine::Material>> GemMaterials;
    int Step = 0;
    std::optional<Gem> CurrentGem;

    // Seconds the burst plays for a step (capped at 100).
    static float CoinDuration(int step);

    void Reset();
    void Init();
    void SetStep(int step);
    void UnlockChest(float delay);
    void BlinkLock();
    void OpenChest();

    bool IsOpen() const { return _open; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    bool _open = false;
};

}  // namespace Nivra
