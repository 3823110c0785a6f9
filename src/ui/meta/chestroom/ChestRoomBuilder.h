#pragma once
// Builds the chest room from content/ui/layouts (ChestRoom.json, one
// ChestCell.json per chest) under the canvas, hands it to the screen
// controller (ChestRoomRoot, the back button's chest-room step) and wires its
// buttons. The room starts hidden.
namespace Nivra {

class ChestRoom;
class UIController;

namespace ChestRoomBuilder {
// Nullptr (logged) when the layout is missing: the game runs without the room.
ChestRoom* Build(UIController& ui);
}  // namespace ChestRoomBuilder

}  // namespace Nivra
