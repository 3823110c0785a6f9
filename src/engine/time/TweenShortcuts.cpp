/*
 * Builds ready-made tweens for colour, fade, punch, shake, jump and rotation out of a getter and a
 * setter. Colour, fade and rotation hand their end value straight to the main TweenManager. Punch,
 * shake and jump go through ShapeTween, which runs a float from 0 to 1 and computes each value
 * from that progress and the start value read when the tween starts. Punch and shake offsets are
 * zero at both ends, so those tweens finish where they began. Without a getter or a setter the
 * result is a warning and an empty handle.
 */
#include "engine/time/TweenShortcuts.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace tweenshape {

// The offset is a sine with one half wave per swing, faded linearly to 0. With vibrato 2,
// elasticity 0.5 and t 0.75, the sine is -1, elasticity halves it and the fade leaves a quarter:
// -0.125 of the punch.
Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::zero();  // NaN counts as the start
    const int swings = vibrato < 1 ? 1 : vibrato;
    float s = std::sin(Mathf::PI * static_cast<float>(swings) * t);
    // Elasticity scales only the swings to the far side: 0 never crosses the start, 1 swings back
    // in full.
    if (s < 0) s *= Mathf::Clamp01(std::isnan(elasticity) ? 0.0f : elasticity);
    return punch * (s * (1.0f - t));
}

// A state of 0 would stay 0 through every shift and xor, so a zero seed is replaced.
ShakeGenerator::ShakeGenerator(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

uint32_t ShakeGenerator::Next() {
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The result runs from 0
// up to, but never reaching, 1.
float ShakeGenerator::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float ShakeGenerator::Range(float a, float b) { return a + (b - a) * Value(); }

namespace {
uint32_t g_shakeCounter = 0;

uint32_t Mix(uint32_t x) {
    // A 32-bit finaliser: neighbouring counters give unrelated seeds.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}
}  // namespace

uint32_t NextShakeSeed() {
    // Never returns 0, because the shake functions take a seed of 0 as a request for a fresh one.
    uint32_t s = Mix(++g_shakeCounter);
    return s != 0 ? s : 1u;
}

void ResetShakeSeedsForTests() { g_shakeCounter = 0; }

// Lays down all keys in advance, about vibrato per second: vibrato 10 over 0.5 seconds gives 5
// segments and 6 keys, the first and last of them zero.
ShakePath::ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, uint32_t seed) {
    ShakeGenerator gen(seed);
    const float d = duration > 0 ? duration : 0.0f;
    const int v = vibrato < 1 ? 1 : vibrato;
    float wanted = std::round(static_cast<float>(v) * d);
    // At least two segments, so that one key between the zero ends can move. The upper limit is
    // tested before the cast, which keeps a huge product out of the int conversion.
    int segments = wanted < 2 ? 2 : (wanted > TweenShake::MaxShakeKeys ? TweenShake::MaxShakeKeys
                                                                       : static_cast<int>(wanted));
    // Chance that an axis keeps its side instead of swinging back: none for a
    // straight back-and-forth, one half at 180 degrees.
    const float r = std::isnan(randomness) ? 0.0f : Mathf::Clamp(randomness, 0.0f, 180.0f);
    // A randomness of 90 gives 0.25, so an axis swings to the other side three times out of four.
    const float keepSide = r / 360.0f;
    keys_.reserve(static_cast<size_t>(segments) + 1);
    keys_.push_back(Vector3::zero());
    Vector3 side(gen.Value() < 0.5f ? -1.0f : 1.0f, gen.Value() < 0.5f ? -1.0f : 1.0f,
                 gen.Value() < 0.5f ? -1.0f : 1.0f);
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the inner keys fade from 0.8 at key 1 to 0.2 at key 4.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        Vector3 key;
        for (int axis = 0; axis < 3; ++axis) {
            // The first inner key uses the sides drawn above and makes no draw here. All draws
            // share one stream, so adding or moving one changes the path a given seed produces.
            if (i > 1 && gen.Value() >= keepSide) side[axis] = -side[axis];
            key[axis] = side[axis] * gen.Range(0.5f, 1.0f) * strength[axis] * fade;
        }
        keys_.push_back(key);
    }
    keys_.push_back(Vector3::zero());
}

Vector3 ShakePath::At(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::zero();
    // Keys are evenly spaced in time: with 6 keys, t 0.5 gives position 2.5, halfway between keys
    // 2 and 3.
    const float pos = t * static_cast<float>(keys_.size() - 1);
    size_t i = static_cast<size_t>(pos);
    // For t just below 1 the product can round up to the last index, which has no key after it.
    if (i + 1 >= keys_.size()) return Vector3::zero();
    return Vector3::LerpUnclamped(keys_[i], keys_[i + 1], pos - static_cast<float>(i));
}

}  // namespace tweenshape

namespace detail {

Tween RefuseNullTarget(const char* shortcut) {
    Log::Warning(std::string("Tween: ") + shortcut + " on a missing object; nothing tweens");
    // The empty handle ignores whatever settings the caller chains onto it.
    return {};
}

}  // namespace detail

