/*
 * Checks how linked ramp segments break, grow and get their box collider, how ice chunks build
 * their fixed segments, and how the break effect is spawned. No engine runs here: a test makes
 * segments with MakeRamp or a chunk, then moves the clocks by hand, DelayedCalls for ripples and
 * timed removal, TweenManager for growth. Destroyed objects go away only at FlushDestroys, so
 * pointers to them must not be followed after it. Ramp::SpawnBreakFX and the ramp counters are
 * static, and some hooks capture locals of their test, so they must not outlive it.
 */
#include <cmath>

#include "GameplayTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "gameplay/IceFloorChunk.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/RampBreakFX.h"
#include "gameplay/RampDrawing.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class RampChainTest : public gameplaytest::GameplayTest {
protected:
    // Five linked segments along x; unbreakable at index `wall` (-1: none).
    std::vector<Ramp*> Chain(int wall = -1) {
        // Each segment is made with the one before it as its previous link and shares one skin.
        // Chain(3) marks the fourth segment, from x 3 to 4.
        std::vector<Ramp*> out;
        auto skin = Skin();
        for (int i = 0; i < 5; ++i) {
            out.push_back(MakeRamp({float(i), 0, 0}, {float(i + 1), 0, 0}, skin, out.empty() ? nullptr : out.back()));
            if (i == wall) out.back()->Unbreakable = true;
        }
        return out;
    }
    // Game time gets 0 and only real time moves, so whatever happens in these tests is driven by
    // the real clock.
    static void AdvanceReal(float seconds) { engine::DelayedCalls::Main().Advance(0, seconds); }
    static std::vector<bool> Broken(const std::vector<Ramp*>& chain) {
        std::vector<bool> out;
        for (auto* r : chain) out.push_back(r->Destroyed);
        return out;
    }
};

