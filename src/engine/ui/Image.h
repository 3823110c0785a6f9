#pragma once
// A picture on the canvas: a flat colour, or a sprite tinted by the colour;
// drawn whole, 9-sliced (corners kept, edges and centre stretched) or filled
// part-way (horizontal, vertical or radial), optionally keeping the sprite's
// proportions.
#include <cstdint>
#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top;
// radial: Bottom, Right, Top, Left (the direction from the centre).
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct ArtSprite;

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    // Slice borders in sprite pixels: left, bottom, right, top.
    Vector4 border;
    // Canvas units per border pixel (rounder or tighter corners from one sprite).
    float sliceScale = 1;
    ImageType type = ImageType::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    // FillOrigin for the bars, RadialOrigin for the radial fill, as an int.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    void SetSprite(std::shared_ptr<Sprite> s, Vector4 sliceBorder = {}) {
        sprite = std::move(s);
        border = sliceBorder;
    }
    // An art-kit picture with its slice borders.
    void SetSprite(const ArtSprite& art);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    // The rectangle actually covered (preserveAspect shrinks it), local space.
    Rect DrawnRect() const;

    Image() = default;
    Image(const Image& other);

protected:
    void DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const override;

private:
    void DrawSliced(UIPainter& p, const Rect& r, Color c) const;
    void DrawFilled(UIPainter& p, const Rect& r, Color c) const;
    void DrawRadial(UIPainter& p, const Rect& r, Color c) const;
    const Texture* RadialTexture() const;
    float fillAmount_ = 1;
    // The sprite's pixels cut to the radial fill, remade when the fill changes.
    mutable std::shared_ptr<Texture2D> radialCut_;
    mutable uint64_t radialKey_ = 0;
};

// Whether the point (share of the rectangle, 0..1 each) is inside a radial
// fill of `amount` turns starting at `origin`.
bool RadialFillContains(Vector2 normalisedPoint, float amount, RadialOrigin origin, bool clockwise);

}  // namespace engine::ui
