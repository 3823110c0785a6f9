#pragma once
// Ready-made tweens on transforms and coloured things, in the names a game
// developer expects:
//
//   engine::DOMove(transform, Vector3(3, 0, 0), 0.5f).SetEase(Ease::OutBack);
//   engine::DOPunchScale(button->transform(), Vector3(0.2f, 0.2f, 0.2f), 0.3f);
//   engine::DOFade(image, 0.0f, 0.25f);
//   engine::DOKill(transform);   // every tween of that transform
//
// Every shortcut on an object uses the object as the tween's target (so
// TweenManager::KillAll(object) and DOKill(object) find it) and ties the
// tween to the object's Life(), so it dies silently with the object. A null
// object is logged and gives an empty handle that ignores every call.
//
// The object-taking shortcuts are templates on the shape of the object, not
// on its class: anything with the members of engine::Transform (position,
// local position, scale, rotation, Life) works, anything with color() and
// SetColor(Color) gets the colour tweens, anything with anchoredPosition()
// and SetAnchoredPosition(Vector2) gets the anchored moves. This keeps the
// time library free of the scene library it sits under.
//
// Punches and shakes move the value away from where it is when the tween
// starts and bring it back there exactly at the end (and on Complete).
// They play linearly by default; their own curve gives the motion. Shakes
// draw their path from a small generator of their own, seeded per tween, so
// they never take draws from engine::Random (the level generator's order
// depends on its draws) and play the same way in every run.
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenManager.h"

namespace engine {

// How a rotation given as Euler angles is reached: Fast takes the shortest
// way (a quaternion arc, so 360 means no turn); FastBeyond360 tweens the
// angles themselves, so (0, 0, 720) turns twice.
enum class RotateMode { Fast, FastBeyond360 };

// Defaults of the punch and shake shortcuts.
struct TweenShake {
    static constexpr int DefaultVibrato = 10;        // swings over the whole tween
    static constexpr float DefaultElasticity = 1.0f;  // 0: never past the start; 1: as far back as forth
    static constexpr float DefaultRandomness = 90.0f; // degrees a shake may turn away from a straight back-and-forth
    // A shake with more keys than this would be noise finer than any frame.
    static constexpr int MaxShakeKeys = 2000;
};

namespace tweenshape {

// Offset of a punch at linear progress t in [0, 1]: `vibrato` half swings,
// the first towards `punch`, fading linearly to zero at t = 1; the swings
// back are scaled by `elasticity` (clamped to [0, 1]). Zero at 0 and 1.
Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity);

// The small generator shakes draw from (xorshift32). Seed 0 is replaced by a
// fixed non-zero value, since xorshift would stay at 0.
class ShakeGenerator {
public:
    explicit ShakeGenerator(uint32_t seed);
    uint32_t Next();
    float Value();                 // [0, 1)
    float Range(float a, float b); // [a, b)

private:
    uint32_t state_;
};

// Seeds for shakes made without one: a counter of our own, mixed, so two
// shakes in a row differ and a run replays the same seeds in the same order.
uint32_t NextShakeSeed();
void ResetShakeSeedsForTests();

// A shake: about `vibrato` random offsets within `strength` (per axis), one
// after another, each turned by up to `randomness` degrees away from the
// direction opposite the previous one, starting and ending at zero, fading
// out when asked.
class ShakePath {
public:
    ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, uint32_t seed);
    // Offset at linear progress t (clamped to [0, 1]); zero at 0 and 1.
    Vector3 At(float t) const;
    size_t KeyCount() const { return keys_.size(); }

private:
    std::vector<Vector3> keys_;
};

}  // namespace tweenshape

// --- building blocks on a getter and a setter --------------------------------
// The object shortcuts below are made of these; they also serve anything the
// shortcuts do not know (a material colour, a mixer level).

// Colour to `to`; alpha of a colour to `alpha` (r, g, b untouched).
Tween DOColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
              const void* target = nullptr, LifeToken tie = {});
Tween DOFade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration,
             const void* target = nullptr, LifeToken tie = {});
// Punch or shake of a vector value (position, scale), added to the start value.
Tween DOPunchVector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
                    int vibrato, float elasticity, const void* target = nullptr, LifeToken tie = {});
Tween DOShakeVector(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
                    int vibrato, float randomness, bool fadeOut, const void* target = nullptr, LifeToken tie = {},
                    uint32_t seed = 0);
