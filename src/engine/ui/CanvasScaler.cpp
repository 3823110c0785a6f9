/*
 * Works out screen pixels per canvas unit, falling back to 1 where no usable scale results, so
 * Canvas::Refresh can divide by it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float s = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
        // Twice the reference width at equal height with match 0.5 gives lw 1, lh 0 and exp2(0.5),
        // about 1.41.
        s = std::exp2(lw + (lh - lw) * m);
    }
    return s > 1e-4f && std::isfinite(s) ? s : 1.0f;
}

}  // namespace engine::ui
