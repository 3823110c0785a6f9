/*
 * Keeps the ice count and its bar in step: methods that change the count then call
 * UpdateStackSize, which snaps or tweens the bar to the height from BarTarget. FixedUpdate runs
 * the squeeze test, which turns the overlap with a ceiling into a number of units and passes it to
 * Shatter. Shatter measures the top of the stack before and after the bar shrinks and drops pieces
 * along the lost stretch. EmptyBarAnim sets _completed, which blocks further adding and consuming
 * until Init clears it. Start must have fetched the flash material before the fade effect can
 * show.
 */
#include "gameplay/IceCube.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TuningRange.h"
#include "engine/math/SaturatingInt.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/IceEconomy.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/RampDrawing.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

using engine::Vector3;

namespace {

// About half of the cube's volume lies inside the sphere, so two tries are enough on average. Each
// try uses three random draws, so the number of draws varies from call to call.
Vector3 InsideUnitSphere() {
    // Rejection sampling; the cap only guards against a broken generator.
    for (int i = 0; i < 64; ++i) {
        Vector3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                  engine::Random::Range(-1.0f, 1.0f));
        if (v.SqrMagnitude() <= 1) return v;
    }
    return Vector3::zero();
}

// The count after adding a (floored) amount, stopped at the 32-bit limits.
int AddCapacity(int count, double amount) {
    // Flooring goes toward minus infinity: 7.5 adds 7, and -0.5 takes away 1.
    const double step = std::floor(amount);
    // NaN is the one value unequal to itself; it leaves the count as it was.
    if (!(step == step)) return count;
    // Converting an out-of-range double to an integer is undefined, so the step is clamped first.
    // The limit of 2^32 is wider than the whole int range, so a clamped step still saturates any
    // count.
    const double limit = 4294967296.0;
    return engine::SaturatingAdd(count, static_cast<int64_t>(std::clamp(step, -limit, limit)));
}

}  // namespace

// Works from the floor, so 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. NaN fails both comparisons
// and comes out as NaN, which SqueezeKeepCount tests for.
double IceCube::RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

