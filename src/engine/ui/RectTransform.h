#pragma once
// The rectangle of an interface object, a companion of its Transform.
//
// Transform is final and every object keeps exactly one, so an interface
// object carries both: the Transform holds the hierarchy, sibling order,
// local scale and rotation (so the ordinary scale and rotation tweens work on
// interface objects), and its local position is the pivot's place in the
// parent rectangle; this component holds the anchors, pivot and size delta
// and derives the rectangle from the parent's.
//
// Units: one canvas unit is one reference pixel; under an overlay canvas the
// world space is screen pixels (origin bottom-left, y up), so world corners
// and world positions are screen points.
//
// anchoredPosition is the pivot relative to the anchor reference point (the
// anchors' box lerped by the pivot). It is kept when the parent resizes (the
// window changes, a layout moves things), when the anchors or pivot change
// and when the object moves to another parent.
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class LayoutController;
class Mask;
class Shadow;

// The interface components of one object, found once and kept until the
// object's component list changes (the canvas reads them for every element
// every frame, so they are not looked up by type each time).
struct UIParts {
    std::vector<Graphic*> graphics;
    std::vector<const Shadow*> effects;
    std::vector<LayoutController*> layouts;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Changing the pivot keeps the anchored position (the rectangle moves).
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Edges relative to the anchors: offsetMin is the lower-left corner from the
    // lower-left anchor, offsetMax the upper-right from the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors (0,0)-(1,1), zero offsets.
    void Stretch();
    // Size along one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // The pivot in world space (screen pixels under an overlay canvas).
    Vector3 worldPosition() const;

    // Moves every dependent local position into place for the parent's current
    // rectangle; the canvas does it top-down each frame, accessors do it lazily.
    void Sync() const;

    RectTransform* parentRect() const;
    const UIParts& parts() const;

    RectTransform() = default;
    RectTransform(const RectTransform& o)
        : Component(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_),
          sizeDelta_(o.sizeDelta_), reference_(o.reference_), placed_(o.placed_), pendingAnchored_(o.pendingAnchored_) {}

protected:
    void Awake() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    friend class Canvas;
    Vector2 ReferencePoint() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable UIParts parts_;
    mutable uintptr_t partsKey_ = 0;
    mutable Vector2 reference_;
    mutable bool placed_ = false;
    Vector2 pendingAnchored_;
};

// Conversions between screen points, rectangles and the world, for placing
// interface over 3D objects and flying 3D objects to interface targets. A
// null camera means an overlay canvas (world = screen pixels).
struct RectTransformUtility {
    // The screen point inside `rect`'s local space (relative to its pivot).
    // False when the rectangle's plane cannot be reached.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The world point under a screen point on the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // Screen point of a world point: through `camera` when given, else as is.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where, in the world seen by `camera`, at `distance` in front of it, the
    // rectangle's pivot shows (an overlay rectangle's screen point unprojected).
    static Vector3 RectToWorldPoint(const RectTransform& rect, const Camera& camera, float distance);
};

// An interface object: a new GameObject with a RectTransform under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent);
// The object's RectTransform (nullptr for an object without one).
RectTransform* RectOf(const GameObject* object);
RectTransform* RectOf(const Component* component);

}  // namespace engine::ui
