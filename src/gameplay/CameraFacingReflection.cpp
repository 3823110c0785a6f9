/*
 * Registers the billboard for scripts, which can also trigger its turn directly.
 */
#include "gameplay/CameraFacing.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCameraFacingType() {
    WexScript::RegisterComponent<CameraFacing>("Nivra.CameraFacing").Method("Face", &CameraFacing::Face);
}

}  // namespace Nivra
