#pragma once
// The break effect of a segment (the game controller's SpawnFX_Plateform):
// a copy of the effect template at the segment's position, tinted with a
// random colour of the skin's particle gradient, emitting from the segment's
// mesh. Nothing here destroys the copy; the template's own lifetime decides.
//
//   Ramp::SpawnBreakFX = [this](Ramp& r) { RampBreakFX::Spawn(r, FX_Plateform.Get()); };
#include "engine/render/ParticleSystem.h"

namespace Nivra {

class Ramp;

class RampBreakFX {
public:
    // The playing copy, or null (logged) without a template.
    static engine::ParticleSystem* Spawn(const Ramp& ramp, const engine::ParticleSystem* fxTemplate);
};

}  // namespace Nivra