TEST_F(RampChainTest, BreakingRipplesBothWaysOneLinkPerTenthOfASecond) {
    auto chain = Chain();
    int effects = 0;
    Ramp::SpawnBreakFX = [&](Ramp&) { ++effects; };
    // The segment that is hit breaks within the call; its neighbours wait for the delayed calls.
    chain[2]->ChainExplode();
    EXPECT_EQ(Broken(chain), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FALSE(chain[2]->gameObject()->activeSelf());
    engine::Time::SetTimeScale(0);  // real time: the ripple ignores the game's time scale
    AdvanceReal(0.05f);
    EXPECT_EQ(Broken(chain), (std::vector<bool>{false, false, true, false, false}));
    // 0.05 and 0.06 make 0.11 s, just past the first tenth, so exactly one link on each side has
    // gone.
    AdvanceReal(0.06f);
    EXPECT_EQ(Broken(chain), (std::vector<bool>{false, true, true, true, false}));
    AdvanceReal(0.11f);
    EXPECT_EQ(Broken(chain), (std::vector<bool>(5, true)));
    // A further second shows that nothing breaks twice: the count stays at one effect per segment.
    AdvanceReal(1);
    EXPECT_EQ(effects, 5);
    EXPECT_TRUE(chain[4]->PreviousRamp);  // broken segments stay linked
}

TEST_F(RampChainTest, UnbreakableSegmentStopsTheRipple) {
    auto chain = Chain(3);
    chain[1]->ChainExplode();
    // 1.1 s would be enough to reach segment 4 if the ripple could pass the wall at 3.
    for (int i = 0; i < 10; ++i) AdvanceReal(0.11f);
    EXPECT_EQ(Broken(chain), (std::vector<bool>{true, true, true, false, false}));
    // The flag also holds against direct hits, by chain or alone.
    chain[3]->ChainExplode();
    chain[3]->Explode();
    EXPECT_FALSE(chain[3]->Destroyed);
    EXPECT_TRUE(chain[3]->gameObject()->activeSelf());
}

TEST_F(RampChainTest, RippleSkipsASegmentDestroyedMeanwhile) {
    auto chain = Chain();
    chain[0]->ChainExplode();
    // Segment 1 is already due to break when it goes. Its pointer in the vector dangles after the
    // flush, so Broken must not be called on this chain any more.
    engine::Object::Destroy(chain[1]->gameObject());
    engine::Scene::Active().FlushDestroys();
    for (int i = 0; i < 10; ++i) AdvanceReal(0.11f);
    EXPECT_FALSE(chain[2]->Destroyed);  // the ripple died with the link
}

TEST_F(RampChainTest, DestroyKillsTheGrowthAndReleasesTheMesh) {
    auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Ramp>();
    ramp->StartPos = {0, 0, 0};
    ramp->EndPos = {1, 0, 0};
    ramp->Init(Skin(), 0, false, false, true, false, false);
    EXPECT_TRUE(ramp->_scaleTween.IsActive());
    // The mesh and the handle are taken now because the ramp itself cannot be read after the
    // flush. The mesh is expected to be emptied, not just dropped.
    auto mesh = ramp->MeshFilter->sharedMesh();
    engine::Handle<Ramp> handle(ramp);
    ramp->Destroy();
    engine::Scene::Active().FlushDestroys();
    EXPECT_FALSE(handle);
    EXPECT_EQ(mesh->vertexCount(), 0);
    // A tween left behind would write to the destroyed ramp on this step.
    engine::TweenManager::Main().Advance(0.1f, 0.1f);  // the growth tween is gone with it
}

TEST_F(RampChainTest, GrowthOpensOverAFifthOfASecondOfRealTime) {
    auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Ramp>();
    ramp->StartPos = {0, 0, 0};
    ramp->EndPos = {1, 0, 0};
    ramp->Init(Skin(), 0, false, false, true, false, false);
    EXPECT_FLOAT_EQ(ramp->_growth, 0);
    auto& tweens = engine::TweenManager::Main();
    tweens.Advance(0, 0.1f);
    EXPECT_NEAR(ramp->_growth, 0.5f, 1e-4);  // in-out quad: half way at half time
    // The full width is 5, so the edge lies 2.5 from the middle, and half the growth puts it at
    // 1.25.
    EXPECT_NEAR(MeshOf(ramp).vertices()[3].z, 1.25f, 1e-4);
    // 0.25 s in all is past the end, and the growth must stop at exactly 1.
    tweens.Advance(0, 0.15f);
    EXPECT_FLOAT_EQ(ramp->_growth, 1);
}

TEST_F(RampChainTest, SprinklesMakeTheBoxColliderOnlyForDecoratedSkins) {
    auto plain = MakeRamp({0, 0, 0}, {1, 0, 0}, Skin());
    plain->SpawnSprinkles();
    EXPECT_FALSE(plain->BoxColl);

    auto decorated = Skin();
    decorated->SprinklePrefabs.emplace_back(engine::GameObject::Create("Deco"));
    // A 0.6 by 0.8 slope has length 1, so its end point is also its unit direction.
    auto* ramp = MakeRamp({0, 0, 0}, {0.6f, 0.8f, 0}, decorated);
    ramp->SpawnSprinkles();
    ASSERT_TRUE(ramp->BoxColl);
    auto* box = ramp->BoxColl->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Local x is the ramp's width, y its thickness and z its length. The centre at -0.25 puts the
    // top face of the 0.5 thick box level with the ramp line.
    EXPECT_VEC3_NEAR(box->size(), Vector3(5, 0.5f, 1));
    EXPECT_VEC3_NEAR(box->center(), Vector3(0, -0.25f, 0));
    EXPECT_VEC3_NEAR(ramp->BoxColl->transform()->position(), Vector3(0.3f, 0.4f, 0));
    EXPECT_VEC3_NEAR(ramp->BoxColl->transform()->forward(), Vector3(0.6f, 0.8f, 0));
}

// The box is skipped only for a sliver of 0.01 or less that follows another
// segment; a lone tap (no previous, no length) gets one along the world axes.
TEST_F(RampChainTest, TheBoxColliderSkipsOnlyChainedSlivers) {
    auto decorated = Skin();
    decorated->SprinklePrefabs.emplace_back(engine::GameObject::Create("Deco"));
    struct Case {
        Vector3 end;
        bool chained;
        bool box;
    };
    // 0.01 is the last length that is skipped, and only when chained; 0.02 is above it and gets
    // its box.
    const Case cases[] = {{{0, 0, 0}, false, true},
                          {{0.005f, 0, 0}, false, true},
                          {{0.005f, 0, 0}, true, false},
                          {{0.01f, 0, 0}, true, false},
                          {{0.02f, 0, 0}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.x << (c.chained ? " chained" : " alone"));
        Ramp* prev = c.chained ? MakeRamp({-1, 0, 0}, {0, 0, 0}, decorated) : nullptr;
        Ramp* ramp = MakeRamp({0, 0, 0}, c.end, decorated, prev);
        ramp->SpawnSprinkles();
        EXPECT_EQ(static_cast<bool>(ramp->BoxColl), c.box);
        if (ramp->BoxColl) {
            // A segment without length has no direction to turn the box to, so normalising it
            // carelessly would show up here as NaN.
            const engine::Quaternion q = ramp->BoxColl->transform()->rotation();
            EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
        }
    }
}

class IceChunkTest : public gameplaytest::GameplayTest {};

TEST_F(IceChunkTest, SlopeHeightsFollowTheTriangularNumbers) {
    auto* chunk = engine::GameObject::Create("Chunk")->AddComponent<IceRampChunk>();
    chunk->transform()->SetPosition(Vector3(10, 2, 0));
    chunk->Build();
    const auto& segments = chunk->Segments();
    ASSERT_EQ(segments.size(), 10u);
    // Eleven heights for ten segments, as entry i is the start of segment i and entry i + 1 its
    // end. Segment 3 climbs from 3 to 6, that is from 2.06 to 2.12 with the chunk at height 2.
    const float tri[11] = {0, 0, 1, 3, 6, 10, 15, 21, 28, 36, 45};
    float uv = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Ramp* r = segments[i].Get();
        ASSERT_NE(r, nullptr);
        EXPECT_VEC3_NEAR(r->StartPos, Vector3(5.0f + i, 2 + 0.02f * tri[i], 0));
        EXPECT_VEC3_NEAR(r->EndPos, Vector3(6.0f + i, 2 + 0.02f * tri[i + 1], 0));
        EXPECT_NEAR(r->UVStart, uv, 1e-4);
        uv = r->UVEnd();
        EXPECT_TRUE(r->Unbreakable);
        // The links run backwards only. A chunk segment knows its predecessor but not its
        // successor, which is why only the start normals are smoothed.
        EXPECT_FALSE(r->NextRamp);
        EXPECT_EQ(r->PreviousRamp.Get(), i == 0 ? nullptr : segments[i - 1].Get());
        EXPECT_EQ(r->transform()->parent(), chunk->transform());
        EXPECT_FLOAT_EQ(r->_growth, 1);
        EXPECT_NEAR(MeshOf(r).vertices()[1].z, 2.5f, 1e-5);  // 5 wide at once
    }
    EXPECT_NEAR(segments[9]->EndPos.y - 2, 0.9f, 1e-5);
}

