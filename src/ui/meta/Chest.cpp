/*
 * Runs the chest's show. Init closes the chest, reads the lock's material and colour and draws a
 * gem; UnlockChest starts the blinking and schedules OpenChest, which shows the gem and times the
 * burst. Init has to come before the blinking, which needs that material and colour, and the step
 * has to be set before the opening, which takes the burst's length from it. Delayed calls and
 * tweens are tied to the chest's life.
 */
#include "ui/meta/Chest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

namespace {

// The tween works on a bare pointer, so the material must outlive it: the chest holds the material
// in lockerMat and the link ends the tween with the chest.
engine::Tween LockColorTo(std::shared_ptr<engine::Material> mat, engine::Color to, const engine::LifeToken& life) {
    engine::Material* m = mat.get();
    return engine::DOColor([m] { return m->color(); }, [m](engine::Color c) { m->SetColor(c); }, to,
                           Chest::kBlinkSeconds)
        .SetLink(life);
}

}  // namespace

float Chest::CoinDuration(int step) {
    const int capped = std::min(kMaxStep, step);
    // Step 0 gives 0.5 s, step 50 gives 1.75 s, step 100 and above 3 s.
    return engine::Mathf::Lerp(0.5f, 3.0f, static_cast<float>(capped) / kMaxStep);
}

void Chest::RemapReferences(const engine::CloneMap& map) {
    locker = map.Remap(locker);
    animator = map.Remap(animator);
    FXParticleSystems = map.Remap(FXParticleSystems);
    GemShineFX = map.Remap(GemShineFX);
    DiamondRoot = map.Remap(DiamondRoot);
    DiamondHolder = map.Remap(DiamondHolder);
    // A copy shares nothing with its original: its lock material and gem are its own.
    lockerMat.reset();
    CurrentGem.reset();
    // The handle is dropped without a Kill, as the running sequence belongs to the original.
    blinkSequence = {};
}

void Chest::OnDestroy() { blinkSequence.Kill(); }

void Chest::Reset() {
    if (CurrentGem) {
        // Children with a particle system are effects and stay; the others are gem copies. The
        // loop walks a copy of the list, so destroying a child cannot disturb it.
        if (engine::Transform* holder = DiamondHolder.Get())
            for (engine::Transform* child : std::vector<engine::Transform*>(holder->children()))
                if (!child->GetComponent<engine::ParticleSystem>()) engine::Object::Destroy(child->gameObject());
        CurrentGem.reset();
    }
    Init();
}

void Chest::Init() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::GameObject* lock = locker.Get())
        if (auto* r = lock->GetComponent<engine::Renderer>()) lockerMat = r->material();
    _open = false;
    if (engine::GameObject* root = DiamondRoot.Get()) {
        root->SetActive(false);
        if (auto* a = root->GetComponent<engine::Animator>()) a->Rebind();
    }
    if (engine::Animator* a = animator.Get()) a->Rebind();
    if (lockerMat) originalColor = lockerMat->color();
    if (engine::ParticleSystem* shine = GemShineFX.Get()) shine->gameObject()->SetActive(false);
    if (engine::ParticleSystem* fx = FXParticleSystems.Get()) fx->Stop(true);
    if (engine::Transform* holder = DiamondHolder.Get()) holder->SetLocalPosition(engine::Vector3());
    // A gem already drawn is kept, so a repeated Init adds no second copy; Reset clears it first
    // to get a new draw.
    if (!CurrentGem && !GemsPrefabs.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(GemsPrefabs.size()));
        Gem gem;
        gem.GemPrefab = GemsPrefabs[static_cast<size_t>(pick)];
        gem.Value = 10 * Step;
        if (engine::GameObject* source = gem.GemPrefab.Get()) {
            if (engine::Transform* holder = DiamondHolder.Get()) {
                engine::GameObject* copy = engine::GameObject::Instantiate(source, holder, false);
                copy->SetActive(true);
                holder->gameObject()->SetActive(true);
            }
        }
        CurrentGem = gem;
    }
}

void Chest::SetStep(int step) {
    Step = std::min(kMaxStep, step);
    // The gem may have been drawn under an older step, so its value is worked out again: step 30
    // gives 300, step 120 is capped to 100 and gives 1000.
    if (CurrentGem) CurrentGem->Value = 10 * Step;
}

void Chest::UnlockChest(float delay) {
    BlinkLock();
    engine::DelayedCalls::Main().Call(delay, [this] { OpenChest(); }, true, Life());
}

void Chest::BlinkLock() {
    // Ends an earlier blink, or two sequences would drive the same colour.
    blinkSequence.Kill();
    SimpleSoundManager::PlaySound("ChestUnlock", 0.7f);
    if (!lockerMat) return;
    // One blink to white and back takes 0.16 s and repeats without end until OpenChest or
    // OnDestroy kills it.
    blinkSequence = engine::TweenManager::Main().NewSequence(this, Life());
    blinkSequence.Append(LockColorTo(lockerMat, engine::Color::white(), Life()))
        .Append(LockColorTo(lockerMat, originalColor, Life()))
        .SetLoops(-1);
}

void Chest::OpenChest() {
    blinkSequence.Kill();
    // The kill can leave the lock halfway to white, so one more tween brings its own colour back.
    if (lockerMat) LockColorTo(lockerMat, originalColor, Life());
    if (GameController* g = GameController::Instance()) g->TriggerHaptics(HapticTypes::Success);
    if (engine::Animator* a = animator.Get()) a->SetBool("Open", true);
    _open = true;
    const float coinDuration = CoinDuration(Step);
    engine::Log::Info("Chest> opened on step " + std::to_string(Step) + ", burst " + std::to_string(coinDuration) + " s");
    // The burst starts 0.2 s after the opening and its length is captured now, so a later SetStep
    // does not change it: on step 100 it stops 3.2 s after the opening.
    engine::DelayedCalls::Main().Call(kBurstDelay, [this, coinDuration] {
        if (engine::ParticleSystem* fx = FXParticleSystems.Get()) fx->Play(true);
        engine::DelayedCalls::Main().Call(coinDuration, [this] {
            if (engine::ParticleSystem* fx = FXParticleSystems.Get()) fx->Stop(true);
        }, true, Life());
    }, true, Life());
    if (engine::GameObject* root = DiamondRoot.Get()) root->SetActive(true);
}

}  // namespace Nivra
