/*
 * Computes on the CPU the fog share that the world fragment shader computes per pixel.
 */
#include "engine/render/Lighting.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Lighting::FogAmount(float d) const {
    if (!fog) return 0.0f;
    float keep = 1.0f;
    switch (fogMode) {
        case FogMode::Linear:
            keep = fogEnd - fogStart > 1e-6f ? (fogEnd - d) / (fogEnd - fogStart) : (d < fogStart ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            keep = std::exp(-fogDensity * d);
            break;
        case FogMode::ExponentialSquared:
            keep = std::exp(-(fogDensity * d) * (fogDensity * d));
            break;
    }
    // keep is the surface's share. With exponential fog, density 0.01 at distance 100 keeps about
    // 0.37, giving 0.63.
    return 1.0f - Mathf::Clamp01(keep);
}

}  // namespace engine
