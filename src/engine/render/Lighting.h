#pragma once
// What the renderer lights and fogs with in one pass: one directional light plus
// ambient, and optional distance fog. Filled from RenderSettings and the scene's
// lights at the start of a frame.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct Lighting {
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    bool hasLight = true;
    Vector3 lightDirection{0.3f, -0.8f, 0.5f};  // the way the light travels, normalised on use
    Color lightColor = Color::white();
    float lightIntensity = 0.7f;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::gray();
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;

    // Share of the fog colour at a distance from the camera, in [0, 1].
    float FogAmount(float distance) const;
};

}  // namespace engine
