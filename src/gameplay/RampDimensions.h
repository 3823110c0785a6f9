#pragma once
// Segment size tuning: the game controller's fields, read by every segment
// when it rebuilds. The owner of the live values (the drawing, on the game
// controller) registers itself with Use; until then the defaults below apply.
namespace Nivra {

struct RampDimensions {
    float PlateformLength = 1;    // the longest a drawn segment may be
    float PlateformWidth = 5;     // along z
    float PlateformHeight = 0.5f; // thickness

    // The registered values, else the defaults. Never null.
    static const RampDimensions& Current() { return active_ ? *active_ : Defaults(); }
    // `source` must outlive its registration; Forget(source) ends it.
    static void Use(const RampDimensions* source) { active_ = source; }
    static void Forget(const RampDimensions* source) {
        if (active_ == source) active_ = nullptr;
    }

private:
    static const RampDimensions& Defaults() {
        static const RampDimensions d;
        return d;
    }
    static inline const RampDimensions* active_ = nullptr;
};

}  // namespace Nivra
