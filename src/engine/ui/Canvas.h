#pragma once
// The root of an interface: a screen-space overlay drawn after the world, in
// the hierarchy's order (parents before children, siblings first to last),
// with 1 unit = 1 reference pixel. A CanvasScaler on the same object picks
// the scale; without one a unit is a screen pixel. The canvas object's
// Transform is driven: it sits at the screen's centre, scaled, so the world
// space of everything below is screen pixels.
//
// Disabling the canvas (the component or its object) hides the whole
// interface and takes it out of pointer routing. Canvases with a higher
// sortingOrder draw later and catch the pointer first.
#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class ScreenPainter;
}

namespace engine::ui {

class Graphic;
class RectTransform;
class UIPainter;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    float scaleFactor() const { return scale_; }
    // The canvas's size in canvas units (the screen divided by the scale).
    Vector2 size() const;
    RectTransform* rectTransform() const;

    // Sizes the root to the screen, rebuilds the layouts that changed and
    // moves every rectangle into place. Done before routing and drawing.
    void Refresh();
    void Draw(UIPainter& painter);
    // The topmost raycast target under a screen point, or nullptr.
    Graphic* Raycast(Vector2 screenPoint);

    // Draw calls of the last Draw (quads, triangles and text pieces).
    size_t lastDrawCalls() const { return lastDrawCalls_; }

    // Enabled canvases in drawing order (lowest sortingOrder first, ties by enabling).
    static std::vector<Canvas*> ActiveCanvases();
    // Refresh and draw every enabled canvas (the overlay painter does this).
    static void RefreshAll();
    static void DrawAll(ScreenPainter& painter);

    Canvas() = default;
    Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    float scale_ = 1;
    size_t lastDrawCalls_ = 0;
    uint64_t enableOrder_ = 0;
};

}  // namespace engine::ui
