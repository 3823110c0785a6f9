#pragma once
// What a tween animates, behind one small interface so the timing code in
// TweenCore is not a template: a value read through a getter and written
// through a setter, or a plain function of the eased progress.
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::detail {

class TweenValue {
public:
    virtual ~TweenValue() = default;
    // At the tween's start: read the start value (and the end, when relative).
    virtual void Capture(bool relative) = 0;
    // eased: the eased progress, 0 = start, 1 = end; may overshoot.
    virtual void Apply(float eased) = 0;
    // From(): jump to the given value now and tween back to the current one.
    virtual void JumpToFrom(bool relative) = 0;
};

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
// Rotations do not overshoot: back curves are clamped to the arc.
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

// "Relative" end values: added to the start; rotations are composed.
template <typename T>
T TweenOffset(T start, T by) { return start + by; }
inline Quaternion TweenOffset(Quaternion start, Quaternion by) { return start * by; }

template <typename T>
class GetSetValue final : public TweenValue {
public:
    GetSetValue(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), given_(end), end_(end) {}

    void Capture(bool relative) override {
        start_ = get_();
        if (!from_) end_ = relative ? TweenOffset(start_, given_) : given_;
    }
    void Apply(float eased) override { set_(TweenLerp(start_, end_, eased)); }
    void JumpToFrom(bool relative) override {
        T current = get_();
        end_ = current;
        from_ = true;
        set_(relative ? TweenOffset(current, given_) : given_);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;
    T start_{};
    T end_;
    bool from_ = false;
};

// A value with no object behind it: reports lerp(from, to, eased).
class FloatValue final : public TweenValue {
public:
    FloatValue(float from, float to, std::function<void(float)> report)
        : from_(from), to_(to), report_(std::move(report)) {}
    void Capture(bool) override {}
    void Apply(float eased) override { report_(TweenLerp(from_, to_, eased)); }
    void JumpToFrom(bool) override { std::swap(from_, to_); }

private:
    float from_, to_;
    std::function<void(float)> report_;
};

}  // namespace engine::detail