namespace {

// The constant true lets callers put the warning inside their condition; short-circuiting reaches
// it only when a function is missing.
bool Refuse(const char* what) {
    Log::Warning(std::string("Tween: ") + what + " without a getter or a setter; nothing tweens");
    return true;
}

// A tween of the value's start plus a shape of the progress. The start is
// read when the tween starts (its delay passed), through the float tween's
// getter, which the tween calls exactly then.
template <typename V>
Tween ShapeTween(std::function<V()> get, std::function<void(V)> set, std::function<V(const V&, float)> shape,
                 float duration, const void* target, LifeToken tie) {
    // Shared between two separate closures: the getter fills it at the start and the setter reads
    // it on every update.
    auto start = std::make_shared<V>();
    Tween tween = TweenManager::Main().To<float>(
        [get = std::move(get), start] {
            *start = get();
            return 0.0f;
        },
        [set = std::move(set), shape = std::move(shape), start](float p) { set(shape(*start, p)); }, 1.0f, duration,
        target, std::move(tie));
    // Keeps progress proportional to time, so swings and jumps are evenly spaced. A caller can
    // still set another ease before the tween starts.
    tween.SetEase(Ease::Linear);
    return tween;
}

}  // namespace

Tween DOColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
              const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DOColor")) return {};
    return TweenManager::Main().To<Color>(std::move(get), std::move(set), to, duration, target, std::move(tie));
}

Tween DOFade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration,
             const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DOFade")) return {};
    // The setter reads the current colour on every update and replaces only its alpha, so red,
    // green and blue changes made elsewhere during the fade survive.
    return TweenManager::Main().To<float>([get] { return get().a; },
                                          [get, set = std::move(set)](float a) { set(get().WithAlpha(a)); }, alpha,
                                          duration, target, std::move(tie));
}

Tween DOPunchVector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
                    int vibrato, float elasticity, const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DOPunch")) return {};
    return ShapeTween<Vector3>(
        std::move(get), std::move(set),
        [punch, vibrato, elasticity](const Vector3& start, float p) {
            return start + tweenshape::PunchOffset(punch, p, vibrato, elasticity);
        },
        duration, target, std::move(tie));
}

Tween DOShakeVector(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
                    int vibrato, float randomness, bool fadeOut, const void* target, LifeToken tie, uint32_t seed) {
    if ((!get || !set) && Refuse("DOShake")) return {};
    // The keys are computed once, here, and shared by every copy of the shape function. The start
    // value is still read only when the tween starts.
    auto path = std::make_shared<tweenshape::ShakePath>(duration, strength, vibrato, randomness, fadeOut,
                                                        seed != 0 ? seed : tweenshape::NextShakeSeed());
    return ShapeTween<Vector3>(
        std::move(get), std::move(set), [path](const Vector3& start, float p) { return start + path->At(p); },
        duration, target, std::move(tie));
}

Tween DOPunchRotationValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 punch,
                           float duration, int vibrato, float elasticity, const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DOPunchRotation")) return {};
    return ShapeTween<Quaternion>(
        std::move(get), std::move(set),
        [punch, vibrato, elasticity](const Quaternion& start, float p) {
            if (!(p > 0.0f) || p >= 1.0f) return start;  // exactly the start, not start * Euler(0)
            return start * Quaternion::Euler(tweenshape::PunchOffset(punch, p, vibrato, elasticity));
        },
        duration, target, std::move(tie));
}

Tween DOShakeRotationValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, float duration,
                           Vector3 strength, int vibrato, float randomness, bool fadeOut, const void* target,
                           LifeToken tie, uint32_t seed) {
    if ((!get || !set) && Refuse("DOShakeRotation")) return {};
    // The same kind of path as the vector shake, with each key read as Euler angles on top of the
    // start rotation.
    auto path = std::make_shared<tweenshape::ShakePath>(duration, strength, vibrato, randomness, fadeOut,
                                                        seed != 0 ? seed : tweenshape::NextShakeSeed());
    return ShapeTween<Quaternion>(
        std::move(get), std::move(set),
        [path](const Quaternion& start, float p) {
            if (!(p > 0.0f) || p >= 1.0f) return start;
            return start * Quaternion::Euler(path->At(p));
        },
        duration, target, std::move(tie));
}

Tween DOJumpVector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float jumpPower,
                   int numJumps, float duration, const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DOJump")) return {};
    const int jumps = numJumps < 1 ? 1 : numJumps;
    return ShapeTween<Vector3>(
        std::move(get), std::move(set),
        [end, jumpPower, jumps](const Vector3& start, float p) {
            // Returns the target itself, so the landing does not depend on rounding in the
            // interpolation or the arc.
            if (p >= 1.0f) return end;
            if (!(p > 0.0f)) return start;
            // The whole part of along is the jump number and f the progress within it. 4f(1 - f)
            // is a parabola that is 0 at take-off and landing and 1 in the middle. With 2 jumps
            // and p 0.25, f is 0.5, so the height is the full jumpPower above a point a quarter of
            // the way along the line.
            float along = p * static_cast<float>(jumps);
            float f = along - std::floor(along);
            return Vector3::LerpUnclamped(start, end, p) + Vector3::up() * (jumpPower * 4.0f * f * (1.0f - f));
        },
        duration, target, std::move(tie));
}

Tween DORotateValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 eulerTo,
                    float duration, RotateMode mode, const void* target, LifeToken tie) {
    if ((!get || !set) && Refuse("DORotate")) return {};
    // Fast interpolates between two orientations. The other modes interpolate the angles as plain
    // numbers, so going from 0 to 720 degrees on one axis passes through 360 and makes two full
    // turns.
    if (mode == RotateMode::Fast)
        return TweenManager::Main().To<Quaternion>(std::move(get), std::move(set), Quaternion::Euler(eulerTo),
                                                   duration, target, std::move(tie));
    return TweenManager::Main().To<Vector3>([get = std::move(get)] { return get().EulerAngles(); },
                                            [set = std::move(set)](Vector3 e) { set(Quaternion::Euler(e)); },
                                            eulerTo, duration, target, std::move(tie));
}

}  // namespace engine
