/*
 * Stores local placement and derives world placement by walking up the parents, caching only the
 * matrix. Setters write local values and call MarkDirty, and localToWorldMatrix rebuilds a stale
 * matrix when it is next read. World setters first convert their input into the parent's space.
 * Hierarchy changes go through Siblings, which picks the list that holds this transform, so roots
 * and children share the same code.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::MarkDirty() {
    if (dirty_) return;  // descendants are dirty already
    dirty_ = true;
    // Counts changes from clean to stale, not setter calls: three moves with no matrix read
    // between them add 1.
    ++version_;
    ++changeCount_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The recursion refreshes the ancestors first, so a transform never becomes clean under a
        // stale parent, which the early return in MarkDirty depends on.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetPosition(Vector3 p) {
    // With an unrotated parent at x = 10 and scale 2, a world x of 16 is stored as local 3.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Cancels the parent's rotation, so that rotation(), parent times local, gives q again.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is in world units even under a scaled
    // parent.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// --- hierarchy ---

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::DetachFromParent() {
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    if (it != s.end()) s.erase(it);
}

void Transform::LinkUnder(Transform* parent) {
    // Must come before parent_ changes, because Siblings reads parent_ to find the list to erase
    // from.
    DetachFromParent();
    parent_ = parent;
    Siblings().push_back(this);
    MarkDirty();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // IsChildOf is true for the transform itself too, so this also refuses self-parenting. A cycle
    // would make the upward walks, such as root(), endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent refused: '" + parent->name() + "' is '" + name() + "' or below it");
        return false;
    }
    // Read before relinking, since afterwards these would be computed through the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    LinkUnder(parent);
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * wr : wr;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A zero parent scale cannot be undone; the local scale is kept then.
        if (ps.x != 0) localScale_.x = ws.x / ps.x;
        if (ps.y != 0) localScale_.y = ws.y / ps.y;
        if (ps.z != 0) localScale_.z = ws.z / ps.z;
        MarkDirty();
    }
    // Comes last, so any activation callbacks see the final parent and placement.
    gameObject()->UpdateActiveInHierarchy();
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end()) return;
    s.erase(it);
    // The index counts positions with this transform already taken out: moving A to 2 in A, B, C,
    // D gives B, C, A, D. INT32_MAX clamps to the end.
    int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + clamped, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" mean "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->name() == part) {
                // The first child with the name is final: a later sibling of the same name is not
                // tried if the rest of the path fails.
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    // An empty path, or one of slashes only, moves nowhere and counts as not found.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->name() == name) return c;
        // A child's whole subtree is searched before its next sibling, so a deep match there beats
        // a direct child further on.
        if (Transform* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

std::string Transform::GetPath() const {
    std::string path = name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->name() + "/" + path;
    return path;
}

}  // namespace engine
