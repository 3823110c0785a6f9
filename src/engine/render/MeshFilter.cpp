/*
 * Gives callers an editable mesh, creating or cloning one when the filter owns none.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        owned_ = true;
    } else if (!owned_) {
        mesh_ = mesh_->Clone();
        owned_ = true;
    }
    return mesh_;
}

}  // namespace engine
