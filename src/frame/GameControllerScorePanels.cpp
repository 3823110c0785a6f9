// The landing on the score staircase: the panel's value completes the level,
// a chest panel sends the character to open its chest, and the landing plays
// a burst and a screen-wide wave from the landing point.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/SaturatingInt.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Ease.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Ending.h"
#include "gameplay/EndingPanel.h"
#include "gameplay/WorldBuilder.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"

namespace Nivra {

namespace {

// Names of global shader parameters. They must match the names the shaders declare, since the link
// is made by string and a mismatch is not caught when building.
constexpr const char* kImpactPoint = "_ImpactPoint";
constexpr const char* kWaveRadius = "_WaveRadius";
constexpr const char* kWaveIntensity = "_WaveIntensity";
constexpr const char* kWaveFrequency = "_WaveFrequency";
constexpr const char* kWavePhase = "_WavePhase";
constexpr const char* kWaveContrast = "_WaveContrast";

// Measured from the landing: the hop starts at 0.5 s and ends at 1.5 s, the walk to the opener
// ends at 2 s, and then the reward is given while a 0.2 s turn plays. The camera's delay is
// counted from the start of the hop, so it switches at 0.5 + 1 = 1.5 s, as the hop ends.
constexpr float kHopDelay = 0.5f;
constexpr float kHopHeight = 5;
constexpr float kHopSeconds = 1;
constexpr float kToOpenerSeconds = 0.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kCameraToChestDelay = 1;
constexpr int kDanceCount = 6;

// The tween has no start parameter and reads its start through the getter, so the start value is
// written first. The lambdas keep the name pointer and not a copy of the text, so pass a string
// that outlives the tween, such as the constants above.
engine::Tween GlobalFloat(const char* name, float from, float to, float duration, engine::Ease ease,
                          const engine::LifeToken& life) {
    engine::Shader::SetGlobalFloat(name, from);
    return engine::TweenManager::Main()
        .To<float>([name] { return engine::Shader::GetGlobalFloat(name); },
                   [name](float v) { engine::Shader::SetGlobalFloat(name, v); }, to, duration, nullptr, life)
        .SetEase(ease);
}

}  // namespace

// Scales the wave by landing height, with 100 as full size. A height of 50 gives a = 0.5 and the
// values 0.5, 4, 0.2 and 0.4; from 100 up they stay at 1, 6, 0.4 and 0.8. The values fill
// WaveShape in its declaration order, so reordering its fields means reordering these.
GameController::WaveShape GameController::WaveShapeFor(float landingY) {
    const float a = landingY / 100;
    return {std::min(a, 1.0f), engine::Mathf::Clamp(8 * a, 2.0f, 6.0f), engine::Mathf::Clamp(0.4f * a, 0.2f, 0.4f),
            engine::Mathf::Clamp(0.8f * a, 0.2f, 0.8f)};
}

// Completes the level first and only then starts the chest scene, which needs a panel with an
// active chest holder and a live player. The scene runs in delayed callbacks long after this
// method has returned.
void GameController::OnPlayerEnteredScorePanel(EndingPanel* panel) {
    // A landing after the level ended (or on no panel) completes nothing.
    if (!panel || !IsLevelPlaying) return;
    engine::Log::Info("Finish> landed on the panel worth " + std::to_string(panel->Value()));
    // The panel's coins go in the save with the completion, before any
    // chest or end-screen animation: quitting during them loses nothing.
    NivraSave* save = GameSave();
    // SaturatingAdd stops at the type's limit instead of overflowing. Without a save or a built
    // level nothing is credited, yet the level still completes.
    if (save && LevelBuilt()) save->CurrencyAmount = engine::SaturatingAdd(save->CurrencyAmount, panel->Value());
    LevelComplete(static_cast<float>(panel->Value()));
    ClearRamps();
    const engine::TimeSpan duration = StopLevelTimer();
    if (duration.TotalSeconds() != 0)
        if (save)
            TrackingManager::LogAppEvent("Level duration", static_cast<float>(duration.TotalSeconds()),
                                         TrackingManager::Dimensions{{"Level", LevelDimension(save->LevelIdx)}});
    ChestHolder* holder = panel->ChestHolder.Get();
    if (!holder || !holder->gameObject()->activeSelf()) return;

    PlayerController* player = playerReference.Get();
    if (!player) return;
    if (engine::GameObject* visual = player->VisualRoot.Get()) visual->SetActive(true);
    // The callbacks hold handles, not raw pointers, because the player or the chest may be
    // destroyed during the delays. Each stage resolves them again and ends the scene quietly if
    // one is gone.
    engine::Handle<PlayerController> ch = player;
    engine::Handle<ChestHolder> mount = holder;
    engine::DelayedCalls::Main().Call(kHopDelay, [this, ch, mount] {
        PlayerController* c = ch.Get();
        ChestHolder* h = mount.Get();
        if (!c || !h || !h->PlayerTpSpot || !h->PlayerHopSpot) return;
        engine::Transform* t = c->transform();
        // Tweens still running on the transform would overwrite the pose and position set next, so
        // they are stopped first.
        engine::TweenManager::Main().KillAll(t);
        t->SetLocalEulerAngles({});
        if (engine::GameObject* visual = c->VisualRoot.Get()) visual->transform()->SetLocalEulerAngles({0, 180, 0});
        t->SetPosition(h->PlayerTpSpot->position());
        if (engine::GameObject* fire = c->FX_Fire.Get()) fire->SetActive(false);
        engine::DOJump(t, h->PlayerHopSpot->position(), kHopHeight, 1, kHopSeconds)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, ch, mount] {
                PlayerController* c2 = ch.Get();
                ChestHolder* h2 = mount.Get();
                if (!c2 || !h2) return;
                c2->SetState(CharacterState::Recovering, true);
                // Without an opener spot the character moves to where it already stands, so the
                // completion callback still runs and the reward is still given.
                const engine::Vector3 opener =
                    h2->ChestOpenerPos ? h2->ChestOpenerPos->position() : c2->transform()->position();
                engine::DOMove(c2->transform(), opener, kToOpenerSeconds).OnComplete([this, ch, mount] {
                    PlayerController* c3 = ch.Get();
                    ChestHolder* h3 = mount.Get();
                    if (!c3 || !h3) return;
                    if (SimpleSoundManager* s = SimpleSoundManager::Instance()) _endMusic = s->Play("FinishMusic", false, 0.5f);
                    if (engine::GameObject* visual = c3->VisualRoot.Get())
                        engine::DOLocalRotate(visual->transform(), {0, 200, 0}, kTurnSeconds);
                    c3->SetState(CharacterState::Idle, true);
                    h3->GetReward();
                    if (engine::Animator* a = c3->Animator.Get()) a->SetInteger("Dance", engine::Random::Range(1, kDanceCount + 1));
                });
            });
        engine::DelayedCalls::Main().Call(kCameraToChestDelay, [mount] {
            ChestHolder* h = mount.Get();
            CameraRig* rig = CameraRig::Instance();
            if (!h || !rig) return;
            rig->Target = h->PlayerHopSpot;
            rig->GoToCollectChestMode();
        }, true, c->Life());
    }, true, player->Life());
}

