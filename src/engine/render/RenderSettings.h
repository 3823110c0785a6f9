#pragma once
// Scene-wide look: ambient light, the default sun, fog and the sky. Read by the
// frame renderer at the start of each frame; reset when a scene is torn down
// (while the RenderSystem is open).
//
// Sky: a camera that clears with CameraClearFlags::Skybox paints a vertical
// gradient from the sky material's "_SkyColor" (top) to its "_HorizonColor"
// (bottom); "_Color" stands in for a missing one, and without a sky material the
// camera's background colour is used.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Lighting.h"

namespace engine {

class Material;

class RenderSettings {
public:
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    // Used when no Light component shines; travels along this direction.
    static inline Vector3 defaultSunDirection{0.3f, -0.8f, 0.5f};
    static inline Color defaultSunColor = Color::white();
    static inline float defaultSunIntensity = 0.7f;

    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = Color::gray();
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;

    static inline std::shared_ptr<Material> skybox;

    // Top and bottom of the sky gradient for a camera with this background.
    static void SkyColors(Color background, Color& top, Color& bottom);
    // The lighting of a pass as of now (lights and settings).
    static Lighting CurrentLighting();
    static void Reset();
};

}  // namespace engine
