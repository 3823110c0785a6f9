/*
 * Sets the camera's size once from the screen's shape, leaving it alone without a camera or a
 * positive screen width.
 */
#include "ui/widgets/FixedWithOrtho.h"

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

void FixedWithOrtho::Start() {
    _cam = GetComponent<engine::Camera>();
    engine::Camera* cam = _cam.Get();
    if (!cam || engine::Screen::width() <= 0) return;
    // orthographicSize is half the visible height: at 1080 x 1920 and a half width of 10 it
    // becomes about 17.8.
    cam->orthographicSize =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) * OthographicWidth;
}

}  // namespace Nivra
