/*
 * Shows a moving window of stages by recycling pooled panels. Init fills the shared pool and lays
 * it out; each Update derives the first stage from the camera height and moves panels from one end
 * of the pool to the other. After a layout panels[i] shows stage _offset + i, which GetPanel
 * depends on. ClearEndingPanel lets the panels go, so that the next ending's Init can take them
 * over.
 */
#include "gameplay/EndingPanelsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/CameraRig.h"
#include "gameplay/EndingPanelTemplate.h"

namespace Nivra {

std::vector<engine::Handle<EndingPanel>> EndingPanelsManager::panels;

void EndingPanelsManager::RemapReferences(const engine::CloneMap& map) {
    EndingPanelPrefab = map.Remap(EndingPanelPrefab);
    EndingPanelGlassVersionPrefab = map.Remap(EndingPanelGlassVersionPrefab);
}

engine::Vector3 EndingPanelsManager::LocalPositionOfStage(int stage) {
    const float s = static_cast<float>(stage);
    return LOCAL_ENDING_FIRST_PANEL_POSITION + engine::Vector3(PANEL_OFFSET.x * s, PANEL_OFFSET.y * s, PANEL_OFFSET.z * s);
}

// The double modulo keeps negative stages in range: with six colours, stage 7 gives index 1 and
// stage -1 gives 5.
engine::Color EndingPanelsManager::ColorOfStage(int stage) const {
    const std::vector<engine::Color>& colors = EndingColors.empty() ? EndingPanelTemplate::DefaultColors() : EndingColors;
    const int n = static_cast<int>(colors.size());
    return colors[static_cast<size_t>(((stage % n) + n) % n)];
}

EndingPanel* EndingPanelsManager::NewPanel() {
    if (EndingPanel* source = EndingPanelPrefab.Get()) {
        EndingPanel* copy = engine::GameObject::Instantiate(source, transform(), false);
        copy->gameObject()->SetActive(true);
        return copy;
    }
    return EndingPanelTemplate::Build(transform());
}

void EndingPanelsManager::Init() {
    // Panels that are gone, or queued to be destroyed, would still count towards the pool size, so
    // they are dropped before it is topped up.
    std::erase_if(panels, [](const engine::Handle<EndingPanel>& p) {
        const EndingPanel* panel = p.Get();
        return !panel || panel->gameObject()->IsDestroyRequested();
    });
    while (static_cast<int>(panels.size()) < NB_PANELS) panels.emplace_back(NewPanel());
    for (auto& handle : panels) {
        EndingPanel* panel = handle.Get();
        // Stage positions are local to this manager, so the pooled panels must become its children
        // first.
        panel->transform()->SetParent(transform(), false);
        if (ChestHolder* holder = panel->ChestHolder.Get())
            if (Chest* chest = holder->Chest.Get()) chest->Reset();
    }
    // The pool is shared but the offsets are not, so the layout left in it is unknown here; -1
    // can't be a real offset and forces a full layout.
    _oldOffset = -1;
    UpdateDisplay();
}

void EndingPanelsManager::Update() { UpdateDisplay(); }

void EndingPanelsManager::ComputeOffset() {
    if (!_cameraRig) _cameraRig = CameraRig::Instance();
    const CameraRig* rig = _cameraRig.Get();
    const float y = rig ? rig->transform()->position().y : 0;
    // A camera at y 200 gives 50 / 10.6065 = 4.7, so stage 4 comes first.
    _offset = y < CAMERA_Y_MINPOS_TO_OFFSET
                  ? 0
                  : std::max(0, static_cast<int>((y - CAMERA_Y_MINPOS_TO_OFFSET) / PANEL_OFFSET.x));
}

void EndingPanelsManager::UpdateDisplay() {
    if (panels.size() < static_cast<size_t>(NB_PANELS)) return;
    ComputeOffset();
    // Small moves shift panels one by one; a jump of 26 stages or more, or the first layout,
    // redoes all of them.
    if (_oldOffset != -1 && std::abs(_oldOffset - _offset) < NB_PANELS + 1) {
        // Going from offset 0 to 1 takes the front panel, stage 0, and reuses it as stage 1 + 25 -
        // 1 = 25.
        while (_oldOffset < _offset) {
            ++_oldOffset;
            engine::Handle<EndingPanel> first = panels.front();
            panels.erase(panels.begin());
            InitPanel(_oldOffset + NB_PANELS - 1, first.Get());
            panels.push_back(first);
        }
        while (_oldOffset > _offset) {
            --_oldOffset;
            engine::Handle<EndingPanel> last = panels.back();
            panels.pop_back();
            InitPanel(_oldOffset, last.Get());
            panels.insert(panels.begin(), last);
        }
        return;
    }
    DisplayPanel();
}

void EndingPanelsManager::DisplayPanel() {
    for (int i = 0; i < NB_PANELS; ++i) InitPanel(_offset + i, panels[static_cast<size_t>(i)].Get());
    _oldOffset = _offset;
}

void EndingPanelsManager::InitPanel(int stage, EndingPanel* panel) {
    if (!panel) return;
    panel->Init(LocalPositionOfStage(stage), ValueOfStage(stage), ColorOfStage(stage));
}

EndingPanel* EndingPanelsManager::GetPanel(int panelIdx) const {
    if (panels.empty()) return nullptr;
    if (panelIdx >= _offset && panelIdx <= _offset + NB_PANELS - 1 &&
        static_cast<size_t>(panelIdx - _offset) < panels.size())
        return panels[static_cast<size_t>(panelIdx - _offset)].Get();
    // A stage outside the window gets the middle panel, index 12 of 25, so the caller can receive
    // a panel with another value.
    return panels[std::min(panels.size() - 1, static_cast<size_t>(NB_PANELS / 2))].Get();
}

void EndingPanelsManager::ClearEndingPanel() {
    for (auto& handle : panels) {
        EndingPanel* panel = handle.Get();
        if (!panel) continue;
        // Once detached, the panels don't go down with this ending's object.
        panel->transform()->SetParent(nullptr, true);
        if (ChestHolder* holder = panel->ChestHolder.Get())
            if (Chest* chest = holder->Chest.Get()) chest->Reset();
    }
}

}  // namespace Nivra
