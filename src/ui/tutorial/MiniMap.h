#pragma once
// The HUD's progress bar: fills as the player goes along the level and moves
// a marker with it. Progress never goes back within a level (a respawn
// further back leaves it); Reset at each level start.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Nivra {

class MiniMap : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::Image>> BarFills;
    engine::Handle<engine::ui::RectTransform> RunningMan;
    float barHalfLength = 0;
    float runningManOffsetY = 10;

    void Reset();
    void SetFill(float amount);
    void Refresh(float ratio);
    float Fill() const;
    static MiniMap* Create(engine::Transform* parent);

protected:
    void Start() override;
};

// A picture that turns on itself (the waiting spinner), 45 degrees a second.
class Spinner : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 45;

protected:
    void Update() override;
};

// A fill bar showing how much ice is left to draw with.
class PlateformBar : public engine::Component {
public:
    engine::Handle<engine::ui::Image> FillBar;
    void Refresh(float plateformCapacity);

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