void GameController::SpawnEndingFX(engine::Vector3 pos, float size) {
    engine::ParticleSystem* source = EndingPSPrefab.Get();
    if (!source) return;
    engine::ParticleSystem* fx = engine::GameObject::Instantiate(source, CleanRoot.Get(), false);
    fx->gameObject()->SetActive(true);
    fx->transform()->SetLocalScale({size, size, size});
    fx->transform()->SetPosition(pos);
    fx->transform()->SetEulerAngles({0, 0, 45});
    fx->Play();
}

void GameController::StartWave(engine::Vector3 pos) {
    if (CameraRig* rig = CameraRig::Instance()) {
        rig->EndSpeedFXTween.Kill();
        if (engine::ParticleSystem* fx = rig->VerticalSpeedFX.Get()) fx->Stop();
    }
    SimpleSoundManager::PlaySound("Wave", 0.15f, 1);
    const WaveShape shape = WaveShapeFor(pos.y);
    SpawnEndingFX(pos, shape.burstSize);
    engine::Shader::SetGlobalVector(kImpactPoint, engine::Vector4(pos.x, pos.y, pos.z, 0));
    const float d = WaveDuration;
    // With a duration of 2 the intensity rises for 0.06 s and fades for 1.94 s. The fade is not
    // built with GlobalFloat, because that would write its start value at once, while the sequence
    // is still being put together.
    engine::Sequence intensity = engine::TweenManager::Main().NewSequence(nullptr, Life());
    intensity.Append(GlobalFloat(kWaveIntensity, 0, shape.height, 0.03f * d, engine::Ease::OutExpo, Life()))
        .Append(engine::TweenManager::Main()
                    .To<float>([] { return engine::Shader::GetGlobalFloat(kWaveIntensity); },
                               [](float v) { engine::Shader::SetGlobalFloat(kWaveIntensity, v); }, 0, 0.97f * d,
                               nullptr, Life())
                    .SetEase(engine::Ease::OutCubic));
    engine::Shader::SetGlobalFloat(kWavePhase, 2);
    engine::TweenManager::Main().To<float>([] { return engine::Shader::GetGlobalFloat(kWavePhase); },
                                           [](float v) { engine::Shader::SetGlobalFloat(kWavePhase, v); }, -30, d,
                                           nullptr, Life());
    GlobalFloat(kWaveRadius, 0, shape.radius, d, engine::Ease::OutQuad, Life());
    GlobalFloat(kWaveContrast, shape.contrast, 0, d, engine::Ease::InOutQuint, Life());
    GlobalFloat(kWaveFrequency, 100, 150, d, engine::Ease::InQuad, Life());
}

// Writes zeros but stops no tween, so call it once the wave has run out. Frequency and impact
// point keep their last values; StartWave sets both again.
void GameController::ResetWave() {
    for (const char* name : {kWaveIntensity, kWavePhase, kWaveRadius, kWaveContrast}) engine::Shader::SetGlobalFloat(name, 0);
}

// Does nothing if the builder, the ending, its component or the panels manager is absent.
void GameController::ReinitScorePanels() {
    WorldBuilder* builder = WorldBuilder::Instance();
    engine::GameObject* ending = builder ? builder->Ending.Get() : nullptr;
    Ending* e = ending ? ending->GetComponent<Ending>() : nullptr;
    if (EndingPanelsManager* stairs = e ? e->EndingPanelsManager.Get() : nullptr) stairs->Init();
}

}  // namespace Nivra
