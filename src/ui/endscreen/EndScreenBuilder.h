#pragma once
// Builds the end screen, the revive offer and the gift-skin offer from
// content/ui/layouts (EndScreen.json, Revive.json, EndLevelSkin.json) under
// the canvas, hands the screen controller their references, binds their
// buttons to its handlers and fills its back-button steps for them.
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
