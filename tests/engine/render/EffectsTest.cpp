/*
 * Exercises lines, trails, particles, sprites and on-demand cameras, partly through their numbers
 * and partly through pixels in saved pictures. Components are set up on scene objects, then time
 * is advanced in one of two ways: Step runs a whole frame of game time through the scene, while
 * Simulate moves a single particle system by an exact amount. Pixel checks take a shot after that
 * and look up where a world point lands. Time is shared by all tests, so the fixture resets it
 * around each one.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace rendertest;

namespace {

// Time is reset after the base fixture has set up, and again after it has torn down, so no test
// inherits the clock of another.
class EffectsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Time::Reset();
    }
    void TearDown() override {
        RenderTest::TearDown();
        Time::Reset();
    }
    // One frame of game time through the scene's update stages.
    void Step(float dt) {
        // The frame time has to be set first because the updates read it. Pending starts run
        // before the update, so a component added just before a Step is started and updated in
        // that same frame.
        Time::BeginFrame(dt);
        scene().RunPendingStarts();
        scene().RunUpdate();
        scene().RunLateUpdate();
    }
    ParticleSystem* MakeParticles(const std::string& name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        return ps;
    }
};

}  // namespace

TEST_F(EffectsTest, LineRendererPositionsWidthsAndColours) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {4, 0, 0});
    EXPECT_EQ(line->GetPosition(2), Vector3(4, 0, 0));
    LogCapture cap;
    // With three positions the valid indexes are 0 to 2. Writing past them logs an error, while
    // reading outside them gives zero.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    line->startWidth = 1;
    line->endWidth = 3;
    line->widthMultiplier = 0.5f;
    // The argument runs from 0 at the start of the line to 1 at its end. The multiplier applies to
    // the blended width: 1 * 0.5 at the start and 3 * 0.5 at the end.
    EXPECT_FLOAT_EQ(line->WidthAt(0), 0.5f);
    EXPECT_FLOAT_EQ(line->WidthAt(1), 1.5f);
    line->startColor = Color::red();
    line->endColor = Color::blue();
    EXPECT_EQ(line->ColorAt(0.5f), Color(0.5f, 0, 0.5f, 1));
    // Once a gradient is set it takes the place of the start and end colours.
    line->colorGradient = Gradient({{Color::green(), 0}, {Color::green(), 1}}, {});
    EXPECT_EQ(line->ColorAt(0.5f), Color::green());
    Bounds b = line->bounds();
    // The points span x = 0 to 4, and the box grows on each side by half the widest width: 1.5 / 2
    // = 0.75.
    EXPECT_NEAR(b.min().x, -0.75f, 1e-5f);
    EXPECT_NEAR(b.max().x, 4.75f, 1e-5f);
    // Local positions follow the object.
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    // The local points have their middle at x = 2, and the object's own 10 is added.
    EXPECT_NEAR(line->bounds().center.x, 12, 1e-4f);
    // A negative count is treated as zero.
    line->SetPositionCount(-5);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(EffectsTest, TrailRecordsMovementAndForgetsOldPoints) {
    auto* go = GameObject::Create("Runner");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({i * 0.25f, 0, 0});  // half a unit every two frames
        Step(0.1f);
    }
    // Points live 0.5 s: recorded at x = 0, 0.5, ... those of the last 0.5 s remain.
    ASSERT_GT(trail->positionCount(), 0);
    // Points are recorded at x = 0, 0.5, 1, 1.5 and 2, two frames apart. When the loop ends at x =
    // 2.25, the point at 1 is about 0.5 s old, right at the limit, so two or three points remain
    // and none lies before x = 1.
    EXPECT_LE(trail->positionCount(), 3);
    for (int i = 1; i < trail->positionCount(); ++i)
        EXPECT_GE(Vector3::Distance(trail->GetPosition(i), trail->GetPosition(i - 1)), 0.5f - 1e-5f);
    EXPECT_GE(trail->GetPosition(0).x, 1.0f);
    trail->emitting = false;
    // One second without emission, twice the life of a point.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(trail->positionCount(), 0) << "no new points, old ones aged out";
    trail->emitting = true;
    Step(0.1f);
    // The runner stands still, but an empty trail has no last point to keep a distance from, so
    // one is recorded at once.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(EffectsTest, ParticlesEmitByRateAndBurstsAndStop) {
    ParticleSystem* ps = MakeParticles("Sparks", {});
    ps->main.playOnAwake = false;
    // Longer than the whole test, so no particle dies and the count equals the number emitted so
    // far.
    ps->main.startLifetime = 10;
    ps->main.duration = 2;
    ps->main.loop = false;
    ps->emission.rateOverTime = 10;
    // The first burst gives 7 at 0.5 s. The second gives 3 at 1.0 s and, as its second cycle 0.25
    // s later, 3 more.
    ps->emission.bursts = {{0.5f, 7}, {1.0f, 3, 2, 0.25f}};
    EXPECT_TRUE(ps->isStopped());
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0) << "not playing yet";
    ps->Play();
    ps->Simulate(0.45f);
    // 4.5 particles are due and only whole ones appear. The half is carried over: at 0.55 s 5.5
    // are due, and the rate has given 5.
    EXPECT_EQ(ps->particleCount(), 4) << "rate 10/s for 0.45 s";
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 5 + 7) << "the first burst at 0.5 s";
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 10 + 7 + 3) << "second burst: first of its two cycles at 1.0 s";
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 15 + 7 + 6) << "second cycle at 1.25 s";
    ps->Simulate(1.0f);
    // The clock reaches 2.55 s, but emission stops at the duration of 2 s, so the rate gives 20
    // and not 25.
    EXPECT_EQ(ps->particleCount(), 20 + 7 + 6) << "the cycle ended at 2 s without loop";
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "alive particles keep it playing";
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, ParticlesDieAgeMoveAndRespectTheCap) {
    ParticleSystem* ps = MakeParticles("Dust", {});
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1;
    ps->main.startSpeed = 2;
    ps->main.gravityModifier = 1;
    ps->main.maxParticles = 5;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.shapeType = ParticleSystemShapeType::Box;
    ps->shape.boxThickness = Vector3::zero();  // every particle at the origin, flying +z
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.5f);
    // Refers to a particle inside the system's own list, so it is read before the next Simulate
    // can remove it.
    const auto& p = ps->particles()[0];
    // Speed 2 for 0.5 s moves it 1 unit along z.
    EXPECT_NEAR(p.position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 0.5f, 1e-4f);
    // The age is now 1.1 s, past the lifetime of 1 s.
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped()) << "never played: emitting by hand does not start it";
}

TEST_F(EffectsTest, PlayOnAwakeLoopsAndPauses) {
    ParticleSystem* ps = MakeParticles("Loop", {});
    ps->main.duration = 1;
    ps->main.startLifetime = 100;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 4}};
    EXPECT_FALSE(ps->isPlaying()) << "playOnAwake waits for the first frame";
    Step(0.5f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Simulate(1.0f);
    // The clock goes from 0.5 to 1.5 s. With a duration of 1 s it passes one cycle start, so the
    // burst at time 0 fires once more.
    EXPECT_EQ(ps->particleCount(), 8) << "the burst again in the next cycle";
    ps->Pause();
    // While paused, even a direct Simulate changes nothing; five cycles would otherwise have added
    // 20 particles.
    ps->Simulate(5.0f);
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    EXPECT_FALSE(ps->isPaused());
    // Updates run the simulation on game time.
    ps->Stop();
    int before = ps->particleCount();
    Step(0.1f);
    EXPECT_EQ(ps->particleCount(), before);
}

TEST_F(EffectsTest, MeshShapeEmitsFromTheSurfaceAlongItsNormals) {
    ParticleSystem* ps = MakeParticles("FromCube", {});
    ps->main.playOnAwake = false;
    ps->shape.shapeType = ParticleSystemShapeType::Mesh;
    ps->shape.mesh = PrimitiveMesh::Cube(2);
    ps->main.startSpeed = 1;
    ps->Emit(200);
    ASSERT_EQ(ps->particleCount(), 200);
    int faces[6] = {};
    for (const auto& p : ps->particles()) {
        Vector3 a(std::fabs(p.position.x), std::fabs(p.position.y), std::fabs(p.position.z));
        // The cube of size 2 has its faces at -1 and 1, so a point on its surface has a largest
        // coordinate of 1, and that coordinate tells which axis its face is on.
        float m = std::max({a.x, a.y, a.z});
        EXPECT_NEAR(m, 1.0f, 1e-4f) << "on the cube's surface";
        // Leaves along the face normal.
        Vector3 v = p.velocity;
        EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-4f);
        int axis = a.x == m ? 0 : (a.y == m ? 1 : 2);
        EXPECT_NEAR(std::fabs(v[axis]), 1.0f, 1e-4f);
        EXPECT_GT(v[axis] * p.position[axis], 0) << "outwards";
        // Two slots per axis, negative side first: a point on the +x face counts in slot 1, one on
        // the -y face in slot 2.
        faces[axis * 2 + (p.position[axis] > 0)]++;
    }
    // An even spread of 200 would be about 33 per face, so the limit of 10 leaves room for chance.
    for (int f : faces) EXPECT_GT(f, 10) << "every face gets particles";

    // From another object's mesh renderer, where that object is.
    auto* target = MakeMesh("Target", PrimitiveMesh::Quad(2, 2), Unlit(Color::red()), {5, 0, 0});
    // Removes the cube's particles, which would otherwise fail the position checks below.
    ps->Clear();
    ps->shape.shapeType = ParticleSystemShapeType::MeshRenderer;
    ps->shape.meshRenderer = target;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Emit(20);
    for (const auto& p : ps->particles()) {
        // The quad is 2 wide and centred at x = 5, so its points lie between 4 and 6. Its normal
        // points along -z.
        EXPECT_NEAR(p.position.x, 5, 1.0f + 1e-4f);
        EXPECT_NEAR(p.position.z, 0, 1e-4f);
        EXPECT_NEAR(p.velocity.z, -1, 1e-4f);
    }

    // A copy of an effect whose source mesh is inside it emits from the copy's mesh.
    target->transform()->SetParent(ps->transform(), false);
    // A reference to something inside the copied tree must be redirected to its copy; otherwise
    // the new effect would emit from the old object's mesh.
    GameObject* copy = GameObject::Instantiate(ps->gameObject());
    auto* psCopy = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(psCopy, nullptr);
    EXPECT_NE(psCopy->shape.meshRenderer.Get(), target);
    EXPECT_EQ(psCopy->shape.meshRenderer.Get(), copy->GetComponentInChildren<MeshRenderer>());
    EXPECT_EQ(psCopy->particleCount(), 0) << "particles are not copied";
}

TEST_F(EffectsTest, ParticleRandomnessIsOwnAndSeeded) {
    Random::InitState(1234);
    uint64_t draws = Random::DrawCount();
    // Each call makes a fresh system, so equal results can come only from the seed and not from a
    // state left by an earlier run.
    auto run = [this](uint32_t seed) {
        ParticleSystem* ps = MakeParticles("Seeded", {});
        ps->main.playOnAwake = false;
        ps->randomSeed = seed;
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->main.startSpeed = MinMaxCurve(1, 5);
        ps->Emit(10);
        std::vector<Vector3> out;
        for (const auto& p : ps->particles()) out.push_back(p.velocity);
        return out;
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b) << "same seed, same particles";
    EXPECT_NE(a, c);
    // Effects must not disturb a sequence that other code draws from the global source, so its
    // count of draws must not move.
    EXPECT_EQ(Random::DrawCount(), draws) << "the global random source is untouched";
}

TEST_F(EffectsTest, SpriteRendererDrawsTheTextureAndRenderTexturePreviews) {
    MakeCamera({0, 0, -10}, Color::black());
    // An 8x4 texture: left half red, right half green.
    auto tex = std::make_shared<Texture2D>(8, 4);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, x < 4 ? Color::red() : Color::green());
    tex->Apply();
    auto* go = GameObject::Create("Sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    // The empty rectangle stands for the whole texture. At 2 pixels per unit, 8 x 4 pixels become
    // 4 x 2 units, and the centred pivot puts the colour change at x = 0 with the probes one unit
    // to either side.
    sr->sprite = Sprite::Create(tex, Rect(), Vector2(0.5f, 0.5f), 2.0f);  // 4 x 2 units
    EXPECT_EQ(sr->sprite->size(), Vector2(4, 2));
    EXPECT_EQ(sr->bounds().size(), Vector3(4, 2, 0));
    int lx, ly, rx, ry;
    PixelOf({-1, 0, 0}, lx, ly);
    PixelOf({1, 0, 0}, rx, ry);
    Png a(Shot("sprite.png"));
    EXPECT_TRUE(Near(a.at(lx, ly), Color::red(), 8));
    EXPECT_TRUE(Near(a.at(rx, ry), Color::green(), 8));
    sr->flipX = true;
    Png b(Shot("sprite-flipped.png"));
    EXPECT_TRUE(Near(b.at(lx, ly), Color::green(), 8));

    // A preview camera draws a yellow quad into a texture that the overlay shows.
    auto rt = std::make_shared<RenderTexture>(64, 64);
    auto* pgo = GameObject::Create("Preview Camera");
    pgo->transform()->SetPosition({100, 0, -5});
    auto* pc = pgo->AddComponent<Camera>();
    pc->targetTexture = rt;
    pc->backgroundColor = Color(0, 0, 0.5f, 1);
    // The subject is on layer 3 and far off to the side, so the preview shows it alone against the
    // background.
    pc->cullingMask = 1 << 3;
    auto* subject = MakeMesh("Subject", PrimitiveMesh::Quad(1, 1), Unlit(Color::yellow()), {100, 0, 0});
    subject->gameObject()->SetLayer(3);
    int id = RenderSystem::Main().AddOverlayPainter(
        [rt](ScreenPainter& p) { p.DrawTexture(Rect(0, 0, 64, 64), rt.get()); });
    Png c(Shot("preview.png"));
    RenderSystem::Main().RemoveOverlayPainter(id);
    EXPECT_TRUE(rt->created());
    // The overlay fills the lower left 64 x 64 pixels, so (32, 32) from the bottom is its middle
    // and (2, 2) lies in its corner, outside the subject.
    EXPECT_TRUE(Near(c.at(32, kH - 32), Color::yellow(), 8)) << "the preview's subject";
    EXPECT_TRUE(Near(c.at(2, kH - 2), Color(0, 0, 0.5f, 1), 8)) << "the preview's background";
}

// The scene a person looks at: a mesh, a line and particles, written as a PNG
// (kept with SORVELO_KEEP_TEST_FILES=1) and checked by pixels.
TEST_F(EffectsTest, HeadlessScreenshotOfMeshLineAndParticles) {
    Camera* cam = MakeCamera({0, 1, -10}, Color(0.05f, 0.05f, 0.1f, 1));
    cam->transform()->SetRotation(Quaternion::Euler(5, 0, 0));
    auto lit = std::make_shared<Material>("Standard");
    lit->SetColor(Color(0.3f, 0.6f, 1.0f, 1));
    auto* cube = MakeMesh("Cube", PrimitiveMesh::Cube(2), lit, {0, 0, 0});
    cube->transform()->SetRotation(Quaternion::Euler(20, 30, 0));

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -2.5f, -1}, {0, -1.8f, -1}, {3, -2.5f, -1}});
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = Color(1, 0.9f, 0.1f, 1);

    ParticleSystem* ps = MakeParticles("Sparks", {0, 2.5f, -1});
    ps->main.startColor = Color(1, 0.3f, 0.8f, 1);
    ps->main.startSize = 0.35f;
    ps->main.startSpeed = 1.5f;
    ps->main.startLifetime = 3;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.5f;
    ps->emission.rateOverTime = 20;
    ps->emission.bursts = {{0, 20}};
    for (int i = 0; i < 30; ++i) Step(1.0f / 60);
    // Half a second has passed: the burst's 20 plus about 10 from the rate of 20 per second, none
    // of them old enough to die.
    ASSERT_GT(ps->particleCount(), 20);

    Png png(Shot("mesh-line-particles.png"));
    RenderStats st = RenderSystem::Main().lastStats();
    // A lower bound: three visible cube faces, two line segments and at least 20 particles, at two
    // triangles each.
    EXPECT_GE(st.worldTriangles, 6u + 4u + 40u) << "cube faces, line segments and particle quads";
    int x, y;
    PixelOf({0, 0, -1.2f}, x, y);
    Rgba c = png.at(x, y);
    // Lighting changes the exact shade, so only the balance of the channels and a minimum
    // brightness are checked.
    EXPECT_GT(c.b, c.r) << "the lit blue cube in the middle";
    EXPECT_GT(c.b, 80);
    PixelOf({0, -1.8f, -1}, x, y);
    EXPECT_TRUE(Near(png.at(x, y), Color(1, 0.9f, 0.1f, 1), 6)) << "the yellow line";
    int pink = 0;
    for (int yy = 0; yy < kH / 2; ++yy)
        for (int xx = 0; xx < kW; ++xx) {
            Rgba p = png.at(xx, yy);
            // The start colour is about (255, 77, 204) in bytes, and the limits leave room for
            // blended edges. Only the upper half of the picture is searched, where the particles
            // are.
            pink += (p.r > 200 && p.g < 120 && p.b > 150) ? 1 : 0;
        }
    EXPECT_GT(pink, 50) << "particles above the cube";
    EXPECT_TRUE(Near(png.at(3, kH - 3), Color(0.05f, 0.05f, 0.1f, 1)));
}

TEST_F(EffectsTest, PlayAndStopReachChildSystems) {
    ParticleSystem* root = MakeParticles("Burst", {});
    auto* childGo = GameObject::Create("Child", root->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    for (ParticleSystem* ps : {root, child}) {
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 10;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0, 5}};
    }
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The root is playing already, yet a Play that includes children must still reach the child.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    root->Simulate(0.1f);
    child->Simulate(0.1f);
    EXPECT_EQ(child->particleCount(), 5);
    // A plain Stop ends emission but leaves living particles in place, for the child as well;
    // Clear is what removes them.
    root->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(root->IsAlive()) << "stopped, particles still showing";
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    root->Simulate(0.1f);
    child->Simulate(0.1f);
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(EffectsTest, ParticleQuadsGrowWithTheObjectsScale) {
    MakeCamera({0, 0, -10}, Color::black());
    ParticleSystem* ps = MakeParticles("Big", {});
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 0;
    ps->main.startSize = 1;
    ps->main.startColor = Color::white();
    // Without a shape the particle appears at the object itself, and with zero speed it stays
    // there, so both pictures show one square that differs only in size.
    ps->shape.enabled = false;
    ps->Emit(1);
    auto countWhite = [](const Png& png) {
        int n = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) n += png.at(x, y).r > 200 ? 1 : 0;
        return n;
    };
    int small = countWhite(Png(Shot("size1.png")));
    ps->transform()->SetLocalScale({3, 3, 3});
    int big = countWhite(Png(Shot("size3.png")));
    // Guards the division below and makes sure the square is big enough for a ratio to mean
    // something.
    EXPECT_GT(small, 20);
    // Three times the scale on both sides gives nine times the area; the margin allows for pixels
    // cut at the edges.
    EXPECT_NEAR(static_cast<float>(big) / small, 9.0f, 1.5f);
}

TEST_F(EffectsTest, CamerasRenderOnDemandIntoTextures) {
    auto rt = std::make_shared<RenderTexture>(32, 32);
    EXPECT_TRUE(RenderSystem::Main().ClearRenderTexture(*rt, Color::white()));
    auto* go = GameObject::Create("Booth Camera");
    go->transform()->SetPosition({50, 0, -5});
    auto* booth = go->AddComponent<Camera>();
    booth->targetTexture = rt;
    booth->backgroundColor = Color::red();
    booth->SetEnabled(false);  // films only when asked
    // The main view shows the texture on a quad; the booth sees nothing else.
    MakeCamera({0, 0, -10}, Color::black());
    auto mat = Unlit(Color::white());
    // The material refers to the render texture itself, so what the booth films later shows up
    // without setting it again.
    mat->SetMainTexture(rt);
    MakeMesh("Screen", PrimitiveMesh::Quad(4, 4), mat, {0, 0, 0});
    Png before(Shot("before.png"));
    EXPECT_TRUE(Near(before.at(kW / 2, kH / 2), Color::white(), 6)) << "the cleared texture";
    // Films once on request although the camera is disabled; only then does the white give way to
    // the red background.
    EXPECT_TRUE(booth->Render());
    Png after(Shot("after.png"));
    EXPECT_TRUE(Near(after.at(kW / 2, kH / 2), Color::red(), 6)) << "what the booth filmed";
    EXPECT_EQ(RenderSystem::Main().lastStats().cameras, 1u) << "a disabled camera stays out of the frame";
}
