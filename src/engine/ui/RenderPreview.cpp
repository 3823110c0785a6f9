/*
 * Gives the preview camera and the RawImage one shared render texture. A second Setup destroys the
 * old camera object but reuses the RawImage. OnDestroy must remove the camera itself, since it
 * lives under the stage and not under this object.
 */
#include "engine/ui/RenderPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RenderPreview::Setup(Transform* stage, int layer, int width, int height, Vector3 offset, Color background) {
    if (GameObject* old = camera_ ? camera_->gameObject() : nullptr) Object::Destroy(old);
    auto* go = GameObject::Create("PreviewCamera", stage);
    go->transform()->SetLocalPosition(offset);
    auto* cam = go->AddComponent<Camera>();
    // Masking keeps the shift within 0..31: layer 16 gives bit 16, and 33 wraps to bit 1.
    cam->cullingMask = 1 << (layer & 31);
    cam->backgroundColor = background;
    texture_ = std::make_shared<RenderTexture>(width, height);
    cam->targetTexture = texture_;
    camera_ = cam;
    RawImage* image = GetComponent<RawImage>();
    if (!image) image = gameObject()->AddComponent<RawImage>();
    image->texture = texture_;
}

void RenderPreview::OnDestroy() {
    if (GameObject* go = camera_ ? camera_->gameObject() : nullptr) Object::Destroy(go);
}

}  // namespace engine::ui
