#pragma once
// The score staircase: a pool of 25 panels that scrolls with the camera so the
// stairs look endless. Stage s sits at LOCAL_ENDING_FIRST_PANEL_POSITION +
// s * PANEL_OFFSET and is worth 10 * s + 10. The pool is shared by every
// level's ending and kept across levels.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/EndingPanel.h"

namespace Nivra {

class CameraRig;

class EndingPanelsManager : public engine::Component {
public:
    static constexpr engine::Vector3 LOCAL_ENDING_FIRST_PANEL_POSITION{41.45f, 4.75f, 0};
    static constexpr engine::Vector3 PANEL_OFFSET{10.6065f, 10.6065f, 0};
    static constexpr int NB_PANELS = 25;
    static constexpr float CAMERA_Y_MINPOS_TO_OFFSET = 150;

    static std::vector<engine::Handle<EndingPanel>> panels;

    EndingPanelsManager() = default;
    EndingPanelsManager(const EndingPanelsManager&) = default;

    engine::Handle<EndingPanel> EndingPanelPrefab;
    engine::Handle<EndingPanel> EndingPanelGlassVersionPrefab;
    std::vector<engine::Color> EndingColors;

    void Init();
    void UpdateDisplay();
    void ComputeOffset();
    void DisplayPanel();
    void InitPanel(int stage, EndingPanel* panel);
    // Never none while the pool holds panels: outside the stages in view it
    // is the middle panel of the pool.
    EndingPanel* GetPanel(int panelIdx) const;
    void ClearEndingPanel();

    int Offset() const { return _offset; }
    int OldOffset() const { return _oldOffset; }
    static int ValueOfStage(int stage) { return 10 * stage + 10; }
    static engine::Vector3 LocalPositionOfStage(int stage);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    EndingPanel* NewPanel();
    engine::Color ColorOfStage(int stage) const;

    engine::Handle<CameraRig> _cameraRig;
    int _offset = 0;
    int _oldOffset = -1;
};

}  // namespace Nivra
