/*
 * Draws the tutorial's pointing hand from distance shapes, once, and hands out the same sprite
 * afterwards. HandShape gives the outline as a distance, negative inside, and Hand fills it in
 * several layers from back to front.
 */
#include "ui/tutorial/TutoArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"

namespace Nivra::TutoArt {

using engine::Vector2;
using engine::ui::ShapeCanvas;

namespace {
// The glove: a palm, a raised index finger, three folded fingers and a thumb.
float HandShape(Vector2 p) {
    float d = ShapeCanvas::Box(p, {0.50f, 0.36f}, {0.20f, 0.18f}, 0.08f);                    // palm
    d = ShapeCanvas::Union(d, ShapeCanvas::Segment(p, {0.30f, 0.40f}, {0.30f, 0.86f}, 0.07f));  // index
    d = ShapeCanvas::Union(d, ShapeCanvas::Segment(p, {0.45f, 0.48f}, {0.45f, 0.58f}, 0.065f)); // middle
    d = ShapeCanvas::Union(d, ShapeCanvas::Segment(p, {0.58f, 0.46f}, {0.58f, 0.55f}, 0.06f));  // ring
    d = ShapeCanvas::Union(d, ShapeCanvas::Segment(p, {0.69f, 0.42f}, {0.69f, 0.50f}, 0.055f)); // little
    d = ShapeCanvas::Union(d, ShapeCanvas::Segment(p, {0.30f, 0.30f}, {0.16f, 0.44f}, 0.06f));  // thumb
    d = ShapeCanvas::Union(d, ShapeCanvas::Box(p, {0.52f, 0.14f}, {0.17f, 0.07f}, 0.03f));      // cuff
    return d;
}
}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::shared_ptr<engine::Sprite>& Hand() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        ShapeCanvas canvas(256, 256);
        const float outline = 0.025f;
        // Adding to p moves the shape the other way, here left and down; subtracting 0.03 makes it
        // larger.
        canvas.Fill([](Vector2 p) { return HandShape({p.x + 0.02f, p.y + 0.03f}) - 0.03f; },
                    engine::ui::Palette::Shadow, 0.04f);
        // A point 0.02 outside the glove gives 0.02 - 0.025 = -0.005, so it is inked, and the next
        // fill leaves it as a border.
        canvas.Fill([outline](Vector2 p) { return HandShape(p) - outline; }, engine::ui::Palette::Ink);
        canvas.Fill(HandShape, engine::ui::Palette::Panel);
        // Same box as the cuff in HandShape; change both together.
        canvas.Fill([](Vector2 p) { return ShapeCanvas::Box(p, {0.52f, 0.14f}, {0.17f, 0.07f}, 0.03f); },
                    engine::ui::Palette::Primary);
        auto s = engine::Sprite::Create(canvas.ToTexture(), engine::Rect(), Vector2(kTipX, kTipY));
        s->name = "TutoHand";
        return s;
    }();
    return sprite;
}

}  // namespace Nivra::TutoArt
