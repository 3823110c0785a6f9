/*
 * Holds vertex data and index lists per submesh, and checks indices as they come in. Vertices go
 * in before triangles, because SetTriangles tests indices against the current vertex count.
 * Setters that alter the data finish with Changed(), and new vertices or triangles also refresh
 * the bounds. RecalculateNormals is a separate step for the caller to run once both are in place.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

// One counter serves all meshes, so two meshes do not get the same number. Relaxed order is enough
// because only uniqueness matters, not the order of other memory.
uint64_t Mesh::NextVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
// More submeshes than this is a bug in the caller, not a mesh.
constexpr int kMaxSubMeshes = 256;
// GetTriangles returns a reference, so a bad submesh index needs a list that outlives the call.
const std::vector<int> kEmpty;
}  // namespace

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // One empty submesh remains, not zero.
    submeshes_.assign(1, {});
    bounds_ = Bounds();
    Changed();
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); Changed(); }
void Mesh::SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); Changed(); }
void Mesh::SetColors(std::vector<Color> c) { colors_ = std::move(c); Changed(); }

void Mesh::SetSubMeshCount(int count) {
    if (count < 0 || count > kMaxSubMeshes) {
        Log::Error("Mesh.SetSubMeshCount: count " + std::to_string(count) + " out of range");
        return;
    }
    submeshes_.resize(static_cast<size_t>(count));
    Changed();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// All checks run before the first change, so a rejected call leaves the mesh as it was.
bool Mesh::SetTriangles(std::vector<int> indices, int submesh) {
    if (submesh < 0 || submesh >= kMaxSubMeshes) {
        Log::Error("Mesh.SetTriangles: submesh " + std::to_string(submesh) + " out of range");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3 in mesh '" + name + "'");
        return false;
    }
    for (int i : indices) {
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " out of range (" +
                       std::to_string(vertexCount()) + " vertices) in mesh '" + name + "'");
            return false;
        }
    }
    // Skipped submeshes are created empty: setting submesh 3 on a mesh with one makes four, with 1
    // and 2 empty.
    if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[submesh] = std::move(indices);
    RecalculateBounds();
    Changed();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return kEmpty;
    return submeshes_[submesh];
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex, not zero, so the box does not stretch to the origin: x values 5
    // and 8 give 5 to 8.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const Vector3& p : vertices_) {
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (const auto& s : submeshes_) {
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            int a = s[i], b = s[i + 1], c = s[i + 2];
            // SetVertices does not recheck existing triangles, so a shorter vertex list can leave
            // indices past its end; such faces are skipped.
            if (a >= vertexCount() || b >= vertexCount() || c >= vertexCount()) continue;
            // Clockwise front faces in a left-handed frame: (b-a) x (c-a) points out
            // of the front; its length weighs the face by its area.
            Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // Faces that share a vertex add up there and shade smoothly, while duplicated vertices
            // keep a hard edge. For a (0,0,0), b (0,1,0) and c (1,0,0) the cross product is
            // (0,0,-1).
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    }
    for (Vector3& v : n) v = v.Normalized();
    normals_ = std::move(n);
    Changed();
}

}  // namespace engine
