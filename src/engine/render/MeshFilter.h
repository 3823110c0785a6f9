#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
// sharedMesh() is the mesh as assigned (possibly shared); mesh() is this filter's
// own copy, cloned from the shared one on first access, so editing it touches no
// other object. SetMesh takes a mesh as this filter's own.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o) : Component(o), mesh_(o.mesh_), owned_(false) {}

    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); owned_ = false; }
    // Never null: an empty mesh is made when there is none.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); owned_ = true; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
