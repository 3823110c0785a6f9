#pragma once
// Ready-made meshes built in code: a cube, a quad, a ground plane and a sphere,
// centred on the origin, with outward normals, uv and clockwise front faces.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class PrimitiveMesh {
public:
    // Each face has its own four vertices, so edges stay hard.
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    // In the xy plane, facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // In the xz plane, facing +y.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
    // Latitude/longitude sphere; segments are clamped to [3, kMaxSegments].
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
    static constexpr int kMaxSegments = 128;  // 128 x 128 quads is already 32k triangles
};

}  // namespace engine