TEST_F(IceChunkTest, SlopeSmoothsStartNormalsButNotEndNormals) {
    auto* chunk = engine::GameObject::Create("Chunk")->AddComponent<IceRampChunk>();
    chunk->SlopeFactor = 0.1f;
    chunk->Build();
    Ramp* r = chunk->Segments()[5].Get();
    r->Refresh();
    const Vector3 d = (r->EndPos - r->StartPos).Normalized();
    // The direction turned a quarter counter-clockwise, which points up for a segment that runs to
    // the right.
    const Vector3 n(-d.y, d.x, 0);
    const Ramp* p = r->PreviousRamp.Get();
    // The previous segment ends where this one starts, so the two start points give its direction.
    const Vector3 pd = (r->StartPos - p->StartPos).Normalized();
    EXPECT_VEC3_NEAR(MeshOf(r).normals()[0], (Vector3(-pd.y, pd.x, 0) + n).Normalized());
    EXPECT_VEC3_NEAR(MeshOf(r).normals()[2], n);
}

TEST_F(IceChunkTest, PrebuiltIceCannotBreakAndLeavesTheDrawingAlone) {
    RampDrawing drawing;
    // The counter is set to a known value to show that the floor takes its name from it, Ramp_4,
    // without moving it on.
    RampDrawing::s_RampCounters = {4, 0};
    auto* chunk = engine::GameObject::Create("Chunk")->AddComponent<IceFloorChunk>();
    chunk->transform()->SetPosition(Vector3(20, -1, 0));
    chunk->Build();
    // A second call must not add a second floor; the child count below would be 2.
    chunk->Build();  // once only
    ASSERT_EQ(chunk->transform()->childCount(), 1);
    Ramp* floor = chunk->Floor();
    ASSERT_NE(floor, nullptr);
    EXPECT_VEC3_NEAR(floor->StartPos, Vector3(15, -1, 0));
    EXPECT_VEC3_NEAR(floor->EndPos, Vector3(25, -1, 0));
    EXPECT_EQ(floor->gameObject()->name(), "Ramp_4");
    EXPECT_EQ(RampDrawing::s_RampCounters[0], 4);
    EXPECT_TRUE(drawing._ramps.empty());
    floor->ChainExplode();
    EXPECT_FALSE(floor->Destroyed);
    auto mat = floor->MeshRenderer->material();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->GetColor("_Color"), engine::Color::white());
    EXPECT_EQ(mat->GetColor("_AddColor"), engine::Color::black());
    EXPECT_NE(mat, drawing.Skin->Material);  // the skin's shared material is untouched
}

