/*
 * Tests oriented boxes against boxes, spheres and points, and computes their axis-aligned bounds.
 * Box against box looks for an axis on which the projections are apart; the other tests work in
 * the box's own frame or from its rotated half extents.
 */
#include "engine/physics/OrientedBox.h"

#include <cmath>

namespace engine {

namespace {
// Added to the separating-axis sums: near-parallel edges give cross products
// close to zero, which must not report a separation that is not there.
constexpr float kParallelSlack = 1e-6f;
}

// Tries 15 axes: three face normals of each box and nine cross products of their edges. One gap
// proves separation; with none, the boxes overlap.
bool OrientedBox::Intersects(const OrientedBox& o) const {
    const Vector3 a[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    const Vector3 b[3] = {o.rotation * Vector3::right(), o.rotation * Vector3::up(), o.rotation * Vector3::forward()};
    const float ea[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const float eb[3] = {o.halfExtents.x, o.halfExtents.y, o.halfExtents.z};
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // R[i][j] is the cosine between our axis i and the other's axis j, so everything below
            // works in our frame.
            R[i][j] = Vector3::Dot(a[i], b[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + kParallelSlack;
        }
    Vector3 d = o.center - center;
    const float t[3] = {Vector3::Dot(d, a[0]), Vector3::Dot(d, a[1]), Vector3::Dot(d, a[2])};
    float ra, rb;
    for (int i = 0; i < 3; ++i) {
        ra = ea[i];
        rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        // Unrotated boxes with half extents 1 and centres 3 apart on x: 3 exceeds about 2, so they
        // are separate.
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        rb = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a[i] x b[j]. Neither box's extent along its own crossed edge
            // contributes, so two terms per box remain.
            ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool OrientedBox::IntersectsSphere(Vector3 c, float radius) const {
    Vector3 local = Quaternion::Inverse(rotation) * (c - center);
    Vector3 q(std::fmax(-halfExtents.x, std::fmin(local.x, halfExtents.x)),
              std::fmax(-halfExtents.y, std::fmin(local.y, halfExtents.y)),
              std::fmax(-halfExtents.z, std::fmin(local.z, halfExtents.z)));
    // q is the box point nearest the centre. Half extents 1, local (3,0,0) and radius 2 give 4 <=
    // 4: touching.
    return (local - q).SqrMagnitude() <= radius * radius;
}

bool OrientedBox::Contains(Vector3 p) const { return IntersectsSphere(p, 0); }

Bounds OrientedBox::bounds() const {
    Vector3 ax = rotation * Vector3(halfExtents.x, 0, 0);
    Vector3 ay = rotation * Vector3(0, halfExtents.y, 0);
    Vector3 az = rotation * Vector3(0, 0, halfExtents.z);
    // Absolute values add up the farthest reach per world axis. A cube with half extents 1 turned
    // 45 degrees about z reaches about 1.414 along x.
    Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return Bounds(center, e * 2.0f);
}

}  // namespace engine
