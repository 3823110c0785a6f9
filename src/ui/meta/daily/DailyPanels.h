#pragma once
// What the two daily pop-ups share: their entrance, the late pop-in of the
// title and cross, the progress bars, the rarity badge and the screen
// controller's side of opening and closing.
#include "engine/core/LifeToken.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace Nivra {

class RarityBox;
struct SkinRarity;

namespace DailyPanels {

// Shown, scaling from 0.8 to 1 over 0.2 real seconds.
void Enter(engine::GameObject* root);
// Shown after `delay` real seconds, growing from `from` over 0.2 s with an overshoot.
void PopInLater(engine::GameObject* object, engine::Vector3 from, float delay, engine::LifeToken life);
// A bar filled to `amount` (0..1, clamped): the fill keeps its rounded ends
// by growing its width, and is hidden when empty.
void ShowFill(engine::ui::Image* fill, float amount);
// The badge of a rarity row: the shop's badge, and its text and colours here.
void ShowRarity(RarityBox* box, const SkinRarity& rarity);
// The row of a rarity index, or none.
const SkinRarity* RarityRow(int rarity);
// Opening a daily pop-up closes the world map and hides the settings button.
void LeaveStartScreen();
// Closing one returns to the start screen.
void BackToStartScreen();

}  // namespace DailyPanels
}  // namespace Nivra
