#pragma once
// Clips everything below this object (and the pointer's reach into it) to the
// object's rectangle on screen. Masks nest: a mask inside a mask clips to the
// intersection. Rectangles are clipped by their screen bounds, so a rotated
// mask clips to its bounding box.
#include "engine/scene/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
    // Draw the object's own graphic too (off: it only clips).
    bool showMaskGraphic = true;

    Mask() = default;
    Mask(const Mask&) = default;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace engine::ui
