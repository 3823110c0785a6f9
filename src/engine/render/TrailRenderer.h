#pragma once
// Leaves a fading ribbon behind its moving object: a point is recorded each
// frame the object has moved at least minVertexDistance (LateUpdate), and
// points older than `time` seconds of game time drop off. Width and colour run
// from start (at the object) to end (the oldest point).
#include <deque>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float time = 1.0f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // world units between recorded points
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    Gradient colorGradient;          // used instead of start/end colours when it has keys
    bool emitting = true;            // false: no new points, the old ones still fade

    // Most points kept; at 60 fps and the default spacing this is minutes of trail.
    static constexpr size_t kMaxPoints = 4096;

    // Forgets every point (a teleport should not leave a streak).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    bool ReceivesFrameCalls() const override { return true; }

private:
    struct Point {
        Vector3 position;
        float born;
    };
    void DropOld(float now);
    std::deque<Point> points_;
};

}  // namespace engine