// Punch or shake of a rotation by Euler degrees, composed after the start rotation.
Tween DOPunchRotationValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 punch,
                           float duration, int vibrato, float elasticity, const void* target = nullptr,
                           LifeToken tie = {});
Tween DOShakeRotationValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, float duration,
                           Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           const void* target = nullptr, LifeToken tie = {}, uint32_t seed = 0);
// Straight to `end` plus `numJumps` arcs of height `jumpPower` along world up.
Tween DOJumpVector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float jumpPower,
                   int numJumps, float duration, const void* target = nullptr, LifeToken tie = {});
// A rotation given as Euler degrees, reached as `mode` says.
Tween DORotateValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 eulerTo,
                    float duration, RotateMode mode, const void* target = nullptr, LifeToken tie = {});

namespace detail {
// Logs a shortcut called on a null object; returns the empty handle.
Tween RefuseNullTarget(const char* shortcut);
}  // namespace detail

// --- shapes of the objects the shortcuts accept -------------------------------

template <class T>
concept TweenTransform = requires(T& t, Vector3 v, Quaternion q) {
    { t.position() } -> std::convertible_to<Vector3>;
    t.SetPosition(v);
    { t.localPosition() } -> std::convertible_to<Vector3>;
    t.SetLocalPosition(v);
    { t.localScale() } -> std::convertible_to<Vector3>;
    t.SetLocalScale(v);
    { t.rotation() } -> std::convertible_to<Quaternion>;
    t.SetRotation(q);
    { t.localRotation() } -> std::convertible_to<Quaternion>;
    t.SetLocalRotation(q);
    { t.Life() } -> std::convertible_to<LifeToken>;
};

template <class T>
concept TweenColored = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
    { t.Life() } -> std::convertible_to<LifeToken>;
};

template <class T>
concept TweenAnchored = requires(T& t, Vector2 v) {
    { t.anchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
    { t.Life() } -> std::convertible_to<LifeToken>;
};

// --- kill and complete by object ----------------------------------------------

// Kills (or completes) every tween whose target is `object`; returns how many.
inline int DOKill(const void* object, bool complete = false) {
    return TweenManager::Main().KillAll(object, complete);
}
inline int DOComplete(const void* object) { return TweenManager::Main().KillAll(object, true); }
inline bool DOIsTweening(const void* object) { return TweenManager::Main().IsTweening(object); }

// --- moves ------------------------------------------------------------------

template <TweenTransform T>
Tween DOMove(T* t, Vector3 to, float duration) {
    if (!t) return detail::RefuseNullTarget("DOMove");
    return TweenManager::Main().To<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); },
                                            to, duration, t, t->Life());
}

