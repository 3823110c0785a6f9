#pragma once
// One straight ice segment between StartPos and EndPos: a thick box mesh of
// 34 vertices on a child "VisualRoot", a 2D polygon collider (the side outline
// the character rides) on the segment's own object, layer "Ramp", and links to
// the previous and next segments of its stroke.
//
// Segments are made at the world origin (their points are world points) by
// the drawing, the prebuilt ice chunks and the shop preview, then Init.
// Rebuilds share static build buffers: main thread only, never reentrant.
//
// Lifetime: the segment lives as long as its object. Chain links are handles,
// so a destroyed neighbour reads as none; a broken one (Destroyed) stays
// linked but inactive. Anyone holding the segment as "current" (the drawing's
// CurrentRamp) holds a handle too, which reads as none once the object is gone.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Tween.h"
#include "gameplay/RampSkin.h"

namespace Nivra {

class RampSprinkle;

class Ramp : public engine::Component {
public:
    static constexpr int kVertexCount = 34;
    static constexpr int kTriangleIndexCount = 54;
    static constexpr int kColliderPointCount = 5;
    // Shorter segments (squared) are hidden and keep their last mesh and collider.
    static constexpr float kMinVisibleSqrLength = 0.001f;
    // Joint normals are smoothed only between segments at least this long (squared).
    static constexpr float kPrevSmoothSqrLength = 0.0001f;
    static constexpr float kNextSmoothSqrLength = 0.001f;
    // A chained segment this short (a joint sliver) gets no decorations or 3D box.
    static constexpr float kMinBoxLength = 0.01f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kChainExplodeDelay = 0.1f;
    static constexpr const char* kLayerName = "Ramp";
    static constexpr const char* kVisualRootName = "VisualRoot";

    Ramp() = default;
    // Segments are built by code, never cloned from a template.
    static constexpr bool kNoCopyClone = true;

    // --- fields ---
    std::shared_ptr<const RampSkin> Skin;
    engine::Handle<engine::MeshFilter> MeshFilter;
    engine::Handle<engine::MeshRenderer> MeshRenderer;
    engine::Handle<engine::PolygonCollider2D> Collider;
    bool OverrideWidth = false;
    float OverridedWidth = 5;
    float ThicknessScale = 1;
    engine::Tween _scaleTween;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    float UVStart = 0;
    engine::Handle<Ramp> PreviousRamp;
    engine::Handle<Ramp> NextRamp;
    engine::Handle<engine::GameObject> BoxColl;
    // Decorations still attached and not yet dropped.
    std::vector<engine::Handle<RampSprinkle>> _sprinkles;
    // Depth offset of the current stroke (stepped by the drawing at each press).
    static inline float ZOffset = 0;
    bool IsBoostRamp = false;
    float _growth = 0;
    bool _isGPERamp = false;
    engine::Vector3 _v15;
    engine::Vector3 _v7;
    bool Destroyed = false;
    bool Unbreakable = false;

    // Spawns the break effect of a segment (the game controller's
    // SpawnFX_Plateform). Empty: the built-in effect (RampBreakFX::SpawnDefault).
    static inline std::function<void(Ramp&)> SpawnBreakFX;
    // Told when a segment's object is destroyed (culling, clearing, its chunk
    // going), for holders of plain references; handles need no telling.
    static inline std::function<void(Ramp&)> RampDestroyed;

    // --- derived ---
    float UVEnd() const { return UVStart + (EndPos - StartPos).Magnitude(); }
    bool IsGoingBackward() const { return StartPos.x > EndPos.x; }
    // Degrees, counter-clockwise positive, from the direction of travel.
    float Angle() const;
    engine::Vector3 LeftMostPoint() const;

    // --- operations ---
    void Init(std::shared_ptr<const RampSkin> skin, int rampLineIndex, bool isBoost, bool overrideWidth, bool grow,
              bool unbreakable, bool overrideThickness);
    void Refresh();
    void Grow();
    void SetSkin(std::shared_ptr<const RampSkin> skin);
    // Decorations, then the 3D box collider (only for skins with decorations).
    void SpawnSprinkles();
    // Drops decorations within `radius` behind the rider; none are placed yet.
    void RefreshSprinkles(float radius);
    void ChainExplode();
    void Explode();
    void Destroy();

    void ComputeVertices();
    void ComputeTriangles();
    void ComputeNormals();
    void ComputeUVs();
    void RefreshCollider();

    // The shared build buffers as of the last rebuild (tests, the break effect).
    static const std::array<engine::Vector3, kVertexCount>& BuiltVertices() { return _vertices; }
    static const std::array<engine::Vector3, kVertexCount>& BuiltNormals() { return _normals; }
    static const std::array<engine::Vector2, kVertexCount>& BuiltUVs() { return _uvs; }
    static const std::vector<int>& Triangles();

    // Width W and thickness h this segment is built with.
    float Width() const;
    float Thickness() const;

protected:
    void OnDestroy() override;

private:
    static inline std::array<engine::Vector3, kVertexCount> _vertices{};
    static inline std::array<engine::Vector3, kVertexCount> _normals{};
    static inline std::array<engine::Vector2, kVertexCount> _uvs{};
    static inline std::vector<int> _triangles;
};

}  // namespace Nivra
