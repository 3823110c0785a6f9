#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// Every GameObject has exactly one Transform, its first component.
//
// Local values are stored; world values are derived through the parents. The
// local-to-world matrix is cached and marked stale for the whole subtree when
// anything above changes, so reading world positions every frame is cheap.
// Children keep their order (sibling index); root objects are ordered in the
// scene the same way.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    // --- local placement (relative to the parent) ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // --- world placement ---
    // Through the parent's cached matrix: this transform's own matrix is not needed.
    Vector3 position() const {
        return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    const Matrix4x4& localToWorldMatrix() const;
    // Change counters for caches of world placement (physics shapes): version()
    // moves whenever this transform's world placement may have changed (its own
    // or a parent's move, re-parenting), changeCount() whenever any transform's
    // did. Only changes after the last read of the matrix are counted, which is
    // enough for a cache that reads the matrix when it sees a new value.
    uint32_t version() const { return version_; }
    static uint64_t changeCount() { return changeCount_; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Local point/direction/vector to world: a point gets translation, rotation
    // and scale; a direction only rotation; a vector rotation and scale.
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    // Moves by `delta`, in world space or along the object's own axes.
    void Translate(Vector3 delta, bool worldSpace = false);
    // Rotates by Euler degrees, about the object's own axes or the world's.
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves under `parent` (nullptr: to the scene root), as the last child.
    // With `worldPositionStays` the world placement is kept, else the local one.
    // Refused (logged, false) when `parent` is this or one of its descendants.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    // Place among the siblings (or among the scene's roots for a root object).
    int GetSiblingIndex() const;
    // Clamped into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Child by name, or a path of names "a/b/c" below this transform; inactive
    // children count. nullptr when missing.
    Transform* Find(std::string_view nameOrPath) const;
    // Depth-first search of the whole subtree by name (this one excluded).
    Transform* FindDeep(std::string_view name) const;
    // Full path from the root, "Root/Child/Leaf".
    std::string GetPath() const;

    Transform() = default;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    friend class GameObject;
    friend class Scene;

    std::vector<Transform*>& Siblings() const;
    void MarkDirty();
    void DetachFromParent();
    // Re-links as the last child of `parent` (nullptr: scene root) with no
    // activation callbacks; the caller settles activeInHierarchy.
    void LinkUnder(Transform* parent);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_;
    // Invariant: a dirty transform has only dirty descendants, so marking can stop early.
    mutable bool dirty_ = true;
    uint32_t version_ = 0;
    static inline uint64_t changeCount_ = 0;
};

}  // namespace engine
