/*
 * Computes eased progress from a curve and a linear progress t. Evaluate settles both ends before
 * it picks a formula, so the formulas only see t strictly between 0 and 1; the in-out power curves
 * share InOutPow.
 */
#include "engine/time/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kC1 = Easing::BackOvershoot;
constexpr float kC2 = kC1 * 1.525f;  // in-out back
constexpr float kC3 = kC1 + 1.0f;

// Repeated multiplication, so a negative base works, as OutBack needs for t - 1.
float Pow(float b, int e) {
    float r = 1;
    for (int i = 0; i < e; ++i) r *= b;
    return r;
}

// In-out built from the power curve: 2^(n-1) t^n, then the mirror.
float InOutPow(float t, int n) {
    // For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875. Both
    // halves meet at 0.5.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN too
    // The exact ends matter for the expo curves: the InExpo formula at t = 0 would give 2^-10,
    // about 0.001, instead of 0.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - Pow(1.0f - t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuint: return Pow(t, 5);
        case Ease::OutQuint: return 1.0f - Pow(1.0f - t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // Dips below 0 first: at t = 0.5 it is about 0.338 - 0.425 = -0.088. OutBack mirrors this
        // and reaches about 1.088 there, so callers must accept results outside [0, 1].
        case Ease::InBack: return kC3 * t * t * t - kC1 * t * t;
        case Ease::OutBack: return 1.0f + kC3 * Pow(t - 1.0f, 3) + kC1 * Pow(t - 1.0f, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (Pow(2.0f * t, 2) * ((kC2 + 1.0f) * 2.0f * t - kC2)) / 2.0f
                            : (Pow(2.0f * t - 2.0f, 2) * ((kC2 + 1.0f) * (t * 2.0f - 2.0f) + kC2) + 2.0f) / 2.0f;
    }
    // Reached for a value that is not an enumerator, which then behaves as Linear.
    return t;
}

const char* Easing::Name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
    }
    return "Unknown";
}

}  // namespace engine
