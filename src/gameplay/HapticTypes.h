#pragma once
// Named haptic feedbacks; the values are stable (scripts and saved settings use them).
namespace Nivra {

enum class HapticTypes {
    SelectionChange = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

}  // namespace Nivra
