#pragma once
// A camera: draws the scene's renderers whose layer is in its culling mask, into
// its viewport of the screen (or into a render texture). Cameras draw in order of
// `depth` (lowest first; equal depths in the order they were enabled). Position
// and rotation come from the object's Transform; the camera looks along +z.
// Screen points are pixels from the bottom-left (y up); z is world distance in
// front of the camera.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/RegistrySlot.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Settings, read every frame.
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};          // viewport, normalised over the screen or target
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0.0f;
    int cullingMask = ~0;           // bit per layer
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the pixel rect, unless set; ResetAspect undoes SetAspect.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    // Viewport in pixels of the screen (or of the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The projection as of now (transform and settings).
    CameraProjection Projection() const;
    Matrix4x4 worldToCameraMatrix() const { return Projection().worldToCameraMatrix(); }
    Matrix4x4 projectionMatrix() const { return Projection().projectionMatrix(); }

    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 vp) const { return Projection().ViewportToWorldPoint(vp); }
    Vector3 ScreenToViewportPoint(Vector3 s) const { return Projection().ScreenToViewportPoint(s); }
    Vector3 ViewportToScreenPoint(Vector3 v) const { return Projection().ViewportToScreenPoint(v); }
    Ray ScreenPointToRay(Vector2 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen.x, screen.y)); }
    Ray ViewportPointToRay(Vector2 vp) const { return Projection().ViewportPointToRay(vp); }

    // Draws this camera now (usually into its target texture), even when it is
    // disabled; false when nothing is open to draw with.
    bool Render();

    // The oldest enabled camera tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras on active objects, sorted by depth (stable).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    Camera() = default;
    Camera(const Camera&) = default;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    static RegistrySlot& SlotOf(Camera* c) { return c->slot_; }
    using List = LiveList<Camera, &Camera::SlotOf>;
    static List& Live();
    float aspectOverride_ = 0.0f;
    RegistrySlot slot_;
};

}  // namespace engine
