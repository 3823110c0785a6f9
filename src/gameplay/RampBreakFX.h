#pragma once
// The break effect of a segment (the game controller's SpawnFX_Plateform):
// a copy of the effect template at the segment's position, tinted with a
// random colour of the skin's particle gradient, emitting from the segment's
// mesh. Nothing here destroys a template's copy; the template's own lifetime
// decides. A segment broken with no effect hook set uses SpawnDefault.
//
//   Ramp::SpawnBreakFX = [this](Ramp& r) { RampBreakFX::Spawn(r, FX_Plateform.Get()); };
#include "engine/render/ParticleSystem.h"

namespace Nivra {

class Ramp;

class RampBreakFX {
public:
    // The built-in effect, used while the scene supplies no template: one
    // burst of ice chips off the segment's surface, short-lived, removed once
    // its chips are gone.
    static constexpr int kDefaultChips = 24;
    static constexpr float kDefaultChipLifetime = 0.6f;
    static constexpr float kDefaultChipSpeed = 2.5f;
    static constexpr float kDefaultChipSize = 0.15f;
    static constexpr float kDefaultRemoveAfter = 1.0f;

    // The playing copy, or null (logged) without a template.
    static engine::ParticleSystem* Spawn(const Ramp& ramp, const engine::ParticleSystem* fxTemplate);
    // The built-in effect for this segment, playing; its object destroys
    // itself after kDefaultRemoveAfter seconds of game time.
    static engine::ParticleSystem* SpawnDefault(const Ramp& ramp);
};

}  // namespace Nivra
