#pragma once
// Builds the interface frame's objects from content/ui/layouts under the
// canvas object of the UI frame and hands the frame its references: effect
// layers, popping texts, the pop-up root with the settings pop-up, the
// message and rating templates, the shared backdrop, the settings button
// and the loading screen.
//
// Also gives layouts two parts of the game: "customButton" (the game's
// button on the node, coloured from its image and label) and "locKey" (a
// StaticLocalization on the node's text).
namespace Nivra {

class IdleUI;

namespace UIFrameBuilder {
void RegisterLayoutParts();
// False (logged) when a layout is missing; the frame then lacks those parts.
bool Build(IdleUI& ui);
}  // namespace UIFrameBuilder

}  // namespace Nivra
