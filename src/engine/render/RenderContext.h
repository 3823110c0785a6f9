#pragma once
// What a renderer draws with during one camera pass. With a world batch the
// pass keeps geometry in world space for the depth-buffered backend; without
// one (tests of the projector) triangles are projected into the list.
#include "engine/render/DrawList.h"
#include "engine/render/MeshProjector.h"
#include "engine/render/WorldBatch.h"

namespace engine {

class Camera;

struct RenderContext {
    MeshProjector& projector;
    DrawList& list;
    const Camera* camera = nullptr;  // null for passes without a camera component (tests)
    WorldBatch* world = nullptr;

    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams* surfaces, size_t count) {
        if (world)
            world->AddMesh(mesh, localToWorld, surfaces, count);
        else
            projector.DrawMesh(mesh, localToWorld, surfaces, count, list);
    }
    // Final colours, clockwise from the front.
    void DrawWorldTriangle(const Vector3 p[3], const Color c[3], const Vector2 uv[3], const SurfaceParams& s) {
        if (world)
            world->AddTriangle(p, c, uv, s);
        else
            projector.DrawWorldTriangle(p, c, uv, s, list);
    }
};

}  // namespace engine
