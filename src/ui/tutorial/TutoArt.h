#pragma once
// Pictures of the tutorial drawn in the art kit's style: the pointing hand
// that shows where to draw (white glove, navy outline, soft shadow).
#include <memory>

namespace engine {
class Sprite;
}

namespace Nivra::TutoArt {

// The hand, 256 x 256, fingertip at the upper left corner region (pivot on the tip).
const std::shared_ptr<engine::Sprite>& Hand();
// Where the fingertip sits, as a share of the picture (0..1, y up).
inline constexpr float kTipX = 0.30f;
inline constexpr float kTipY = 0.92f;

}  // namespace Nivra::TutoArt
