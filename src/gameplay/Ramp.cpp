/*
 * Builds the mesh and collider of one drawn segment, decorates it, and breaks or removes it. Init
 * creates the visual child and the components; Refresh then has to run again after the points,
 * links, growth or skin change. Each rebuild goes through buffers shared by all segments. The
 * shape also depends on the neighbours, whose points and growth set the start edge and the joint
 * normals. ChainExplode passes a break along the same links, while OnDestroy stops the growth and
 * releases the mesh.
 */
#include "gameplay/Ramp.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"
#include "frame/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RampBreakFX.h"
#include "gameplay/RampSprinkle.h"
#include "gameplay/RampDimensions.h"
#include "gameplay/RampDrawing.h"

namespace Nivra {

using engine::Vector2;
using engine::Vector3;

namespace {

// (−v.y, v.x, v.z): the side normal of a direction (up for a segment going right).
Vector3 SideNormal(Vector3 v) { return {-v.y, v.x, v.z}; }

// The frame of the last ComputeVertices, reused by the normal step.
struct BuildFrame {
    // d is the segment's direction and n its side normal. mP and mN are averaged joint normals,
    // meaningful only while hasMP or hasMN is set; c faces out of the start cap.
    Vector3 d, n, mP, mN, c;
    bool hasMP = false, hasMN = false;
};
BuildFrame _frame;

int RampLayer() {
    int layer = engine::LayerMask::NameToLayer(Ramp::kLayerName);
    return layer >= 0 ? layer : engine::LayerMask::Define(Ramp::kLayerName);
}

}  // namespace

// Measured from the side the segment heads to, so the result stays within 90 degrees either way:
// (0,0) to (1,1) gives 45, and (0,0) to (-1,1), measured from left, gives -45.
float Ramp::Angle() const {
    Vector3 travel = IsGoingBackward() ? Vector3::left() : Vector3::right();
    Vector3 dir = EndPos - StartPos;
    return Vector3::SignedAngle(travel, Vector3(dir.x, dir.y, 0), Vector3::forward());
}

// A segment drawn leftwards has its side normal pointing down, so its body lies above the drawn
// line. Its left side is the end point, raised by the height to reach the upper face.
Vector3 Ramp::LeftMostPoint() const {
    if (IsGoingBackward()) return EndPos + Vector3(0, RampDimensions::Current().PlateformHeight, 0);
    return StartPos;
}

float Ramp::Width() const { return OverrideWidth ? OverridedWidth : RampDimensions::Current().PlateformWidth; }

float Ramp::Thickness() const { return RampDimensions::Current().PlateformHeight * ThicknessScale; }

// The visual, its components and the thickness must be in place before Grow or Refresh, because
// Refresh returns at once without a renderer and filter.
void Ramp::Init(std::shared_ptr<const RampSkin> skin, int rampLineIndex, bool isBoost, bool overrideWidth, bool grow,
                bool unbreakable, bool overrideThickness) {
    Skin = std::move(skin);
    IsBoostRamp = isBoost;
    Unbreakable = unbreakable;
    OverrideWidth = overrideWidth;

    auto& counters = RampDrawing::s_RampCounters;
    int counter = rampLineIndex >= 0 && rampLineIndex < static_cast<int>(counters.size()) ? counters[rampLineIndex] : 0;
    gameObject()->SetName("Ramp_" + std::to_string(counter));

    engine::GameObject* visual = engine::GameObject::Create(kVisualRootName, transform());
    visual->transform()->SetLocalPosition(Vector3::zero());
    MeshFilter = visual->AddComponent<engine::MeshFilter>();
    MeshRenderer = visual->AddComponent<engine::MeshRenderer>();
    Collider = gameObject()->AddComponent<engine::PolygonCollider2D>();

    if (Skin) MeshRenderer->SetSharedMaterial(Skin->Material);
    ThicknessScale = overrideThickness || !Skin ? 1.0f : Skin->RampThiccness;

    gameObject()->SetLayer(RampLayer());
    MeshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
    _isGPERamp = overrideWidth;

    if (grow) {
        Grow();
    } else {
        _growth = 1;
        Refresh();
    }
}

// Runs _growth from 0 to 1 and rebuilds at each step, so the width opens over kGrowSeconds. The
// callback holds a bare this, so the tween must not outlive the segment: hence Life() and the
// kills in Destroy and OnDestroy.
void Ramp::Grow() {
    _scaleTween = engine::TweenManager::Main()
                      .Value(0, 1, kGrowSeconds,
                             [this](float v) {
                                 _growth = v;
                                 Refresh();
                             },
                             gameObject(), Life())
                      .SetEase(engine::Ease::InOutQuad)
                      .SetUpdate(true);
}

void Ramp::SetSkin(std::shared_ptr<const RampSkin> skin) {
    Skin = std::move(skin);
    if (auto* r = MeshRenderer.Get(); r && Skin) r->SetSharedMaterial(Skin->Material);
    Refresh();
}

// The order matters: ComputeVertices fills the shared vertices and the build frame, ComputeNormals
// reads that frame and RefreshCollider reads those vertices. Another segment's rebuild in between
// would mix two shapes.
void Ramp::Refresh() {
    engine::MeshRenderer* renderer = MeshRenderer.Get();
    engine::MeshFilter* filter = MeshFilter.Get();
    if (!renderer || !filter) return;
    // A squared length of 0.001 is about 0.032 units. A segment just created with equal points
    // stays hidden, and no direction is taken from a zero vector.
    if ((StartPos - EndPos).SqrMagnitude() < kMinVisibleSqrLength) {
        renderer->SetEnabled(false);
        return;
    }
    renderer->SetEnabled(true);
    std::shared_ptr<engine::Mesh> mesh = filter->sharedMesh();
    if (!mesh) mesh = std::make_shared<engine::Mesh>();

    ComputeVertices();
    mesh->SetVertices(std::vector<Vector3>(_vertices.begin(), _vertices.end()));
    ComputeTriangles();
    mesh->SetTriangles(_triangles);
    ComputeNormals();
    mesh->SetNormals(std::vector<Vector3>(_normals.begin(), _normals.end()));
    ComputeUVs();
    mesh->SetUVs(std::vector<Vector2>(_uvs.begin(), _uvs.end()));
    RefreshCollider();
    filter->SetSharedMesh(mesh);
    mesh->RecalculateBounds();
}

void Ramp::ComputeVertices() {
    const Vector3 S = StartPos, E = EndPos;
    const Vector3 d = (E - S).Normalized();
    const Vector3 n = SideNormal(d);
    const float W = Width();
    const float h = Thickness();
    // Half widths: e at the end, s at the start. The start follows the previous segment's growth
    // so their edges meet: at width 5, with the previous one fully grown and this one at 0.5, s is
    // 2.5 and e is 1.25.
    const float e = W * _growth * 0.5f;
    const Ramp* prev = PreviousRamp.Get();
    const Ramp* next = NextRamp.Get();
    const float s = prev ? W * prev->_growth * 0.5f : e;
    const float Z = ZOffset;

    // A and B form the start edge, C and D the end edge, with A and C on the -z side, the only
    // side moved by ZOffset. Suffix 1 marks the corner one thickness along -n.
    const Vector3 A(S.x, S.y, S.z - s - Z), B(S.x, S.y, S.z + s);
    const Vector3 C(E.x, E.y, E.z - e - Z), D(E.x, E.y, E.z + e);
    const Vector3 A1 = A - n * h, B1 = B - n * h, C1 = C - n * h, D1 = D - n * h;
    Vector3 A2 = A1, B2 = B1;

    BuildFrame f;
    f.d = d;
    f.n = n;
    if (prev) {
        const Vector3 toStart = S - prev->StartPos;
        const Vector3 p = toStart.Normalized();
        const Vector3 nP = SideNormal(p);
        // Offsetting along the previous segment's normal lands on its lower end corners when both
        // are equally thick, which fills the wedge a bend opens. Without a previous segment A2
        // equals A1 and the wedge has no area.
        A2 = A - nP * h;
        B2 = B - nP * h;
        // Joints are smoothed only between long enough segments turning by less than 90 degrees.
        // From level, normal (0, 1), into a 45 degree climb, normal (-0.71, 0.71), the joint
        // normal is about (-0.38, 0.92).
        if (toStart.SqrMagnitude() > kPrevSmoothSqrLength && (E - S).SqrMagnitude() > kPrevSmoothSqrLength &&
            Vector3::Dot(p, d) > 0) {
            f.mP = (nP + n).Normalized();
            f.hasMP = true;
        }
    }
    if (next) {
        const Vector3 toEnd = next->EndPos - E;
        const Vector3 q = toEnd.Normalized();
        if (toEnd.SqrMagnitude() > kNextSmoothSqrLength && (E - S).SqrMagnitude() > kNextSmoothSqrLength &&
            Vector3::Dot(d, q) > 0) {
            f.mN = (n + SideNormal(q)).Normalized();
            f.hasMN = true;
        }
    }
    f.c = Vector3::Cross(A2 - A, B - A).Normalized();
    _frame = f;

    // Corners repeat because each face needs its own normals and UVs. Triangles, ComputeNormals,
    // ComputeUVs and RefreshCollider address vertices by their place in this list, so reordering
    // it means changing all four.
    const Vector3 v[kVertexCount] = {A,  B,  C,  D,  A1, B1, C1, D1, B1, B,  A,  A1, A1, A,  C,  C1, A2,
                                     B2, A1, A2, B2, B1, A2, B2, B,  A,  B1, B,  D,  D1, C1, D1, D,  C};
    for (int i = 0; i < kVertexCount; ++i) _vertices[i] = v[i];
    _v15 = _vertices[15];
    _v7 = _vertices[7];
}

const std::vector<int>& Ramp::Triangles() {
    if (_triangles.empty()) {
        // Each quad a, b, c, d becomes the triangles a, b, c and c, d, a. Five quads, two wedge
        // triangles and three more quads make 30 + 6 + 18 = 54 indices.
        const int quads[][4] = {{0, 1, 3, 2},     {6, 7, 5, 4},     {13, 14, 15, 12}, {9, 10, 11, 8},
                                {26, 29, 28, 27}};
        auto quad = [](const int* q) {
            _triangles.insert(_triangles.end(), {q[0], q[1], q[2], q[2], q[3], q[0]});
        };
        for (const auto& q : quads) quad(q);
        _triangles.insert(_triangles.end(), {12, 16, 13, 27, 17, 26});
        const int tail[][4] = {{19, 18, 21, 20}, {22, 23, 24, 25}, {30, 33, 32, 31}};
        for (const auto& q : tail) quad(q);
    }
    return _triangles;
}

void Ramp::ComputeTriangles() { Triangles(); }

void Ramp::ComputeNormals() {
    const BuildFrame& f = _frame;
    const Vector3 start = f.hasMP ? f.mP : f.n;
    const Vector3 end = f.hasMN ? f.mN : f.n;
    const Vector3 back(0, 0, -1), front(0, 0, 1);
    const Vector3 nrm[kVertexCount] = {start, start, end,   end,    -start, -start, -end,   -end,   -f.d,
                                       -f.d,  -f.d,  -f.d,  back,   back,   back,   back,   back,   front,
                                       -start, -start, -start, -start, f.c,  f.c,    f.c,    f.c,    front,
                                       front, front, front, f.d,    f.d,    f.d,    f.d};
    for (int i = 0; i < kVertexCount; ++i) _normals[i] = nrm[i];
}

void Ramp::ComputeUVs() {
    // U advances with length, so a segment whose UVStart is the previous UVEnd continues the
    // texture: starting at 2, a length of 1 covers 2 to 3.
    const float u0 = UVStart, u1 = UVEnd();
    const float T = Skin ? Skin->BorderTile : 0.0f;
    const bool tiled = T != 0;
    const Vector2 uv[kVertexCount] = {
        {u0, 0.58f}, {u0, 1},     {u1, 0.58f}, {u1, 1},     {u0, 0.42f}, {u0, 0},     {u1, 0.42f},
        {u1, 0},     {u0, 0},     {u0, 1},     {u0, 0.58f}, {u0, 0.42f}, {u0, 0.42f}, {u0, 0.58f},
        {u1, 0.58f}, {u1, 0.42f}, {u0, 0.42f}, {u0, 0},     {u0, 0.42f}, {u0, 0.42f}, {u0, 0},
        {u0, 0},
        tiled ? Vector2(0, 0.42f) : Vector2(u0, 0.58f),
        tiled ? Vector2(T, 0.42f) : Vector2(u0, 1),
        tiled ? Vector2(T, 0.58f) : Vector2(u0, 1),
        tiled ? Vector2(0, 0.58f) : Vector2(u0, 0.58f),
        {u0, 0.42f}, {u0, 0.58f}, {u1, 0.58f}, {u1, 0.42f},
        tiled ? Vector2(0, 0.42f) : Vector2(u1, 0.58f),
        tiled ? Vector2(T, 0.42f) : Vector2(u1, 1),
        tiled ? Vector2(T, 0.58f) : Vector2(u1, 1),
        tiled ? Vector2(0, 0.58f) : Vector2(u1, 0.58f),
    };
    for (int i = 0; i < kVertexCount; ++i) _uvs[i] = uv[i];
}

void Ramp::RefreshCollider() {
    engine::PolygonCollider2D* collider = Collider.Get();
    if (!collider) return;
    // Corners C1, A1, A2, A and C, in order around the side outline. They are local points, and
    // match the drawn world points only while the object's x and y stay at 0.
    const Vector2 outline[kColliderPointCount] = {Vector2(_vertices[15]), Vector2(_vertices[12]),
                                                  Vector2(_vertices[16]), Vector2(_vertices[13]),
                                                  Vector2(_vertices[14])};
    collider->SetPoints(std::span<const Vector2>(outline, kColliderPointCount));
}

// The links decide what is decorated: an end without a neighbour gets edge decorations, a joined
// end none. Link the next segment before calling this.
void Ramp::SpawnSprinkles() {
    // A skin without templates gets neither decorations nor the 3D box.
    if (!Skin || Skin->SprinklePrefabs.empty()) return;
    _sprinkles.clear();
    const Vector3 S = StartPos, E = EndPos;
    const Vector3 along = E - S;
    // A tiny joint piece of a chain adds nothing; a lone tap still gets its box.
    if (along.Magnitude() <= kMinBoxLength && PreviousRamp) return;
    const Vector3 d = along.SqrMagnitude() > 0 ? along.Normalized() : Vector3::right();
    const float half = Width() * 0.5f;
    const float ax = std::fabs(d.x);
    // Level segments are dressed, steep ones (beyond about 75 degrees) are not.
    const float flat = ax > 0.25f ? std::pow((ax - 0.25f) / 0.75f, 1.5f) : 0.0f;
    const float m = (PreviousRamp && NextRamp) ? 0.0f : 3.0f;
    // For a middle link at 45 degrees, ax is 0.71 and flat about 0.48, so the draw runs from 0 to
    // 2.4 and k is 0, 1 or 2 after truncation.
    const int k = static_cast<int>(engine::Random::Range(m, 5 * flat));
    const float amount = Skin->SprinklesAmount * static_cast<float>(k);
    const float edges = 3 * amount;
    const bool lower = !IsGoingBackward();
    const float drop = 0.3f * ThicknessScale;
    auto lowered = [&](Vector3 p) { return lower ? Vector3(p.x, p.y - drop, p.z) : p; };
    const float angle = Vector3::Angle(Vector3::right(), d);

    // side: 0 an edge (depth already drawn), 1 the front band, 2 the back band.
    auto place = [&](Vector3 at, int side) {
        const bool back = side == 2;
        const auto& prefabs = Skin->SprinklePrefabs;
        engine::GameObject* prefab = prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))].Get();
        if (!prefab) return;
        engine::GameObject* go = engine::GameObject::Instantiate(prefab, transform());
        if (!go) return;
        auto* sprinkle = go->GetComponent<RampSprinkle>();
        if (!sprinkle) {
            engine::Object::Destroy(go);
            return;
        }
        // With a half width of 2.5 and a ZRange of 1, the front band spans -2.5 to -1.5 and the
        // back band 1.5 to 2.5, relative to the given point.
        if (side == 1) at.z += engine::Random::Range(-half, sprinkle->ZRange - half);
        if (side == 2) at.z += engine::Random::Range(half - sprinkle->ZRange, half);
        Vector3 offset = sprinkle->SpawnOffset;
        if (back) offset.z = -offset.z;
        go->transform()->SetPosition(at + offset);
        if (side != 0 && sprinkle->UseRampRotation) go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
        go->SetActive(false);
        _sprinkles.emplace_back(sprinkle);
        engine::Handle<RampSprinkle> h(sprinkle);
        engine::DelayedCalls::Main().Call(
            engine::Random::Range(0.0f, 0.3f),
            [h] {
                if (RampSprinkle* s = h.Get()) s->Show();
            },
            false, sprinkle->Life());
    };
    auto edge = [&](Vector3 at) {
        const Vector3 base = lowered(at);
        for (int i = 0, n = static_cast<int>(std::ceil(edges)); i < n; ++i)
            place(Vector3(base.x, base.y, base.z + engine::Random::Range(-half, half)), 0);
    };
    if (!PreviousRamp && Skin->SprinkleEdges && edges > 0) edge(S);
    if (!NextRamp && Skin->SprinkleEdges && edges > 0) edge(E);
    auto side = [&](bool back) {
        for (int i = 0, n = static_cast<int>(std::ceil(amount)); i < n; ++i) {
            place(lowered(S + along * engine::Random::Range(0.0f, 1.0f)), back ? 2 : 1);
        }
    };
    if (Skin->SprinkleFront && amount > 0) side(false);
    if (Skin->SprinkleBack && amount > 0) side(true);

    const RampDimensions& dims = RampDimensions::Current();
    engine::GameObject* box = engine::GameObject::Create("BoxColl", transform());
    box->transform()->SetPosition(StartPos + along * 0.5f);
    // A tap has no direction: the box keeps the world axes rather than
    // normalising a zero vector.
    box->transform()->SetRotation(along.SqrMagnitude() > 0 ? engine::Quaternion::LookRotation(along, Vector3::up())
                                                           : engine::Quaternion::identity());
    auto* collider = box->AddComponent<engine::BoxCollider>();
    // LookRotation points the box's z axis along the segment, so the size reads width, height,
    // length. The length is PlateformLength even for a shorter segment, and the centre half a
    // height down puts the top face on the drawn line.
    collider->SetSize(Vector3(Width(), dims.PlateformHeight, dims.PlateformLength));
    collider->SetCenter(Vector3(0, -0.5f * dims.PlateformHeight, 0));
    BoxColl = box;
}

