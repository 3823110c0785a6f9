/*
 * Exposes a cube's settings and colour to scripts.
 */
#include "gameplay/Collectible.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCollectibleType() {
    // cubeColor has only a getter here; scripts change the colour through SetColor, which also
    // refreshes the renderer.
    WexScript::RegisterComponent<Collectible>("Nivra.Collectible")
        .Field("IsBonus", &Collectible::IsBonus)
        .Field("RotSpeed", &Collectible::RotSpeed)
        .Method("SetColor", &Collectible::SetColor)
        .Method("RefreshCubeColor", &Collectible::RefreshCubeColor)
        .Property("cubeColor", [](const Collectible& c) { return c.cubeColor(); });
}

}  // namespace Nivra
