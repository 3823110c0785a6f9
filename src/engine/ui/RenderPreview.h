#pragma once
// A live picture of 3D objects inside the interface: a camera of its own
// that sees only `layer`, drawing into a render texture that the RawImage on
// this object shows (skin previews in the shop, the chest room's prize).
// Put the previewed objects on that layer, somewhere the main camera does
// not look; the preview camera is a child of `stage`, looking along +z.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class RenderTexture;
class Transform;
}  // namespace engine

namespace engine::ui {

class RenderPreview : public Component {
public:
    static constexpr int kDefaultLayer = 16;

    // Sets the preview up: camera under `stage` at `cameraOffset`, a render
    // texture of `width` x `height`, the RawImage showing it. Again: rebuilds.
    void Setup(Transform* stage, int layer = kDefaultLayer, int width = 512, int height = 512,
               Vector3 cameraOffset = Vector3(0, 1, -4), Color background = Color(0, 0, 0, 0));
    Camera* camera() const { return camera_.Get(); }
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

    RenderPreview() = default;
    RenderPreview(const RenderPreview&) : Component() {}

protected:
    void OnDestroy() override;

private:
    Handle<Camera> camera_;
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine::ui
