/*
 * Builds the vertex, normal, uv and index arrays of simple shapes and hands them to a new Mesh.
 * The flat shapes are put together from AddFace calls, which append one quad at a time to shared
 * arrays, while the sphere fills its arrays from a latitude/longitude grid. Both ways end in
 * Build, which makes a separate mesh on each call.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// One face: four corners around `center`, clockwise as seen from outside
// (looking along -normal), with uv from the bottom-left corner.
void AddFace(std::vector<Vector3>& pos, std::vector<Vector3>& nrm, std::vector<Vector2>& uv, std::vector<int>& idx,
             Vector3 center, Vector3 normal, Vector3 up, Vector2 half) {
    // The viewer looks along -normal; its right is up x forward in our left-handed frame.
    Vector3 right = Vector3::Cross(up, -normal).Normalized() * half.x;
    // `up` must not be parallel to `normal`, or the cross product above has no direction to give.
    // With normal (0,0,-1) and up (0,1,0), right comes out as +x.
    Vector3 u = up.Normalized() * half.y;
    // Taken before the corners are appended, so the indices point at this face's own vertices: the
    // second face of a cube starts at 4.
    int base = static_cast<int>(pos.size());
    pos.insert(pos.end(), {center - right - u, center - right + u, center + right + u, center + right - u});
    nrm.insert(nrm.end(), 4, normal);
    uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    // Corners run bottom-left, top-left, top-right, bottom-right; both triangles share the
    // diagonal from 0 to 2 and keep that clockwise turn.
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Build(const char* name, std::vector<Vector3> pos, std::vector<Vector3> nrm,
                            std::vector<Vector2> uv, std::vector<int> idx) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->SetVertices(std::move(pos));
    m->SetNormals(std::move(nrm));
    m->SetUVs(std::move(uv));
    m->SetTriangles(std::move(idx));
    return m;
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Cube(float size) {
    std::vector<Vector3> pos, nrm;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    float h = size * 0.5f;
    Vector2 half(h, h);
    AddFace(pos, nrm, uv, idx, {0, 0, -h}, Vector3::back(), Vector3::up(), half);
    AddFace(pos, nrm, uv, idx, {0, 0, h}, Vector3::forward(), Vector3::up(), half);
    AddFace(pos, nrm, uv, idx, {-h, 0, 0}, Vector3::left(), Vector3::up(), half);
    AddFace(pos, nrm, uv, idx, {h, 0, 0}, Vector3::right(), Vector3::up(), half);
    // The top and bottom faces cannot use the world's up, which lies along their normals, so a z
    // direction serves instead.
    AddFace(pos, nrm, uv, idx, {0, h, 0}, Vector3::up(), Vector3::forward(), half);
    AddFace(pos, nrm, uv, idx, {0, -h, 0}, Vector3::down(), Vector3::back(), half);
    return Build("Cube", std::move(pos), std::move(nrm), std::move(uv), std::move(idx));
}

std::shared_ptr<Mesh> PrimitiveMesh::Quad(float width, float height) {
    std::vector<Vector3> pos, nrm;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    AddFace(pos, nrm, uv, idx, Vector3(), Vector3::back(), Vector3::up(), Vector2(width * 0.5f, height * 0.5f));
    return Build("Quad", std::move(pos), std::move(nrm), std::move(uv), std::move(idx));
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(float width, float depth) {
    std::vector<Vector3> pos, nrm;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    AddFace(pos, nrm, uv, idx, Vector3(), Vector3::up(), Vector3::forward(), Vector2(width * 0.5f, depth * 0.5f));
    return Build("Plane", std::move(pos), std::move(nrm), std::move(uv), std::move(idx));
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius, int segments) {
    // Twice as many sectors as rings gives the same angle step both ways: 16 segments make 16
    // rings of 32 sectors, 11.25 degrees each.
    const int n = std::clamp(segments, 3, kMaxSegments);
    const int rings = n, sectors = n * 2;
    std::vector<Vector3> pos, nrm;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    for (int r = 0; r <= rings; ++r) {
        float lat = Mathf::PI * (static_cast<float>(r) / rings - 0.5f);  // -90..90 degrees
        // The last column repeats the first position with u = 1 instead of 0; with one shared
        // vertex the last sector would run the texture backwards.
        for (int s = 0; s <= sectors; ++s) {
            float lon = 2.0f * Mathf::PI * static_cast<float>(s) / sectors;
            Vector3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            pos.push_back(d * radius);
            nrm.push_back(d);
            uv.emplace_back(static_cast<float>(s) / sectors, static_cast<float>(r) / rings);
        }
    }
    const int row = sectors + 1;
    // In the first and last ring one triangle of each quad has practically no area, since a whole
    // row of vertices sits on the pole.
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            int a = r * row + s, b = a + row, c = b + 1, d = a + 1;
            // Longitude grows to the viewer's left seen from outside: a is below-right,
            // b above-right, c above-left, d below-left.
            idx.insert(idx.end(), {a, c, b, a, d, c});
        }
    }
    return Build("Sphere", std::move(pos), std::move(nrm), std::move(uv), std::move(idx));
}

}  // namespace engine
