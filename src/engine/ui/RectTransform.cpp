/*
 * Derives an interface object's rectangle from its parent's and keeps the Transform's local
 * position in step with it. The final size isn't stored but worked out up the parent chain on each
 * call, while reference_ remembers the anchor point the position was last placed against. Sync
 * shifts the position by however far that point has moved, so code that reads or writes the
 * position runs it first. The screen conversions at the end build on this, casting a ray onto the
 * rectangle's plane and taking the hit into local space.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectOf(const GameObject* object) {
    if (!object) return nullptr;
    // Interface objects carry it right after their Transform; its class is
    // known by its type record, without a cast (the canvas asks for every
    // element several times a frame).
    const auto& comps = object->components();
    // The comparison is between string addresses, not text, so it relies on typeName() returning
    // the very string held in the type record. Anything that doesn't match falls through to the
    // ordinary lookup.
    static const std::string* const kName = &ComponentType::Of<RectTransform>()->name;
    if (comps.size() > 1 && &comps[1]->typeName() == kName) return static_cast<RectTransform*>(comps[1].get());
    return object->GetComponent<RectTransform>();
}

const UIParts& RectTransform::parts() const {
    const auto& comps = gameObject()->components();
    // The key mixes the component count with each component's address in order, so adding,
    // removing or reordering components changes it and rebuilds the lists.
    uintptr_t key = comps.size() * 0x9e3779b97f4a7c15ull;
    for (const auto& c : comps) key = (key ^ reinterpret_cast<uintptr_t>(c.get())) * 0x100000001b3ull;
    if (key == partsKey_) return parts_;
    partsKey_ = key;
    parts_ = UIParts();
    for (const auto& c : comps) {
        Component* raw = c.get();
        if (auto* g = dynamic_cast<Graphic*>(raw)) parts_.graphics.push_back(g);
        else if (auto* e = dynamic_cast<Shadow*>(raw)) parts_.effects.push_back(e);
        else if (auto* grp = dynamic_cast<CanvasGroup*>(raw)) parts_.group = parts_.group ? parts_.group : grp;
        else if (auto* m = dynamic_cast<Mask*>(raw)) parts_.mask = parts_.mask ? parts_.mask : m;
        // Tested outside the else chain because a component can be a layout controller as well as
        // one of the kinds above.
        if (auto* l = dynamic_cast<LayoutController*>(raw)) parts_.layouts.push_back(l);
    }
    return parts_;
}
RectTransform* RectOf(const Component* component) { return component ? RectOf(component->gameObject()) : nullptr; }

GameObject* CreateUIObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    if (parent) go->SetLayer(parent->gameObject()->layer());
    // Added straight after creation so that it takes the slot next to the Transform, which RectOf
    // checks first.
    go->AddComponent<RectTransform>();
    return go;
}

void RectTransform::Awake() { Sync(); }

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? RectOf(p->gameObject()) : nullptr;
}

// The anchors' share of the parent plus sizeDelta_: in a parent 1080 wide, anchors 0 to 1 with a
// delta of -40 give 1040. Without a parent rectangle the size is sizeDelta_ alone.
Vector2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2();
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return Rect(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y);
}

// Depends on the parent's size and pivot but not on its position. For a parent 200 wide with pivot
// 0.5, anchors 0 to 1 and an own pivot of 0.25 give x = -100 + 200 * 0.25 = -50.
Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    Vector2 lo = pr.min() + Mul(anchorMin_, pr.size());
    Vector2 hi = pr.min() + Mul(anchorMax_, pr.size());
    return Lerp2(lo, hi, pivot_);
}

void RectTransform::Sync() const {
    Transform* t = transform();
    if (!t) return;
    Vector2 ref = ReferencePoint();
    Vector3 lp = t->localPosition();
    // First placement: uses the anchored position set before there was a Transform. A copy carries
    // placed_ and reference_ over, so it skips this and keeps its local position.
    if (!placed_) {
        placed_ = true;
        reference_ = ref;
        t->SetLocalPosition({ref.x + pendingAnchored_.x, ref.y + pendingAnchored_.y, lp.z});
        return;
    }
    if (ref.x == reference_.x && ref.y == reference_.y) return;
    // Shifts rather than recomputes, so a move made directly on the Transform is kept and simply
    // counts as a new anchored position. If the reference goes from 0 to 50, a local x of 10
    // becomes 60 and the anchored x stays 10.
    t->SetLocalPosition({lp.x + ref.x - reference_.x, lp.y + ref.y - reference_.y, lp.z});
    reference_ = ref;
}

Vector2 RectTransform::anchoredPosition() const {
    if (!transform()) return pendingAnchored_;
    Sync();
    Vector3 lp = transform()->localPosition();
    return {lp.x - reference_.x, lp.y - reference_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    if (!transform()) {
        pendingAnchored_ = p;
        return;
    }
    // Brings reference_ up to date first; otherwise the next Sync would shift the position just
    // written.
    Sync();
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({reference_.x + p.x, reference_.y + p.y, lp.z});
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

// Writing the old anchored position back syncs at once against the new anchors. sizeDelta_ is left
// alone, so the size can change: in a parent 200 wide, a delta of 100 gives 100 with both anchors
// at 0.5, but 300 with anchors 0 to 1.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(ap);
}

void RectTransform::SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

// With anchored x 10, delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Measured before sizeDelta_ changes, since offsetMin() depends on it. Moving the edge from
    // -40 to -20 in the example above cuts the delta to 80 and moves the anchored x to 20, which
    // leaves offsetMax at 60.
    Vector2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    SetAnchoredPosition(anchoredPosition() + Mul(offset, Vector2(1, 1) - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    SetAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    sizeDelta_ = {};
    SetAnchoredPosition({});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2();
    Vector2 sd = sizeDelta_;
    // Subtracts what the anchors already contribute: for 300 in a parent 400 wide with anchors
    // 0.25 to 0.75, the delta is 300 - 200 = 100. The anchored position stays, so the rectangle
    // grows around its pivot.
    sd[i] = value - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_ = sd;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Sync();
    GetLocalCorners(out);
    const Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < 4; ++i) out[i] = t->TransformPoint(out[i]);
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (int i = 1; i < 4; ++i) {
        lo = {std::fmin(lo.x, c[i].x), std::fmin(lo.y, c[i].y)};
        hi = {std::fmax(hi.x, c[i].x), std::fmax(hi.y, c[i].y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector3 RectTransform::worldPosition() const {
    Sync();
    return transform() ? transform()->position() : Vector3();
}

// --- conversions -------------------------------------------------------------

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Transform* t = rect.transform();
    if (!t) return false;
    // The plane below goes through the Transform's position, so that has to be current first.
    rect.Sync();
    if (!camera) {
        // Overlay: the screen is the world's z = plane of the rectangle, seen straight on.
        Vector3 origin(screenPoint.x, screenPoint.y, -1000.0f);
        Plane plane(t->rotation() * Vector3::back(), t->position());
        Ray ray(origin, Vector3::forward());
        float enter = 0;
        if (!plane.Raycast(ray, enter)) return false;
        worldPoint = ray.GetPoint(enter);
        return true;
    }
    Ray ray = camera->ScreenPointToRay(screenPoint);
    Plane plane(t->rotation() * Vector3::back(), t->position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoes the object's rotation and scale, so the result can be compared directly with rect().
    Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Vector3 RectTransformUtility::RectToWorldPoint(const RectTransform& rect, const Camera& camera, float distance) {
    Vector3 p = rect.worldPosition();
    // Reads the pivot's x and y as screen pixels, which holds under an overlay canvas; its own z
    // is replaced by the distance.
    return camera.ScreenToWorldPoint(Vector3(p.x, p.y, distance));
}

}  // namespace engine::ui