template <TweenTransform T>
Tween DOLocalMove(T* t, Vector3 to, float duration) {
    if (!t) return detail::RefuseNullTarget("DOLocalMove");
    return TweenManager::Main().To<Vector3>([t] { return t->localPosition(); },
                                            [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration, t, t->Life());
}

namespace detail {
// One axis (0 x, 1 y, 2 z) of the world or local position.
template <TweenTransform T>
Tween MoveAxis(T* t, int axis, bool local, float to, float duration, const char* name) {
    if (!t) return RefuseNullTarget(name);
    return TweenManager::Main().To<float>(
        [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; },
        [t, axis, local](float v) {
            Vector3 p = local ? t->localPosition() : t->position();
            p[axis] = v;
            if (local) t->SetLocalPosition(p);
            else t->SetPosition(p);
        },
        to, duration, t, t->Life());
}
template <TweenTransform T>
Tween ScaleAxis(T* t, int axis, float to, float duration, const char* name) {
    if (!t) return RefuseNullTarget(name);
    return TweenManager::Main().To<float>([t, axis] { return t->localScale()[axis]; },
                                          [t, axis](float v) {
                                              Vector3 s = t->localScale();
                                              s[axis] = v;
                                              t->SetLocalScale(s);
                                          },
                                          to, duration, t, t->Life());
}
}  // namespace detail

template <TweenTransform T> Tween DOMoveX(T* t, float to, float d) { return detail::MoveAxis(t, 0, false, to, d, "DOMoveX"); }
template <TweenTransform T> Tween DOMoveY(T* t, float to, float d) { return detail::MoveAxis(t, 1, false, to, d, "DOMoveY"); }
template <TweenTransform T> Tween DOMoveZ(T* t, float to, float d) { return detail::MoveAxis(t, 2, false, to, d, "DOMoveZ"); }
template <TweenTransform T> Tween DOLocalMoveX(T* t, float to, float d) { return detail::MoveAxis(t, 0, true, to, d, "DOLocalMoveX"); }
template <TweenTransform T> Tween DOLocalMoveY(T* t, float to, float d) { return detail::MoveAxis(t, 1, true, to, d, "DOLocalMoveY"); }
template <TweenTransform T> Tween DOLocalMoveZ(T* t, float to, float d) { return detail::MoveAxis(t, 2, true, to, d, "DOLocalMoveZ"); }

// World-space jump: to `end` with `numJumps` arcs `jumpPower` high.
template <TweenTransform T>
Tween DOJump(T* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!t) return detail::RefuseNullTarget("DOJump");
    return DOJumpVector([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, jumpPower,
                        numJumps, duration, t, t->Life());
}
template <TweenTransform T>
Tween DOLocalJump(T* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!t) return detail::RefuseNullTarget("DOLocalJump");
    return DOJumpVector([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end,
                        jumpPower, numJumps, duration, t, t->Life());
}

// --- scale (local) ----------------------------------------------------------
// "Scale from": DOScale(t, from, d).From() jumps to `from` and tweens back.

template <TweenTransform T>
Tween DOScale(T* t, Vector3 to, float duration) {
    if (!t) return detail::RefuseNullTarget("DOScale");
    return TweenManager::Main().To<Vector3>([t] { return t->localScale(); },
                                            [t](Vector3 s) { t->SetLocalScale(s); }, to, duration, t, t->Life());
}
template <TweenTransform T>
Tween DOScale(T* t, float to, float duration) {
    return DOScale(t, Vector3(to, to, to), duration);
}
template <TweenTransform T> Tween DOScaleX(T* t, float to, float d) { return detail::ScaleAxis(t, 0, to, d, "DOScaleX"); }
template <TweenTransform T> Tween DOScaleY(T* t, float to, float d) { return detail::ScaleAxis(t, 1, to, d, "DOScaleY"); }
template <TweenTransform T> Tween DOScaleZ(T* t, float to, float d) { return detail::ScaleAxis(t, 2, to, d, "DOScaleZ"); }

// --- rotation ---------------------------------------------------------------

template <TweenTransform T>
Tween DORotate(T* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast) {
    if (!t) return detail::RefuseNullTarget("DORotate");
    return DORotateValue([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, euler, duration,
                         mode, t, t->Life());
}
template <TweenTransform T>
Tween DOLocalRotate(T* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast) {
    if (!t) return detail::RefuseNullTarget("DOLocalRotate");
    return DORotateValue([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, euler,
                         duration, mode, t, t->Life());
}
template <TweenTransform T>
Tween DORotateQuaternion(T* t, Quaternion to, float duration) {
    if (!t) return detail::RefuseNullTarget("DORotateQuaternion");
    return TweenManager::Main().To<Quaternion>([t] { return t->rotation(); },
                                               [t](Quaternion q) { t->SetRotation(q); }, to, duration, t, t->Life());
}
template <TweenTransform T>
Tween DOLocalRotateQuaternion(T* t, Quaternion to, float duration) {
    if (!t) return detail::RefuseNullTarget("DOLocalRotateQuaternion");
    return TweenManager::Main().To<Quaternion>([t] { return t->localRotation(); },
                                               [t](Quaternion q) { t->SetLocalRotation(q); }, to, duration, t,
                                               t->Life());
}

// --- punches (local values) --------------------------------------------------

template <TweenTransform T>
Tween DOPunchPosition(T* t, Vector3 punch, float duration, int vibrato = TweenShake::DefaultVibrato,
                      float elasticity = TweenShake::DefaultElasticity) {
    if (!t) return detail::RefuseNullTarget("DOPunchPosition");
    return DOPunchVector([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, punch,
                         duration, vibrato, elasticity, t, t->Life());
}
template <TweenTransform T>
Tween DOPunchScale(T* t, Vector3 punch, float duration, int vibrato = TweenShake::DefaultVibrato,
                   float elasticity = TweenShake::DefaultElasticity) {
    if (!t) return detail::RefuseNullTarget("DOPunchScale");
    return DOPunchVector([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, duration,
                         vibrato, elasticity, t, t->Life());
}
template <TweenTransform T>
Tween DOPunchRotation(T* t, Vector3 punchDegrees, float duration, int vibrato = TweenShake::DefaultVibrato,
                      float elasticity = TweenShake::DefaultElasticity) {
    if (!t) return detail::RefuseNullTarget("DOPunchRotation");
    return DOPunchRotationValue([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                                punchDegrees, duration, vibrato, elasticity, t, t->Life());
}

// --- shakes (local values) ---------------------------------------------------
// seed 0: the next seed of the shakes' own counter.

template <TweenTransform T>
Tween DOShakePosition(T* t, float duration, Vector3 strength, int vibrato = TweenShake::DefaultVibrato,
                      float randomness = TweenShake::DefaultRandomness, bool fadeOut = true, uint32_t seed = 0) {
    if (!t) return detail::RefuseNullTarget("DOShakePosition");
    return DOShakeVector([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, duration,
                         strength, vibrato, randomness, fadeOut, t, t->Life(), seed);
}
template <TweenTransform T>
Tween DOShakePosition(T* t, float duration, float strength = 1.0f, int vibrato = TweenShake::DefaultVibrato,
                      float randomness = TweenShake::DefaultRandomness, bool fadeOut = true, uint32_t seed = 0) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, seed);
}
template <TweenTransform T>
Tween DOShakeScale(T* t, float duration, Vector3 strength, int vibrato = TweenShake::DefaultVibrato,
                   float randomness = TweenShake::DefaultRandomness, bool fadeOut = true, uint32_t seed = 0) {
    if (!t) return detail::RefuseNullTarget("DOShakeScale");
    return DOShakeVector([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, duration,
                         strength, vibrato, randomness, fadeOut, t, t->Life(), seed);
}
template <TweenTransform T>
Tween DOShakeRotation(T* t, float duration, Vector3 strengthDegrees, int vibrato = TweenShake::DefaultVibrato,
                      float randomness = TweenShake::DefaultRandomness, bool fadeOut = true, uint32_t seed = 0) {
    if (!t) return detail::RefuseNullTarget("DOShakeRotation");
    return DOShakeRotationValue([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                                duration, strengthDegrees, vibrato, randomness, fadeOut, t, t->Life(), seed);
}
template <TweenTransform T>
Tween DOShakeRotation(T* t, float duration, float strengthDegrees = 90.0f, int vibrato = TweenShake::DefaultVibrato,
                      float randomness = TweenShake::DefaultRandomness, bool fadeOut = true, uint32_t seed = 0) {
    return DOShakeRotation(t, duration, Vector3(strengthDegrees, strengthDegrees, strengthDegrees), vibrato,
                           randomness, fadeOut, seed);
}

// --- colour and alpha -----------------------------------------------------------

template <TweenColored T>
Tween DOColor(T* c, Color to, float duration) {
    if (!c) return detail::RefuseNullTarget("DOColor");
    return DOColor([c] { return c->color(); }, [c](Color v) { c->SetColor(v); }, to, duration, c, c->Life());
}
template <TweenColored T>
Tween DOFade(T* c, float alpha, float duration) {
    if (!c) return detail::RefuseNullTarget("DOFade");
    return DOFade([c] { return c->color(); }, [c](Color v) { c->SetColor(v); }, alpha, duration, c, c->Life());
}

// --- anchored positions (screen elements) --------------------------------------

template <TweenAnchored T>
Tween DOAnchorPos(T* r, Vector2 to, float duration) {
    if (!r) return detail::RefuseNullTarget("DOAnchorPos");
    return TweenManager::Main().To<Vector2>([r] { return r->anchoredPosition(); },
                                            [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration, r,
                                            r->Life());
}
template <TweenAnchored T>
Tween DOAnchorPosX(T* r, float to, float duration) {
    if (!r) return detail::RefuseNullTarget("DOAnchorPosX");
    return TweenManager::Main().To<float>([r] { return r->anchoredPosition().x; },
                                          [r](float x) {
                                              Vector2 p = r->anchoredPosition();
                                              p.x = x;
                                              r->SetAnchoredPosition(p);
                                          },
                                          to, duration, r, r->Life());
}
template <TweenAnchored T>
Tween DOAnchorPosY(T* r, float to, float duration) {
    if (!r) return detail::RefuseNullTarget("DOAnchorPosY");
    return TweenManager::Main().To<float>([r] { return r->anchoredPosition().y; },
                                          [r](float y) {
                                              Vector2 p = r->anchoredPosition();
                                              p.y = y;
                                              r->SetAnchoredPosition(p);
                                          },
                                          to, duration, r, r->Life());
}

}  // namespace engine