// Dropped decorations leave the list, so each drops once. With the player at x 10 and a radius of
// 3, those strictly between 7 and 10 drop; others stay listed, and dead handles are discarded.
void Ramp::RefreshSprinkles(float radius) {
    GameController* g = GameController::Instance();
    PlayerController* player = g ? g->playerReference.Get() : nullptr;
    if (!player) return;
    const float px = player->transform()->position().x;
    std::vector<engine::Handle<RampSprinkle>> kept;
    for (auto& h : _sprinkles) {
        RampSprinkle* s = h.Get();
        if (!s) continue;
        const float x = s->transform()->position().x;
        if (x > px - radius && x < px) s->Drop();
        else kept.push_back(h);
    }
    _sprinkles = std::move(kept);
}

// Broken neighbours are skipped, so the wave only travels outwards. At 0.1 seconds a link, a
// segment three links away breaks after about 0.3 seconds; an unbreakable one stops the wave on
// its side.
void Ramp::ChainExplode() {
    if (Destroyed || Unbreakable || !gameObject() || IsDestroyRequested()) return;
    Explode();
    engine::Handle<Ramp> self(this);
    // The link is read again once the delay is over, so a neighbour changed meanwhile is followed;
    // the stored handle is used only if this segment has gone by then.
    auto spread = [self](engine::Handle<Ramp> fallback, bool forward) {
        Ramp* from = self.Get();
        Ramp* target = from ? (forward ? from->NextRamp.Get() : from->PreviousRamp.Get()) : fallback.Get();
        if (target) target->ChainExplode();
    };
    if (Ramp* next = NextRamp.Get(); next && !next->Destroyed)
        engine::DelayedCalls::Main().Call(kChainExplodeDelay, [spread, h = NextRamp] { spread(h, true); }, true,
                                          next->Life());
    if (Ramp* prev = PreviousRamp.Get(); prev && !prev->Destroyed)
        engine::DelayedCalls::Main().Call(kChainExplodeDelay, [spread, h = PreviousRamp] { spread(h, false); }, true,
                                          prev->Life());
}

void Ramp::Explode() {
    if (Unbreakable) return;
    Destroyed = true;
    gameObject()->SetActive(false);
    if (SpawnBreakFX) {
        SpawnBreakFX(*this);
    } else {
        RampBreakFX::SpawnDefault(*this);
    }
}

void Ramp::Destroy() {
    _scaleTween.Kill();
    _scaleTween = {};
    engine::Object::Destroy(gameObject());
}

// Culling destroys the object without going through Destroy, so the tween is killed here as well.
// RampDestroyed runs before the mesh is emptied, so listeners still get a complete segment.
void Ramp::OnDestroy() {
    _scaleTween.Kill();
    if (RampDestroyed) RampDestroyed(*this);
    if (auto* filter = MeshFilter.Get()) {
        if (auto mesh = filter->sharedMesh()) mesh->Clear();
        filter->SetSharedMesh(nullptr);
    }
}

}  // namespace Nivra
