/*
 * Holds what drawn elements share: finding their rectangle, testing a point against it, and
 * drawing shadow and outline copies before the graphic itself so that they lie behind it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    RectTransform* rt = rect_.Get();
    // Looked up again whenever the cached handle is empty, so a rectangle added or replaced later
    // is still found.
    if (!rt) {
        rt = RectOf(this);
        rect_ = rt;
    }
    return rt;
}

bool Graphic::HitTest(Vector2 p) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Color Graphic::FinalColor(const Color* effect) const {
    Color base(color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a);
    if (!effect) return base;
    return *effect;
}

void Graphic::DrawWithEffects(UIPainter& painter) const {
    if (!painter.visible()) return;
    if (RectTransform* rt = rectTransform()) {
        for (const Shadow* shadow : rt->parts().effects) {
            if (!shadow->enabled()) continue;
            Color effect = shadow->effectColor;
            // The fade is folded in here because FinalColor returns the effect colour untouched.
            // Effect alpha 0.5, colour alpha 0.8 and tint alpha 0.5 give 0.2.
            if (shadow->useGraphicAlpha) effect.a *= color_.a * tint.a;
            if (effect.a <= 0) continue;
            Vector2 offsets[8];
            int n = shadow->Offsets(offsets);
            for (int i = 0; i < n; ++i) DrawSelf(painter, offsets[i], &effect);
        }
    }
    DrawSelf(painter, {}, nullptr);
}

int Shadow::Offsets(Vector2 out[8]) const {
    out[0] = effectDistance;
    return 1;
}

int Outline::Offsets(Vector2 out[8]) const {
    const float x = effectDistance.x, y = effectDistance.y;
    out[0] = {x, y};
    out[1] = {-x, y};
    out[2] = {x, -y};
    out[3] = {-x, -y};
    return 4;
}

}  // namespace engine::ui