int IceCube::SqueezeKeepCount(float ceilingTopY, float stackMinY, float stackMaxY, int count) {
    const float height = stackMaxY - stackMinY;
    if (!(height > 0)) return count;
    // A stack from 0 to 2 with 100 units under a ceiling topping out at 1.2 keeps (1.2 - 0.2 - 0)
    // / 2 * 100 = 50. The share is not limited to the count: a ceiling top well above the stack
    // gives more than count.
    const double share = (static_cast<double>(ceilingTopY) - kSqueezeMargin - stackMinY) / height * count;
    const double kept = RoundHalfToEven(share);
    if (!(kept == kept)) return count;
    return static_cast<int>(std::clamp(kept, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float IceCube::BarTarget() const {
    // 100 units at the default height of 0.007 give a bar of 0.7, or 0.35 at a PlayerScale of 2. A
    // scale of 0 is treated as 1 to avoid dividing by zero.
    const float scale = IceEconomy::Current().PlayerScale;
    return PlatformHeight * static_cast<float>(_plateformCapacity) / (scale != 0 ? scale : 1.0f);
}

int IceCube::StartCapacity(int plateformStartCapacity) {
    return engine::TuningRange::Clamp("GameController.PlateformStartCapacity", plateformStartCapacity, 0,
                                      LevelLimits::kMaxStartCapacity);
}

// Clearing _completed makes the stack usable again after EmptyBarAnim. The zero duration sets the
// bar at once, without a tween.
void IceCube::Init(int plateformStartCapacity) {
    _plateformCapacity = StartCapacity(plateformStartCapacity);
    _completed = false;
    UpdateStackSize(0, false);
    ApplyNormalColor();
}

void IceCube::IncreaseCapacity(bool bonus) {
    if (_completed) return;
    const IceEconomy& eco = IceEconomy::Current();
    // With the default economy a plain collectible adds 5 and a bonus adds 5 * 1.5 = 7.5, floored
    // to 7.
    _plateformCapacity = AddCapacity(_plateformCapacity, eco.CollectibleValue * (bonus ? eco.MegaCollectibleMultiplier : 1.0f));
    IncreasePlatfoemEffect();
    UpdateStackSize(kBarSeconds, false);
}

// Unlike the collectible overload, this one ignores the economy values and plays no pickup effect.
void IceCube::IncreaseCapacity(float amount) {
    if (_completed) return;
    _plateformCapacity = AddCapacity(_plateformCapacity, amount);
    UpdateStackSize(kBarSeconds, false);
}

void IceCube::ConsumePlatform() {
    if (_plateformCapacity <= 0 || _completed) return;
    _plateformCapacity -= 1;
    UpdateStackSize(kBarSeconds, true);
}

// The new height comes from the current count, so callers must change _plateformCapacity first.
void IceCube::UpdateStackSize(float duration, bool consume) {
    const float target = BarTarget();
    // The running sequence has to go first: an earlier one that was emptying the bar could
    // otherwise hide it through its callback after ice had been added.
    barSequence.Kill();
    barSequence = {};
    engine::Transform* root = IceRoot.Get();
    // Shatter relies on this branch having changed the scale by the time it returns, because it
    // reads the top marker right afterwards. No consume effect plays here.
    if (duration == 0) {
        if (root) {
            root->SetLocalScale(Vector3(1, target, 1));
            root->gameObject()->SetActive(target > 0);
        }
        return;
    }
    // Placed before the root check so that the flash still plays when there is no bar.
    if (consume) ConsumePlatformEffect(0);
    if (!root) return;
    engine::GameObject* rootObject = root->gameObject();
    barSequence = engine::TweenManager::Main().NewSequence(rootObject, root->Life());
    if (consume) {
        barSequence.Append(engine::DOScaleY(root, target, duration).SetEase(engine::Ease::OutQuad));
        // The exact comparison holds because a count of 0 makes the product exactly 0. The bar is
        // hidden only once the shrink has finished.
        if (target == 0) {
            // The callback keeps a handle and looks it up again, as the object may be gone by the
            // time the tween ends.
            engine::Handle<engine::GameObject> h(rootObject);
            barSequence.AppendCallback([h] {
                if (engine::GameObject* go = h.Get()) go->SetActive(false);
            });
        }
    } else {
        // An emptied bar was switched off, so it must be switched on before it can be seen
        // growing.
        rootObject->SetActive(true);
        const float scale = IceEconomy::Current().PlayerScale;
        // The duration is split 60/40: for 0.2 s the bar rises past its target in 0.12 s and
        // settles in 0.08 s. The overshoot is divided by the player scale just as the target is.
        barSequence.Append(engine::DOScaleY(root, target + kBarOvershoot / (scale != 0 ? scale : 1.0f), 0.6f * duration)
                               .SetEase(engine::Ease::OutQuad));
        barSequence.Append(engine::DOScaleY(root, target, 0.4f * duration).SetEase(engine::Ease::InQuad));
    }
}

void IceCube::EmptyBarAnim(float finishAnimDuration) {
    // The count is zeroed before the update so that the bar tweens down to 0 and then hides.
    _plateformCapacity = 0;
    _completed = true;
    UpdateStackSize(finishAnimDuration, true);
    // This replaces the fade that UpdateStackSize may just have started with no delay, so the
    // flash stays lit until the bar has emptied.
    ConsumePlatformEffect(finishAnimDuration);
}

void IceCube::ConsumePlatformEffect(float delay) {
    if (!_fxMat) return;
    engine::Material* mat = _fxMat.get();
    // Without this, an older fade would go on writing the colour alongside the new one.
    engine::DOKill(mat);
    mat->SetColor(engine::Color(1, 1, 1, 0.8f));
    // The tween's callbacks share ownership of the material, so it lives as long as they do. The
    // flash shows at 0.8 alpha at once, holds for the delay plus 0.1 s, then fades over 0.3 s.
    std::shared_ptr<engine::Material> keep = _fxMat;
    engine::DOFade([keep] { return keep->color(); }, [keep](engine::Color c) { keep->SetColor(c); }, 0.0f, 0.3f, mat,
                   Life())
        .SetDelay(delay + 0.1f)
        .SetEase(engine::Ease::InQuad);
}

void IceCube::IncreasePlatfoemEffect() {
    if (engine::GameObject* fx = AddIceFX.Get()) {
        engine::GameObject* copy = engine::GameObject::Instantiate(fx, IceComsuptionFXRoot.Get());
        if (copy) {
            copy->transform()->SetLocalPosition(Vector3::zero());
            copy->transform()->SetLocalRotation(engine::Quaternion::identity());
            engine::Object::Destroy(copy, kAddIceFXSeconds);
        }
    }
    ConsumePlatformEffect(0);
    if (engine::Transform* flash = IceComsuptionFX.Get()) {
        // Finishes a flash still in progress, so that quick pickups each start from the same small
        // scale instead of two sequences competing.
        engine::DOComplete(flash);
        flash->SetLocalScale(Vector3(0.3f, 0.1f, 0.3f));
        engine::Sequence seq = engine::TweenManager::Main().NewSequence(flash, flash->Life());
        seq.Append(engine::DOScale(flash, Vector3(0.8f, 0.3f, 0.8f), 0.3f));
        seq.Append(engine::DOScale(flash, Vector3(0.5f, 0.1f, 0.5f), 0.2f));
    }
}

// The equipped skin comes first, then the skin of the main drawing; with neither, the colour
// stays. The colour is written to the shared material, so other renderers using it change too.
void IceCube::ApplyNormalColor() {
    std::shared_ptr<const RampSkin> skin = EquippedSkin;
    if (!skin)
        if (RampDrawing* drawing = RampDrawing::Main()) skin = drawing->Skin;
    engine::MeshRenderer* renderer = IceRenderer.Get();
    if (!skin || !renderer) return;
    if (auto mat = renderer->sharedMaterial()) mat->SetColor(skin->CollectibleColor.Evaluate(0));
}

void IceCube::RefreshVisual(bool isBoost, bool force) {
    // A forced call repaints whatever the current state and leaves isInBoost alone; an unforced
    // one acts only on a change.
    if (!force) {
        if (isBoost == isInBoost) return;
        isInBoost = isBoost;
    }
    engine::MeshRenderer* renderer = IceRenderer.Get();
    std::shared_ptr<engine::Material> mat = renderer ? renderer->sharedMaterial() : nullptr;
    // The boost tween loops forever and would overwrite the normal colour if it were not stopped
    // here.
    if (mat) engine::DOKill(mat.get());
    if (isBoost) {
        if (!mat) return;
        mat->SetColor(BoostIceColor);
        engine::DOColor([mat] { return mat->color(); }, [mat](engine::Color c) { mat->SetColor(c); },
                        engine::Color::white(), 0.2f, mat.get(), Life())
            .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        ApplyNormalColor();
    }
}

void IceCube::Shatter(int nbToShatter, bool selfDestruct) {
    // Amounts outside 1..capacity do nothing. CheckSqueeze depends on this when the whole stack
    // fits and its difference is zero or negative.
    if (nbToShatter < 1 || nbToShatter > _plateformCapacity) return;
    // The pitch is drawn whether or not anything plays, so the draws do not
    // depend on which sound service is there.
    const float pitch = engine::Random::Range(kBreakStackPitchMin, kBreakStackPitchMax);
    if (PlayBreakStackSound) {
        PlayBreakStackSound(pitch);
    } else if (SimpleSoundManager* sounds = SimpleSoundManager::Instance()) {
        sounds->PlayOnce(kBreakStackSound, false, kBreakStackVolume, pitch, kBreakStackMinDelay);
    }
    // The old top must be read before the bar shrinks, the new one after; pieces are spread
    // between the two. Without a marker both points are the component's own position.
    const Vector3 top0 = MaxIceCubePos ? MaxIceCubePos->position() : transform()->position();
    _plateformCapacity -= nbToShatter;
    UpdateStackSize(0, false);
    const Vector3 top1 = MaxIceCubePos ? MaxIceCubePos->position() : transform()->position();

    _lastPieces.clear();
    engine::GameObject* prefab = IcePiecePrefab.Get();
    if (!prefab) return;
    std::vector<engine::Handle<engine::GameObject>> remembered;
    // Losing 12 units gives k = 0, 5 and 10, so three pieces at t = 0, 0.42 and 0.83. The 64-bit
    // counter cannot overflow when the loss is close to the int limit.
    for (int64_t k = 0; k < nbToShatter; k += kUnitsPerPiece) {
        const float t = static_cast<float>(k) / static_cast<float>(nbToShatter);
        engine::GameObject* piece =
            engine::GameObject::Instantiate(prefab, Vector3::Lerp(top0, top1, t), transform()->rotation());
        if (!piece) continue;
        if (engine::Transform* root = CleanRoot.Get()) piece->transform()->SetParent(root, true);
        for (engine::Rigidbody* body : piece->GetComponentsInChildren<engine::Rigidbody>())
            body->AddForce(InsideUnitSphere() * kPieceImpulse, engine::ForceMode::Impulse);
        _lastPieces.emplace_back(piece);
        if (selfDestruct) remembered.emplace_back(piece);
    }
    // The delayed call owns its own list of handles, since the next Shatter clears _lastPieces
    // while these pieces may still be falling.
    if (selfDestruct && !remembered.empty()) {
        engine::DelayedCalls::Main().Call(
            kPieceLifeSeconds,
            [remembered] {
                for (const auto& h : remembered) engine::Object::Destroy(h.Get());
            },
            true, Life());
    }
}

void IceCube::ShatterAll(bool selfDestruct) {
    // Resets the colour even when the count is 0, in which case Shatter returns at once.
    RefreshVisual(false, true);
    Shatter(_plateformCapacity, selfDestruct);
}

void IceCube::ResetPos() {
    engine::Transform* t = transform();
    // Stops earlier tweens on this transform so they do not pull against the two started here.
    engine::DOKill(t);
    engine::DOLocalRotate(t, Vector3::zero(), 0.2f);
    engine::DOLocalMove(t, Vector3::zero(), 0.2f);
}

void IceCube::CheckSqueeze() {
    engine::Transform* ice = Ice.Get();
    engine::MeshRenderer* renderer = IceRenderer.Get();
    if (!ice || !renderer) return;
    // The box query takes half extents, hence the 0.5. Only the first collider returned is
    // examined.
    const std::vector<engine::Collider*> hits =
        engine::Physics::OverlapBox(ice->position(), ice->localScale() * 0.5f, ice->rotation(), FloorLayer);
    if (hits.empty() || !hits.front()) return;
    const engine::Bounds B = hits.front()->bounds();
    _bound = B;
    const engine::Bounds I = renderer->bounds();
    // Only a collider whose underside is above the foot of the ice counts as a ceiling; one that
    // starts lower, such as the ground, is ignored.
    if (B.min().y > I.min().y) {
        const int keep = SqueezeKeepCount(B.max().y, I.min().y, I.max().y, _plateformCapacity);
        // Saturating subtraction is needed because keep can be as low as the smallest int.
        Shatter(engine::SaturatingSub(_plateformCapacity, keep), true);
    }
}

void IceCube::Start() {
    // Until this has run, or if the flash has no renderer, _fxMat is null and
    // ConsumePlatformEffect returns without doing anything.
    if (engine::Transform* flash = IceComsuptionFX.Get())
        if (auto* r = flash->GetComponent<engine::MeshRenderer>()) _fxMat = r->material();
    // Zero alpha keeps the flash invisible until the first effect.
    if (_fxMat) _fxMat->SetColor(engine::Color(1, 1, 1, 0));
}

void IceCube::Update() {
#ifndef NDEBUG
    // A debug key: a bonus collectible's worth of ice.
    if (engine::Input::GetKeyDown(engine::KeyCode::J)) IncreaseCapacity(true);
#endif
}

// The copy is built field by field, so a new design-time field must be added here as well. Count,
// tweens, flash material and boost state are not copied: a clone holds 0 units until Init.
std::unique_ptr<engine::Component> IceCube::Clone() const {
    auto c = std::make_unique<IceCube>();
    c->FloorLayer = FloorLayer;
    c->MaxIceCubePos = MaxIceCubePos;
    c->Ice = Ice;
    c->IceRenderer = IceRenderer;
    c->IcePiecePrefab = IcePiecePrefab;
    c->IceConsumptionPrefab = IceConsumptionPrefab;
    c->AddIceFX = AddIceFX;
    c->ClassicIceColor = ClassicIceColor;
    c->BoostIceColor = BoostIceColor;
    c->PlatformHeight = PlatformHeight;
    c->IceRoot = IceRoot;
    c->IceComsuptionFXRoot = IceComsuptionFXRoot;
    c->IceComsuptionFX = IceComsuptionFX;
    c->EquippedSkin = EquippedSkin;
    c->CleanRoot = CleanRoot;
    c->PlayBreakStackSound = PlayBreakStackSound;
    return c;
}

// The piece and effect templates and CleanRoot are not remapped, so a clone goes on using the same
// ones as its source.
void IceCube::RemapReferences(const engine::CloneMap& map) {
    MaxIceCubePos = map.Remap(MaxIceCubePos);
    Ice = map.Remap(Ice);
    IceRenderer = map.Remap(IceRenderer);
    IceRoot = map.Remap(IceRoot);
    IceComsuptionFXRoot = map.Remap(IceComsuptionFXRoot);
    IceComsuptionFX = map.Remap(IceComsuptionFX);
}

// Moves the effect root to the top marker after the frame's Update calls, so effects follow the
// stack's changing height.
void IceCube::LateUpdate() {
    engine::Transform* root = IceComsuptionFXRoot.Get();
    engine::Transform* top = MaxIceCubePos.Get();
    if (root && top) root->SetPosition(top->position());
}

void IceCube::FixedUpdate() { CheckSqueeze(); }

}  // namespace Nivra
