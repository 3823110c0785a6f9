#pragma once
// Picks points evenly over a mesh's surface (triangles weighted by area), with
// the surface normal there, for particles emitted from a mesh's shape. Rebuilds
// its table when the mesh changes (by version).
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class MeshSurfaceSampler {
public:
    // False when the mesh has no triangle with an area.
    bool Sample(const Mesh& mesh, float r0, float r1, float r2, Vector3& point, Vector3& normal);

private:
    void Rebuild(const Mesh& mesh);
    const Mesh* mesh_ = nullptr;
    uint64_t version_ = 0;
    std::vector<int> tris_;          // vertex indices, three per triangle
    std::vector<float> cumulative_;  // running area per triangle
};

}  // namespace engine
