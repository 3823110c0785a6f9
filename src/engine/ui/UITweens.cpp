/*
 * Builds tweens that read and write a component through its own getter and setter, on the main
 * TweenManager. A null target is refused before anything is captured.
 */
#include "engine/ui/UITweens.h"

#include "engine/time/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Tween DOFade(CanvasGroup* g, float alpha, float duration) {
    if (!g) return detail::RefuseNullTarget("DOFade");
    // The lambdas hold a bare pointer, so Life() is passed along to tie the tween to the
    // component. The start value comes from the getter; only the end value is given here.
    return TweenManager::Main().To<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha,
                                          duration, g, g->Life());
}

Tween DOSizeDelta(RectTransform* r, Vector2 to, float duration) {
    if (!r) return detail::RefuseNullTarget("DOSizeDelta");
    return TweenManager::Main().To<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); },
                                            to, duration, r, r->Life());
}

Tween DOFillAmount(Image* image, float to, float duration) {
    if (!image) return detail::RefuseNullTarget("DOFillAmount");
    return TweenManager::Main().To<float>([image] { return image->fillAmount(); },
                                          [image](float v) { image->SetFillAmount(v); }, to, duration, image,
                                          image->Life());
}

}  // namespace engine::ui
