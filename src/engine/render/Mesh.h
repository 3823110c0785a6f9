#pragma once
// A mesh built at run time: per-vertex positions, normals, uv and colours, and one
// index list per submesh (each drawn with the renderer's material of the same
// index). Triangles are clockwise when seen from their front. Bounds are not kept
// up to date by themselves: call RecalculateBounds after changing positions
// (SetVertices and SetTriangles do it, as the engine's meshes do on assignment).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    std::string name;

    void Clear();  // drops vertices and every index list (keeps one empty submesh)

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Growing adds empty submeshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    // Every submesh's indices concatenated.
    std::vector<int> triangles() const;
    // Replaces all submeshes by one.
    void SetTriangles(std::vector<int> indices) { SetSubMeshCount(1); SetTriangles(std::move(indices), 0); }
    // Indices out of the vertex range or a count not a multiple of three are refused
    // (logged, the submesh is left as it was); the submesh count grows as needed.
    bool SetTriangles(std::vector<int> indices, int submesh);
    const std::vector<int>& GetTriangles(int submesh) const;

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Smooth normals: the area-weighted face normals summed at each vertex
    // (vertices are not merged by position, so split vertices keep hard edges).
    void RecalculateNormals();

    // Changes on every change, for caches of derived data. Versions are unique in
    // the process, so a cache keyed by address and version never mistakes a new
    // mesh at a freed address for the old one.
    uint64_t version() const { return version_; }
    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

private:
    void Changed() { version_ = NextVersion(); }
    static uint64_t NextVersion();
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> submeshes_{1};
    Bounds bounds_;
    uint64_t version_ = NextVersion();
};

}  // namespace engine
