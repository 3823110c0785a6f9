#pragma once
// Musical notes: hidden until the character passes, then one note of the
// pool in one of Colors rises by YDistance and fades out.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"
#include "gameplay/RampSprinkle.h"

namespace Nivra {

class RampNotes : public RampSprinkle {
public:
    engine::Handle<engine::MeshRenderer> MR;
    engine::Handle<engine::MeshFilter> MF;
    std::vector<std::shared_ptr<engine::Mesh>> NotesPool;
    std::vector<engine::Color> Colors;
    float YDistance = 1;

    void Show() override;
    void Drop() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
