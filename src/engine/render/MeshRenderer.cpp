/*
 * Draws the mesh found on the sibling MeshFilter. It looks the mesh up afresh on each call, so a
 * reassigned mesh is picked up without notice.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh || mesh->vertexCount() == 0) return Renderer::bounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 mn = mesh->bounds().min(), mx = mesh->bounds().max();
    Bounds out(m.MultiplyPoint3x4(mn), Vector3());
    // Corner 0 already seeded the box; bits 0, 1 and 2 of i choose max over min for x, y and z, so
    // 5 is (max, min, max).
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z)));
    return out;
}

void MeshRenderer::Draw(RenderContext& ctx) {
    const Mesh* mesh = FindMesh();
    if (!mesh || mesh->vertexCount() == 0 || sharedMaterials().empty()) return;
    const Matrix4x4& world = transform()->localToWorldMatrix();
    // Tested before the surfaces are gathered, so a hidden object skips that work and is not
    // marked visible.
    if (!ctx.projector.IsVisible(mesh->bounds(), world)) return;
    MarkVisible(true);
    // Small fixed array: most meshes have one or two submeshes.
    SurfaceParams local[4];
    std::vector<SurfaceParams> many;
    size_t n = sharedMaterials().size();
    SurfaceParams* surfaces = local;
    if (n > 4) {
        // many is declared outside this block because surfaces points into it until the draw call.
        many.resize(n);
        surfaces = many.data();
    }
    for (size_t i = 0; i < n; ++i) surfaces[i] = Surface(i);
    ctx.DrawMesh(*mesh, world, surfaces, n);
}

}  // namespace engine
