#pragma once
// Tweens of interface values beyond the general shortcuts (which already
// cover RectTransform anchored positions, Transform scale and rotation, and
// the colour and alpha of images and texts):
//
//   ui::DOFade(panelGroup, 0, 0.25f).OnComplete([=] { panel->SetActive(false); });
//   ui::DOSizeDelta(bar, {400, 40}, 0.3f);
//   ui::DOFillAmount(ring, 0, 7).SetEase(Ease::OutSine);
//
// Each is targeted at and tied to its component, as the general ones are.
#include "engine/math/Vector2.h"
#include "engine/time/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Image;
class RectTransform;

Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOSizeDelta(RectTransform* rect, Vector2 to, float duration);
Tween DOFillAmount(Image* image, float to, float duration);

}  // namespace engine::ui
