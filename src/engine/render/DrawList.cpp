/*
 * Collects triangles in two streams and flattens them into one vertex array with batches over it.
 * The add calls append; Build sorts the world stream if it changed, copies it out farthest first
 * and puts the overlay after it, so the overlay covers the world. The clip is sticky state: each
 * overlay triangle records the index current when it was added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace engine {

void DrawList::Clear() {
    worldVerts_.clear();
    world_.clear();
    order_.clear();
    overlay_.clear();
    overlayTextures_.clear();
    overlayClips_.clear();
    clips_.clear();
    currentClip_ = -1;
    built_.clear();
    batches_.clear();
    sorted_ = false;
}

void DrawList::AddWorldTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float depth,
                                const Texture* texture) {
    world_.push_back({depth, static_cast<uint32_t>(worldVerts_.size()), texture});
    worldVerts_.push_back(a);
    worldVerts_.push_back(b);
    worldVerts_.push_back(c);
    sorted_ = false;
}

void DrawList::AddOverlayTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                  const Texture* texture) {
    overlay_.push_back(a);
    overlay_.push_back(b);
    overlay_.push_back(c);
    overlayTextures_.push_back(texture);
    overlayClips_.push_back(currentClip_);
}

void DrawList::SetOverlayClip(const Rect* pixels) {
    if (!pixels) {
        currentClip_ = -1;
        return;
    }
    // Repeating the current rect keeps its index, so neighbouring batches can still merge. The
    // comparison is with the current clip alone: rects A, B, A store three entries.
    if (currentClip_ >= 0 && clips_[currentClip_] == *pixels) return;
    clips_.push_back(*pixels);
    currentClip_ = static_cast<int>(clips_.size()) - 1;
}

void DrawList::AddOverlayQuad(const Rect& p, Color color, const Texture* texture, Rect uv) {
    // Corners run clockwise on screen, as y goes down; the two triangles share the diagonal from
    // tl to br.
    DrawVertex tl = DrawVertex::Make(p.xMin(), p.yMin(), color, uv.xMin(), uv.yMin());
    DrawVertex tr = DrawVertex::Make(p.xMax(), p.yMin(), color, uv.xMax(), uv.yMin());
    DrawVertex br = DrawVertex::Make(p.xMax(), p.yMax(), color, uv.xMax(), uv.yMax());
    DrawVertex bl = DrawVertex::Make(p.xMin(), p.yMax(), color, uv.xMin(), uv.yMax());
    AddOverlayTriangle(tl, tr, br, texture);
    AddOverlayTriangle(tl, br, bl, texture);
}

void DrawList::SortBackToFront() {
    order_.resize(world_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    // Index as the tie-break makes the order total without the cost of a stable sort.
    std::sort(order_.begin(), order_.end(), [this](uint32_t l, uint32_t r) {
        float dl = world_[l].depth, dr = world_[r].depth;
        if (dl != dr) return dl > dr;
        return l < r;
    });
    sorted_ = true;
}

// Extends the last batch when texture and clip match and the vertices follow on directly.
// Triangles at 0 and 3 with equal state become one batch of 6 vertices; a different texture
// between them gives three batches, since drawing order must hold.
void DrawList::AppendBatch(const Texture* texture, uint32_t first, uint32_t count, int clip) {
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip &&
        batches_.back().firstVertex + batches_.back().vertexCount == first) {
        batches_.back().vertexCount += count;
        return;
    }
    batches_.push_back({texture, first, count, clip});
}

void DrawList::Build() {
    if (!sorted_) SortBackToFront();
    built_.clear();
    batches_.clear();
    built_.reserve(worldVerts_.size() + overlay_.size());
    for (uint32_t idx : order_) {
        const WorldTri& t = world_[idx];
        uint32_t first = static_cast<uint32_t>(built_.size());
        built_.insert(built_.end(), worldVerts_.begin() + t.first, worldVerts_.begin() + t.first + 3);
        AppendBatch(t.texture, first, 3, -1);
    }
    // Overlay triangle i owns vertices 3i to 3i + 2, and one entry each in the texture and clip
    // arrays.
    for (size_t i = 0; i < overlayTextures_.size(); ++i) {
        uint32_t first = static_cast<uint32_t>(built_.size());
        built_.insert(built_.end(), overlay_.begin() + i * 3, overlay_.begin() + i * 3 + 3);
        AppendBatch(overlayTextures_[i], first, 3, overlayClips_[i]);
    }
}

}  // namespace engine
