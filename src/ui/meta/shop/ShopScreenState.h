#pragma once
// The shop screen's run-time state, kept by ShopManager.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Tween.h"

namespace Nivra {

class Panel;
class RampSkin;
class Tab;

struct ShopScreenState {
    std::vector<engine::Handle<Tab>> tabs;
    std::vector<engine::Handle<Panel>> panels;
    std::vector<engine::Handle<engine::GameObject>> dots;
    int highestPanel = 0;
    // Chosen at the first opening from the screen's shape.
    float spacing = 0;
    engine::Tween panelMove;
    engine::DelayedCallHandle wiggleDelay;
    engine::DelayedCallHandle openDelay;
    engine::Handle<engine::GameObject> previewRamp;
    const RampSkin* previewSkin = nullptr;
    float rememberedScale = 1;
    // The shop's resting height, where the opening rise ends.
    float restY = 0;
    bool restKnown = false;
    bool scrollBound = false;
};

}  // namespace Nivra
