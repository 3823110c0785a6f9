#pragma once
// Builds the screens of the screen controller from content/ui/layouts
// (StartScreen, WorldMap, Hud, NewWorld; the end screen is EndScreenBuilder's) under the canvas and
// hands the controller and the world map their references and click
// handlers. Called before the interface frame is built, so pop-ups and the
// loading screen draw over the screens. A missing layout is logged and its
// screen left out.
namespace Nivra {

class UIController;

namespace ScreensBuilder {
// False (logged) when any layout is missing.
bool Build(UIController& ui);
}  // namespace ScreensBuilder

}  // namespace Nivra
