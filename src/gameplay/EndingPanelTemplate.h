#pragma once
// The look of a score panel, built in code: a block of the stage colour with
// its number on the front, a flag on its top-left corner and a chest mount
// on its top (a base, the chest with its lock, the gem display, the burst and
// the character's three hop spots).
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"

namespace Nivra {

class EndingPanel;

namespace EndingPanelTemplate {

// Block size: one stage wide and high, so the stages touch along the 45° line.
inline constexpr float kWidth = 10.6065f;
inline constexpr float kHeight = 10.6065f;
inline constexpr float kDepth = 8;

const std::vector<engine::Color>& DefaultColors();
EndingPanel* Build(engine::Transform* parent);

}  // namespace EndingPanelTemplate
}  // namespace Nivra
