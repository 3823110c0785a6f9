#pragma once
// Builds the end screen and the revive offer from content/ui/layouts
// (EndScreen.json, Revive.json) under the canvas, hands the screen controller
// their references, binds their buttons to its handlers and fills its
// back-button steps for them (the gift-skin offer is the shop's pop-up).
namespace engine {
class Transform;
}

namespace Nivra {

class UIController;

namespace EndScreenBuilder {
// False (logged) when a layout is missing; the controller then lacks those parts.
bool Build(UIController& ui, engine::Transform* canvas);
}  // namespace EndScreenBuilder

}  // namespace Nivra
