#pragma once
// Base of everything a canvas draws (images, texts, raw images): a colour
// with alpha, a "raycast target" flag that makes it catch the pointer, and a
// tint that selectables set for their states (kept apart from the colour so a
// colour tween and a pressed tint never fight). Shadow and Outline
// components on the same object draw offset copies behind it.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

class RectTransform;
class UIPainter;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Catches the pointer where it is drawn (alpha plays no part: a clear
    // image still blocks what is below it).
    bool raycastTarget = true;
    // Multiplies the colour; set by buttons for normal/pressed/disabled.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    // The effects, then the graphic itself.
    void DrawWithEffects(UIPainter& painter) const;
    // Whether a point in local space hits it (the rectangle by default).
    virtual bool HitTest(Vector2 localPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& o) : Component(o), raycastTarget(o.raycastTarget), tint(o.tint), color_(o.color_) {}
    bool ReceivesFrameCalls() const override { return false; }
    // `offset` in local units; `effect` replaces the colour (keeping the
    // graphic's alpha shape) for shadows and outlines.
    virtual void DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const = 0;
    Color FinalColor(const Color* effect) const;

private:
    Color color_ = Color::white();
    mutable Handle<RectTransform> rect_;
};

// A copy of the graphic drawn behind it, offset by `effectDistance` (canvas
// units) in `effectColor`. With `useGraphicAlpha` the effect fades with the graphic.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    Color color() const { return effectColor; }
    void SetColor(Color c) { effectColor = c; }
    // Offsets at which copies are drawn.
    virtual int Offsets(Vector2 out[8]) const;

    Shadow() = default;
    Shadow(const Shadow&) = default;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

// Four copies around the graphic (the diagonals), making a border.
class Outline : public Shadow {
public:
    int Offsets(Vector2 out[8]) const override;
    Outline() { effectDistance = {2, -2}; }
    Outline(const Outline&) = default;
};

}  // namespace engine::ui
