/*
 * A 4x4 float matrix with factories for common transforms and three ways to apply it to a Vector3,
 * which differ in how they treat translation and perspective.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-vector convention: p' = M * p; m[row][col].
struct Matrix4x4 {
    // A default matrix is the identity, not zero. Rows are contiguous, and Determinant relies on
    // that layout.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Zero();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Left-handed view space (+z forward); clip z in [-1, 1].
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    // Unlike Perspective, it leaves w at 1 for points.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with perspective divide
    // For matrices without projection; it saves the divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;  // zero matrix when singular
    Matrix4x4 Transpose() const;
    float Determinant() const;
    // The translation column, which is also where the local origin lands when there is no
    // projection.
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace engine
