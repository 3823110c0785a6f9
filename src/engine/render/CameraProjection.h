#pragma once
// Camera projection as plain math, independent of components and the backend.
// View space is left-handed: +x right, +y up, +z forward (into the screen).
// Screen points are pixels with the origin at the bottom-left of the screen (y up);
// a screen point's z is its distance in world units in front of the camera.
// Viewport points are the same in [0, 1] over the camera's pixel rect.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraProjection {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees (perspective)
    float orthographicSize = 5.0f;   // half the view height, world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect pixelRect{0, 0, 1080, 1920};  // screen pixels, y up
    float aspectOverride = 0.0f;        // > 0 replaces width / height

    float aspect() const;
    Vector3 forward() const { return rotation * Vector3::forward(); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Half extents of the view at distance `depth` in front of the camera.
    Vector2 HalfExtentsAt(float depth) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Starts on the near plane; perspective rays fan out from the camera position,
    // orthographic rays all point along the camera's forward axis.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace engine
