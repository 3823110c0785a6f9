#pragma once
// How big a canvas unit is on screen. ScaleWithScreenSize matches the screen
// against a reference resolution (portrait 1080 x 1920): with `match` 0 the
// width decides, with 1 the height, between them a blend on a log scale
// (so a screen twice as wide and half as tall scales by 1 at 0.5).
// ConstantPixelSize uses `scaleFactor` as is.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    // Screen pixels per canvas unit for a screen of this size (never 0).
    float ScaleFor(Vector2 screenSize) const;

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace engine::ui
