#pragma once
// Draws a polyline as a ribbon facing the camera: width and colour run from the
// start to the end (or follow the colour gradient when it has keys). Positions
// are in world space, or in the object's space when useWorldSpace is false.
// Lines are unlit; the material's "_Color" and texture tint them.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineAlignment { View = 0, TransformZ = 1 };

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    Gradient colorGradient;  // used instead of start/end colours when it has keys
    LineAlignment alignment = LineAlignment::View;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; negative counts are treated as zero.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (read as zero).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Width and colour at t in [0, 1] along the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
