#pragma once
// The feedback every click and every pop-up shares: a selection haptic, a
// short sound at half volume, and for a click a bump of the pressed element.
namespace engine {
class Transform;
}

namespace Nivra {

namespace UIUtility {
// Haptic, "Click", then (when given) a bump: to 0.8 x its x scale and back,
// 0.1 s each, on the game's clock and tied to the element.
void OnButtonClicked(engine::Transform* element = nullptr);
// Haptic and "PopupShow".
void OnPopupShow();
}  // namespace UIUtility

}  // namespace Nivra
