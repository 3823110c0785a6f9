#pragma once
// The end-of-level object: the finish-line visuals, the score staircase and
// its origin (the final jump's landing test measures from "RampOrigin").
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/EndingPanelsManager.h"
#include "ui/meta/ChestHolder.h"

namespace Nivra {

class Ending : public engine::Component {
public:
    Ending() = default;
    Ending(const Ending&) = default;

    engine::Handle<Nivra::EndingPanelsManager> EndingPanelsManager;
    engine::Handle<engine::GameObject> Checkerboard;
    engine::Handle<engine::GameObject> FinishPlane;
    float CellSize = 10;
    std::vector<engine::Handle<ChestHolder>> ChestsHolders;
    engine::Handle<engine::Transform> RampOrigin;

    engine::Vector3 BigChestLandingPosition() const;
    void OpenChest(int stepIndex);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Nivra
