/*
 * Draws a texture into its rectangle, either as one quad or, once "_Fill" has been set, as two
 * stacked quads split at that share of the height.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

float RawImage::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void RawImage::DrawSelf(UIPainter& p, Vector2 offset, const Color* effect) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    r.x += offset.x;
    r.y += offset.y;
    const Color c = FinalColor(effect);
    const Texture* tex = texture.get();
    // Effect passes always draw the whole rectangle in one colour, so the split never shows in
    // them.
    if (effect || !HasFloat("_Fill")) {
        p.DrawTexture(*transform(), r, tex, uvRect, c);
        return;
    }
    const float fill = std::clamp(GetFloat("_Fill"), 0.0f, 1.0f);
    Rect lower = r, upper = r, lowerUv = uvRect, upperUv = uvRect;
    // Rectangle and uv are cut at the same share, so the picture isn't stretched: with fill 0.25
    // and height 200, the lower quad is 50 high and the upper one 150.
    lower.height = r.height * fill;
    lowerUv.height = uvRect.height * fill;
    upper.y = r.y + lower.height;
    upper.height = r.height - lower.height;
    upperUv.y = uvRect.y + lowerUv.height;
    upperUv.height = uvRect.height - lowerUv.height;
    const Color dim(c.r * unfilledTint.r, c.g * unfilledTint.g, c.b * unfilledTint.b, c.a * unfilledTint.a);
    if (upper.height > 0) p.DrawTexture(*transform(), upper, tex, upperUv, dim);
    if (lower.height > 0) p.DrawTexture(*transform(), lower, tex, lowerUv, c);
}

}  // namespace engine::ui
