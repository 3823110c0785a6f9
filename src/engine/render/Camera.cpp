/*
 * Keeps the shared list of live cameras and derives from a camera's settings what drawing and
 * point conversion need. Enabling adds a camera to the list, disabling or destroying removes it,
 * and the static lookups walk it. The pixel rectangle is worked out afresh on each call, and
 * Projection copies it with the transform and settings into a snapshot that later changes do not
 * reach.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera::List& Camera::Live() {
    static List list;
    return list;
}

void Camera::OnEnable() { Live().Add(this); }
void Camera::OnDisable() { Live().Remove(this); }
void Camera::OnDestroy() { Live().Remove(this); }

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    // The viewport is clipped to the target, as a viewport outside the screen draws nothing.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Both edges are clamped before the size is taken: x -0.25 with width 0.5 leaves 0 to 0.25,
    // which is 200 pixels of an 800 pixel wide target.
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

CameraProjection Camera::Projection() const {
    CameraProjection p;
    if (Transform* t = transform()) {
        p.position = t->position();
        p.rotation = t->rotation();
    }
    p.orthographic = orthographic;
    p.fieldOfView = fieldOfView;
    p.orthographicSize = orthographicSize;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.pixelRect = pixelRect();
    p.aspectOverride = aspectOverride_;
    return p;
}

bool Camera::Render() { return RenderSystem::Main().RenderCamera(*this); }

Camera* Camera::main() {
    // The oldest one, so the answer does not depend on enable order.
    Camera* best = nullptr;
    for (Camera* c : Live().items())
        if (c->CompareTag(kMainCameraTag) && c->isActiveAndEnabled() &&
            (!best || c->GetInstanceID() < best->GetInstanceID()))
            best = c;
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Live().items())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// Builds and sorts the whole list just to count it, so a caller that needs both should take the
// size of allCameras.
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

}  // namespace engine
