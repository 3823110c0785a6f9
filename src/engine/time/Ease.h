#pragma once
// Easing curves: map the linear progress t in [0, 1] to the eased progress.
// The standard formulas (in, out, in-out of quad, cubic, quint, sine, expo,
// back); every curve gives 0 at t = 0 and 1 at t = 1, the back curves
// overshoot in between. The default of a tween is OutQuad; of a sequence,
// Linear.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};

struct Easing {
    static constexpr Ease Default = Ease::OutQuad;
    // The overshoot of the back curves (about 10%).
    static constexpr float BackOvershoot = 1.70158f;

    // t is clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

}  // namespace engine
