/*
 * Turns the scene-wide settings and the current sun light into the sky colours and the Lighting
 * record that a camera pass draws with, worked out afresh on each call.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

void RenderSettings::SkyColors(Color background, Color& top, Color& bottom) {
    top = bottom = background;
    if (!skybox) return;
    auto base = skybox->FindColor("_Color");
    auto sky = skybox->FindColor("_SkyColor");
    auto horizon = skybox->FindColor("_HorizonColor");
    // With only "_Color" set, both ends get it and the sky is flat; without "_HorizonColor" the
    // bottom repeats the top.
    top = sky ? *sky : (base ? *base : (horizon ? *horizon : background));
    bottom = horizon ? *horizon : top;
}

Lighting RenderSettings::CurrentLighting() {
    Lighting l;
    l.ambient = ambientLight;
    if (Light* sun = Light::Sun()) {
        l.lightDirection = sun->transform()->forward();
        l.lightColor = sun->color;
        l.lightIntensity = sun->intensity;
    } else {
        l.lightDirection = defaultSunDirection;
        l.lightColor = defaultSunColor;
        l.lightIntensity = defaultSunIntensity;
    }
    // A Sun light with intensity 0 still replaces the default sun, so this is then false.
    l.hasLight = l.lightIntensity > 0;
    l.fog = fog;
    l.fogMode = fogMode;
    l.fogColor = fogColor;
    l.fogDensity = fogDensity;
    l.fogStart = fogStartDistance;
    l.fogEnd = fogEndDistance;
    return l;
}

// These values repeat the initialisers in the header; change both together, or scenes after a
// teardown start with a different look.
void RenderSettings::Reset() {
    ambientLight = Color(0.45f, 0.45f, 0.5f, 1);
    defaultSunDirection = Vector3(0.3f, -0.8f, 0.5f);
    defaultSunColor = Color::white();
    defaultSunIntensity = 0.7f;
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = Color::gray();
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    skybox.reset();
}

}  // namespace engine