TEST_F(IceChunkTest, ChunksBuildBeforeTheirFirstFrame) {
    auto* chunk = engine::GameObject::Create("Chunk")->AddComponent<IceFloorChunk>();
    EXPECT_EQ(chunk->Floor(), nullptr);
    // Until the start phase runs, the chunk has no floor unless Build is called by hand.
    engine::Scene::Active().RunPendingStarts();
    EXPECT_NE(chunk->Floor(), nullptr);
}

}  // namespace

namespace {

class RampBreakFXTest : public gameplaytest::GameplayTest {};

TEST_F(RampBreakFXTest, BreakEffectTakesTheSkinTintAndTheSegmentMesh) {
    auto* fxTemplate = engine::GameObject::Create("FX_Plateform")->AddComponent<engine::ParticleSystem>();
    fxTemplate->main.playOnAwake = false;
    auto skin = Skin();
    // A gradient with a single colour key has the same colour everywhere, so the expected start
    // colour is certain.
    skin->ParticlesColor = engine::Gradient({{engine::Color(0.1f, 0.2f, 0.3f, 1), 0}}, {{1, 0}});
    Ramp* ramp = MakeRamp({0, 0, 0}, {1, 0, 0}, skin);
    // The object is moved away from its StartPos to show that the effect takes its place from the
    // transform.
    ramp->transform()->SetPosition(Vector3(4, 1, 0));
    engine::ParticleSystem* fx = nullptr;
    Ramp::SpawnBreakFX = [&](Ramp& r) { fx = RampBreakFX::Spawn(r, fxTemplate); };
    ramp->Explode();
    ASSERT_NE(fx, nullptr);
    EXPECT_NE(fx, fxTemplate);
    EXPECT_VEC3_NEAR(fx->transform()->position(), Vector3(4, 1, 0));
    EXPECT_EQ(fx->main.startColor.color(), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(fx->shape.shapeType, engine::ParticleSystemShapeType::Mesh);
    EXPECT_EQ(fx->shape.mesh, ramp->MeshFilter->sharedMesh());
    EXPECT_TRUE(fx->isPlaying());
    // Spawn without a template gives nothing; the built-in burst is a separate path, taken when no
    // hook is set.
    EXPECT_EQ(RampBreakFX::Spawn(*ramp, nullptr), nullptr);
}

// With no effect hook set (no template in the scene) a break still shows:
// the built-in burst from the segment's mesh, gone again after a second.
TEST_F(RampBreakFXTest, WithoutAHookTheBuiltInBurstPlaysAndCleansUp) {
    auto skin = Skin();
    skin->ParticlesColor = engine::Gradient({{engine::Color(0.4f, 0.5f, 0.6f, 1), 0}}, {{1, 0}});
    Ramp* ramp = MakeRamp({0, 0, 0}, {1, 0, 0}, skin);
    // The test means something only if no earlier test has left its hook behind.
    ASSERT_FALSE(Ramp::SpawnBreakFX);
    ramp->Explode();
    engine::GameObject* go = engine::GameObject::Find("FX_Plateform");
    ASSERT_NE(go, nullptr);
    auto* fx = go->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FALSE(fx->main.loop);
    EXPECT_EQ(fx->main.startColor.color(), engine::Color(0.4f, 0.5f, 0.6f, 1));
    EXPECT_EQ(fx->shape.shapeType, engine::ParticleSystemShapeType::Mesh);
    EXPECT_EQ(fx->shape.mesh, ramp->MeshFilter->sharedMesh());
    ASSERT_EQ(fx->emission.bursts.size(), 1u);
    EXPECT_EQ(fx->emission.bursts[0].count, RampBreakFX::kDefaultChips);
    engine::Handle<engine::GameObject> handle(go);
    // Both clocks move past the delay, so the check holds whichever of them the removal runs on.
    engine::DelayedCalls::Main().Advance(RampBreakFX::kDefaultRemoveAfter + 0.1f, RampBreakFX::kDefaultRemoveAfter + 0.1f);
    engine::Scene::Active().FlushDestroys();
    EXPECT_FALSE(handle);
}

}  // namespace
