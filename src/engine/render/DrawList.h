#pragma once
// Flat triangles in target pixels, drawn without depth. Overlay triangles
// (screen text, rectangles, UI, the console, the sky) keep the order they were
// added in. World triangles projected on the CPU (MeshProjector) carry a depth
// (distance along the camera's forward axis) and are sorted back to front
// before drawing: the painter's algorithm.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawVertex.h"

namespace engine {

class Texture;

class DrawList {
public:
    // A run of consecutive triangles sharing one texture (nullptr = untextured)
    // and one clip rect (clip < 0: none; else an index into Clips()).
    struct Batch {
        const Texture* texture = nullptr;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        int clip = -1;
    };

    void Clear();

    // `depth` is larger farther from the camera.
    void AddWorldTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float depth,
                          const Texture* texture = nullptr);
    void AddOverlayTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                            const Texture* texture = nullptr);
    // Overlay triangles added from now on are clipped to `pixels` (target pixels,
    // top-left origin); nullptr ends clipping. World triangles are never clipped.
    void SetOverlayClip(const Rect* pixels);
    const std::vector<Rect>& Clips() const { return clips_; }

    // Axis-aligned quad in target pixels (top-left origin); uv spans `uv`.
    void AddOverlayQuad(const Rect& pixels, Color color, const Texture* texture = nullptr,
                        Rect uv = Rect(0, 0, 1, 1));

    // Orders world triangles farthest first; equal depths keep their submission
    // order, so a frame always draws the same way. Call once before Build.
    void SortBackToFront();
    // Lays out the world triangles (in sorted order) then the overlay into one
    // vertex array and the batches to draw it; valid until the next change.
    void Build();

    const std::vector<DrawVertex>& Vertices() const { return built_; }
    const std::vector<Batch>& Batches() const { return batches_; }

    size_t WorldTriangleCount() const { return world_.size(); }
    size_t OverlayTriangleCount() const { return overlay_.size() / 3; }
    // Depth of the i-th world triangle in drawing order (after SortBackToFront).
    float WorldDepthAt(size_t i) const { return world_[order_[i]].depth; }
    // The vertices of the i-th world triangle in drawing order.
    const DrawVertex* WorldTriangleAt(size_t i) const { return &worldVerts_[world_[order_[i]].first]; }

private:
    struct WorldTri {
        float depth;
        uint32_t first;  // index of its first vertex in worldVerts_
        const Texture* texture;
    };
    void AppendBatch(const Texture* texture, uint32_t first, uint32_t count, int clip);

    std::vector<DrawVertex> worldVerts_;
    std::vector<WorldTri> world_;
    std::vector<uint32_t> order_;
    std::vector<DrawVertex> overlay_;
    std::vector<const Texture*> overlayTextures_;  // one per overlay triangle
    std::vector<int> overlayClips_;                 // one per overlay triangle
    std::vector<Rect> clips_;
    int currentClip_ = -1;
    std::vector<DrawVertex> built_;
    std::vector<Batch> batches_;
    bool sorted_ = false;
};

}  // namespace engine
