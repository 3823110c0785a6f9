#pragma once
// Draws the MeshFilter's mesh of the same object: submesh i with material i (the
// last material repeats), lit by the scene's directional light.
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // The mesh's bounds moved into the world (a box around the moved box).
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    const Mesh* FindMesh() const;
};

}  // namespace engine
