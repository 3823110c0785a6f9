#pragma once
// The stack of ice on the character's back. Its count, PlateformCapacity, is
// how many segments may still be drawn: drawing spends, collectibles add, and
// a ceiling that squeezes the stack (tested each physics step) shatters the
// units that no longer fit. The count shows as a bar (IceRoot scaled in y).
//
// Every visual field is optional: a missing transform, renderer or template
// skips its effect and the count still works. Tweens and delayed calls are
// tied to this component and die with it. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "gameplay/RampSkin.h"

namespace Nivra {

class IceCube : public engine::Component {
public:
    // A squeezing ceiling leaves this much headroom above the kept ice.
    static constexpr float kSqueezeMargin = 0.2f;
    // One falling piece per this many lost units (rounded up).
    static constexpr int kUnitsPerPiece = 5;
    static constexpr float kPieceImpulse = 5;
    static constexpr float kPieceLifeSeconds = 5;
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kBarOvershoot = 0.05f;
    static constexpr float kAddIceFXSeconds = 2;
    // The crack of a squeezed stack: quiet, a little lower each time, and
    // never more often than every kBreakStackMinDelay seconds.
    static constexpr const char* kBreakStackSound = "BreakStack";
    static constexpr float kBreakStackVolume = 0.1f;
    static constexpr float kBreakStackPitchMin = 0.8f;
    static constexpr float kBreakStackPitchMax = 1.0f;
    static constexpr float kBreakStackMinDelay = 0.1f;

    IceCube() = default;
    static constexpr bool kNoCopyClone = true;

    // --- design-time fields ---
    int FloorLayer = 0;  // layer mask of the ceilings
    engine::Handle<engine::Transform> MaxIceCubePos;
    engine::Handle<engine::Transform> Ice;
    engine::Handle<engine::MeshRenderer> IceRenderer;
    engine::Handle<engine::GameObject> IcePiecePrefab;
    engine::Handle<engine::GameObject> IceConsumptionPrefab;
    engine::Handle<engine::GameObject> AddIceFX;
    engine::Color ClassicIceColor = engine::Color::white();
    engine::Color BoostIceColor = engine::Color::white();
    float PlatformHeight = 0.007f;
    engine::Handle<engine::Transform> IceRoot;
    engine::Handle<engine::Transform> IceComsuptionFXRoot;
    engine::Handle<engine::Transform> IceComsuptionFX;

    // --- state ---
    engine::Bounds _bound;
    std::shared_ptr<engine::Material> _fxMat;
    bool isInBoost = false;
    engine::Sequence barSequence;
    bool _completed = false;

    // --- supplied by the game controller ---
    // The equipped ramp look (its CollectibleColor at 0 is the normal colour);
    // null: the drawing's look, else the colour is left alone.
    std::shared_ptr<const RampSkin> EquippedSkin;
    // Parent of the falling pieces (the game controller's CleanRoot).
    engine::Handle<engine::Transform> CleanRoot;
    // Plays "BreakStack" at `pitch`; empty: through SimpleSoundManager's
    // PlayOnce (instance off, volume kBreakStackVolume, kBreakStackMinDelay apart).
    std::function<void(float pitch)> PlayBreakStackSound;

    int PlateformCapacity() const { return _plateformCapacity; }

    // Starts the stack with the given count, clamped to 0..LevelLimits::kMaxStartCapacity.
    void Init(int plateformStartCapacity);
    // The start count Init would use (out-of-range values warn once).
    static int StartCapacity(int plateformStartCapacity);
    void IncreaseCapacity(bool bonus);
    void IncreaseCapacity(float amount);
    void ConsumePlatform();
    void UpdateStackSize(float duration, bool consume);
    void EmptyBarAnim(float finishAnimDuration);
    void ConsumePlatformEffect(float delay);
    void IncreasePlatfoemEffect();
    void RefreshVisual(bool isBoost, bool force);
    void Shatter(int nbToShatter, bool selfDestruct);
    void ShatterAll(bool selfDestruct);
    void ResetPos();

    // The squeeze test of one physics step (FixedUpdate calls it).
    void CheckSqueeze();
    // Units kept under a ceiling whose top is at ceilingTopY, for a stack
    // drawn from stackMinY to stackMaxY: the fitting share of `count`,
    // rounded half to even. A stack of no height keeps everything.
    static int SqueezeKeepCount(float ceilingTopY, float stackMinY, float stackMaxY, int count);
    // Round half to even, whatever the floating-point rounding mode.
    static double RoundHalfToEven(double value);

    // Falling pieces made by the last Shatter (tests, effects).
    const std::vector<engine::Handle<engine::GameObject>>& LastPieces() const { return _lastPieces; }

    // Copies the design-time fields; handles into the template follow the copy.
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void ApplyNormalColor();
    float BarTarget() const;

    int _plateformCapacity = 0;
    std::vector<engine::Handle<engine::GameObject>> _lastPieces;
};

}  // namespace Nivra
