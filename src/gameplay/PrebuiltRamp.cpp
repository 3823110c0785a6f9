/*
 * Makes a ramp object between two given points: the fields are filled in, Init runs on them, and
 * then the object is parented and coloured.
 */
#include "gameplay/PrebuiltRamp.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampDrawing.h"

namespace Nivra {

Ramp* PrebuiltRamp::Create(engine::Transform* chunk, engine::Vector3 startPos, engine::Vector3 endPos, Ramp* previous) {
    engine::GameObject* go = engine::GameObject::Create("Ramp");
    Ramp* ramp = go->AddComponent<Ramp>();
    // Init takes neither the points, the width nor the previous ramp as arguments, so they are set
    // before it is called.
    ramp->StartPos = startPos;
    ramp->EndPos = endPos;
    ramp->OverridedWidth = kWidth;
    if (previous) {
        ramp->PreviousRamp = previous;
        ramp->UVStart = previous->UVEnd();
    }
    RampDrawing* drawing = RampDrawing::Main();
    // Without a drawing, a default skin is made, so a segment can still be built.
    std::shared_ptr<const RampSkin> skin = drawing ? drawing->Skin : RampSkin::MakeDefault();
    ramp->Init(skin, 0, false, true, false, true, true);
    if (chunk) go->transform()->SetParent(chunk, true);
    if (engine::MeshRenderer* renderer = ramp->MeshRenderer.Get()) {
        if (auto mat = renderer->material()) {
            mat->SetColor("_Color", engine::Color::white());
            // Black adds nothing, which leaves the white base colour unchanged.
            mat->SetColor("_AddColor", engine::Color::black());
        }
    }
    return ramp;
}

}  // namespace Nivra
