/*
 * Turns the object toward the rig's camera, looking both up again on each call instead of keeping
 * a pointer.
 */
#include "gameplay/CameraFacing.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "gameplay/CameraRig.h"

namespace Nivra {

void CameraFacing::Face() {
    const CameraRig* rig = CameraRig::Instance();
    const engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
    if (!camera) return;
    transform()->LookAt(camera->transform()->position(), engine::Vector3::up());
}

}  // namespace Nivra
