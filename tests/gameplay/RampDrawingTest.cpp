/*
 * Plays pointer strokes through RampDrawing and checks the segments, links, ice cost, haptics,
 * trail and sound that come out. In RampDrawingTest a scripted input feeds a headless engine,
 * DrawingDriver passes each frame and physics step on to the drawing, and callbacks set in
 * RegisterScene record what it reports in the fixture's counters. Play must come first, since the
 * scene it starts creates the driver and the ice. RampDrawingCallsTest skips the engine and calls
 * the drawing's steps directly, where the exact order of calls matters. Both read the drawing's
 * internal fields, so renaming or reordering its state shows up here.
 */
#include <cmath>

#include "GameplayTestSupport.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptedInput.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "gameplay/IceCube.h"
#include "gameplay/RampDrawing.h"
#include "ProcessTempDir.h"

using namespace Nivra;
using engine::Vector2;
using engine::Vector3;

namespace {

// Pixels per world unit: an orthographic camera of half height 5 on the
// 1920-pixel-high headless screen, centred on the origin.
constexpr float kPixelsPerUnit = 192;
// World to screen pixels. 1920 pixels cover 10 units of height, hence 192 for each, and 540, 960
// is the middle of the screen: Px(1, 0) is (732, 960).
Vector2 Px(float x, float y) { return {540 + x * kPixelsPerUnit, 960 + y * kPixelsPerUnit}; }

// The game controller's share of a playing frame: release, then the strokes;
// culling and loudness each physics step.
class DrawingDriver : public engine::Component {
public:
    RampDrawing drawing;
    float cameraRigX = 0;
    int tutoChecks = 0;

protected:
    void Update() override {
        // A true return means that a release in a tutorial zone was due for its check, so
        // tutoChecks counts those and not every release.
        if (drawing.HandleRelease()) ++tutoChecks;
        drawing.UpdateRamps();
    }
    void FixedUpdate() override { drawing.PhysicsStep(cameraRigX); }
};

class RampDrawingTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("ramp-drawing-test"), SORVELO_CONTENT_DIR);
    }

    void RegisterScene() {
        // The lambda runs when the engine starts, not here, so driver and ice stay unset until
        // then.
        engine::SceneManager::RegisterScene(0, "Draw", [this](engine::Scene&) {
            engine::GameObject* camObject = engine::GameObject::Create("Camera");
            camObject->transform()->SetPosition(Vector3(0, 0, -10));
            auto* camera = camObject->AddComponent<engine::Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 5;
            driver = engine::GameObject::Create("GameController")->AddComponent<DrawingDriver>();
            ice = engine::GameObject::Create("Player")->AddComponent<IceCube>();
            ice->Init(100);
            RampDrawing& d = driver->drawing;
            d.cam = camera;
            d.IceBucket = ice;
            d.Skin = Skin();
            d.Mixer = engine::AudioMixer::CreateDefault();
            d.TriggerHaptics = [this](HapticTypes t) {
                // The number of segments at the moment of the tick is recorded, so 11 means that
                // the eleventh segment set it off. Other haptic types are ignored.
                if (t == HapticTypes::SelectionChange) hapticsAt.push_back(static_cast<int>(driver->drawing._ramps.size()));
            };
            d.ShowNoMoreIceText = [this] { ++shown; };
            d.HideNoMoreIceText = [this] { ++hidden; };
            d.SpawnBlurryDonut = [this](float y) { donuts.push_back(y); };
        });
    }

    // Starts the scene, lets `setup` adjust the drawing, then plays `frames` frames.
    void Play(const engine::ScriptedInput& script, int frames, const std::function<void(RampDrawing&)>& setup = {}) {
        // Scene and script are in place before Start, and setup runs after the scene is built but
        // before the first frame, so its settings hold for the whole stroke. A failed assertion
        // below leaves only Play, not the test that called it.
        RegisterScene();
        engine::Input::SetScript(script);
        engine::EngineOptions o;
        o.headless = true;
        o.frames = frames + 10;
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
        ASSERT_NE(driver, nullptr);
        if (setup) setup(driver->drawing);
        Frames(frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    void TearDown() override {
        // The engine goes before the base fixture cleans up the world it was running.
        engine.reset();
        GameplayTest::TearDown();
    }

    std::vector<Ramp*> Ramps() const {
        std::vector<Ramp*> out;
        // Handles to destroyed segments can still be in the list and read as empty, so they are
        // left out.
        for (const auto& h : driver->drawing._ramps)
            if (h) out.push_back(h.Get());
        return out;
    }

    std::unique_ptr<engine::Engine> engine;
    DrawingDriver* driver = nullptr;
    IceCube* ice = nullptr;
    std::vector<int> hapticsAt;
    std::vector<float> donuts;
    int shown = 0;
    int hidden = 0;
};

// One stroke and what it should leave behind: the length of each segment in drawing order and the
// ice spent in total.
struct StrokeCase {
    const char* name;
    float fromX, toX;
    int lastDragFrame;  // drag from frame 1; released the frame after
    bool boost, crossedLine, tutoZone;
    std::vector<float> lengths;
    int spent;
};

TEST_F(RampDrawingTest, StrokesChainSegmentsAndSpendIce) {
    // Without boost each segment costs one unit when it is made, and the release costs one more
    // for the stretch still open. From -2 to 0.7 is 2.7 units, so three segments and the release
    // make 4; from -2 to -1.4 one segment and the release make 2. Past the crossing point a boost
    // pays for its three segments but not for the release.
    const StrokeCase cases[] = {
        {"one partial segment", -2, -1.4f, 3, false, false, false, {0.6f}, 2},
        {"three segments", -2, 0.7f, 10, false, false, false, {1, 1, 0.7f}, 4},
        {"boost spends nothing", -2, 0.7f, 10, true, false, false, {1, 1, 0.7f}, 0},
        {"boost past the crossing point spends per segment", -2, 0.7f, 10, true, true, false, {1, 1, 0.7f}, 3},
        {"crossed line without boost", -2, 0.7f, 10, false, true, false, {1, 1, 0.7f}, 4},
        {"tutorial zone spends nothing", -2, 0.7f, 10, false, false, true, {1, 1, 0.7f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so each starts from a clean world. The old driver went with
        // the last scene; setting it to null lets the assertion in Play notice a scene that built
        // no new one.
        gameplaytest::ResetWorld();
        driver = nullptr;
        engine::ScriptedInput script;
        script.Drag(1, c.lastDragFrame, Px(c.fromX, 0.5f), Px(c.toX, 0.5f)).Release(c.lastDragFrame + 1);
        Play(script, c.lastDragFrame + 4, [&](RampDrawing& d) {
            d.UseBoost = c.boost;
            d._inBoost = c.boost;
            d._playerCrossTheLine = c.crossedLine;
            // The line lies from x -10 to -5, well away from the stroke, so only a zone that is
            // not strict can accept it.
            if (c.tutoZone) d.CurrentTutoZone = TutoRampLine{{-10, 0, 0}, {-5, 0, 0}, false};
        });
        const auto ramps = Ramps();
        ASSERT_EQ(ramps.size(), c.lengths.size());
        float x = c.fromX;
        for (size_t i = 0; i < ramps.size(); ++i) {
            SCOPED_TRACE(i);
            const Ramp* r = ramps[i];
            EXPECT_NEAR((r->EndPos - r->StartPos).Magnitude(), c.lengths[i], 1e-3);
            // Each segment has to start where the last one ended; x carries that end from one turn
            // to the next.
            EXPECT_NEAR(r->StartPos.x, x, 1e-3);
            EXPECT_NEAR(r->StartPos.y, 0.5f, 1e-3);
            x = r->EndPos.x;
            // Drawn segments are linked both ways, and the texture coordinate runs on from one to
            // the next.
            EXPECT_EQ(r->PreviousRamp.Get(), i == 0 ? nullptr : ramps[i - 1]);
            EXPECT_EQ(r->NextRamp.Get(), i + 1 < ramps.size() ? ramps[i + 1] : nullptr);
            EXPECT_NEAR(r->UVStart, i == 0 ? 0.0f : ramps[i - 1]->UVEnd(), 1e-4);
            EXPECT_EQ(r->IsBoostRamp, c.boost);
            EXPECT_EQ(r->gameObject()->name(), "Ramp_" + std::to_string(i + 1));
        }
        EXPECT_EQ(ice->PlateformCapacity(), 100 - c.spent);
        EXPECT_FALSE(driver->drawing.IsDrawingPlatform);
        // In a zone the last segment stays current for the tutorial check;
        // this lenient line passes it, so the zone is done and the stroke too.
        EXPECT_EQ(driver->drawing.CurrentRamp.Get(), nullptr);
        EXPECT_FALSE(driver->drawing.CurrentTutoZone.has_value());
        EXPECT_EQ(driver->tutoChecks, c.tutoZone ? 1 : 0);
        engine->Shutdown();
    }
}

TEST_F(RampDrawingTest, ATapLeavesOneHiddenSegmentThatCostOneUnit) {
    engine::ScriptedInput script;
    script.Tap(1, Px(0.2f, 0.1f));
    Play(script, 5);
    const auto ramps = Ramps();
    ASSERT_EQ(ramps.size(), 1u);
    // Press and release at one point give a segment without length. It is kept in the list but not
    // shown, and there is no open stretch for the release to charge.
    EXPECT_VEC3_NEAR(ramps[0]->StartPos, ramps[0]->EndPos);
    EXPECT_FALSE(ramps[0]->MeshRenderer->enabled());
    EXPECT_EQ(ice->PlateformCapacity(), 99);
    EXPECT_FALSE(driver->drawing.CurrentRamp);
    EXPECT_EQ(hapticsAt, std::vector<int>{1});
    EXPECT_NEAR(Ramp::ZOffset, 0.001f, 1e-6);
}

TEST_F(RampDrawingTest, RunningOutOfIceMidStrokeEndsIt) {
    engine::ScriptedInput script;
    script.Drag(1, 10, Px(-2, 0), Px(0.7f, 0)).Release(11);
    // Two units pay for the segments from -2 and from -1. The third would start at 0, and there is
    // nothing left for it.
    Play(script, 9, [&](RampDrawing&) { ice->Init(2); });
    // Frame 8 (pointer at 0.1) filled the second segment with no ice left.
    EXPECT_EQ(ice->PlateformCapacity(), 0);
    EXPECT_FALSE(driver->drawing.CurrentRamp);
    EXPECT_FALSE(driver->drawing.IsDrawingPlatform);
    EXPECT_EQ(shown, 1);
    Frames(3);  // holding on draws nothing; the release hides the text
    const auto ramps = Ramps();
    ASSERT_EQ(ramps.size(), 2u);
    EXPECT_NEAR(ramps[1]->EndPos.x, 0, 1e-3);
    EXPECT_EQ(ice->PlateformCapacity(), 0);
    EXPECT_EQ(hidden, 1);
    // A new press without ice only shows the text again.
    engine::ScriptedInput again;
    // Frames count from 0, so the number run so far is the index of the next frame, and the tap
    // falls there.
    again.Tap(engine->framesRun(), Px(1, 0));
    engine::Input::SetScript(again);
    Frames(2);
    EXPECT_EQ(Ramps().size(), 2u);
    EXPECT_EQ(shown, 2);
}

TEST_F(RampDrawingTest, HapticOnThe1st11thAnd21stSegmentOfAStroke) {
    engine::ScriptedInput script;
    // Five units in 100 moves are 0.05 a frame, and at a length of 0.2 that makes about 25
    // segments.
    script.Drag(1, 101, Px(-2.5f, 0), Px(2.5f, 0)).Release(102);
    Play(script, 104, [](RampDrawing& d) { d.PlateformLength = 0.2f; });
    const size_t n = Ramps().size();
    // The count may shift a little with rounding, so only a range is checked: enough for the third
    // tick and too few for a fourth at 31.
    ASSERT_GE(n, 21u);
    ASSERT_LT(n, 31u);
    EXPECT_EQ(hapticsAt, (std::vector<int>{1, 11, 21}));
    EXPECT_NEAR(Ramps()[3]->UVEnd() - Ramps()[3]->UVStart, 0.2f, 1e-3);
}

TEST_F(RampDrawingTest, TheEndLinePinsTheStrokeAndFlashesOncePerLevel) {
    engine::ScriptedInput script;
    // Frame 2 is the last point in front of the line at x 0; frames 3 and 4 are both beyond it,
    // which gives the flash two chances to fire.
    script.Press(1, Px(-1.5f, 0.25f)).Move(2, Px(-0.8f, 0.25f)).Move(3, Px(2, 1)).Move(4, Px(2.5f, 1.5f));
    Play(script, 5, [](RampDrawing& d) { d.EndLinePosX = 0; });
    // The height stays at that of the stroke before the line. It is not the point where the path
    // to (2, 1) crosses x 0, which would be at about 0.46.
    EXPECT_VEC3_NEAR(driver->drawing._drawEndPos, Vector3(0, 0.25f, 0));
    ASSERT_EQ(donuts.size(), 1u);
    EXPECT_NEAR(donuts[0], 0.25f, 1e-4);
    // Before the release the segment still ends where the pointer last was in front of the line.
    EXPECT_NEAR(Ramps()[0]->EndPos.x, -0.8f, 1e-3);

    engine::ScriptedInput release;
    release.Release(engine->framesRun());
    engine::Input::SetScript(release);
    Frames(2);
    // The release walks to the pinned end: one full segment, then one unit per
    // further segment length, on top of the unit the segment cost.
    auto ramps = Ramps();
    ASSERT_EQ(ramps.size(), 1u);
    // One segment length from -1.5 ends at -0.5, although the pinned end is at 0.
    EXPECT_VEC3_NEAR(ramps[0]->EndPos, Vector3(-0.5f, 0.25f, 0));
    // The way from -1.5 to 0 is 1.5 units: one unit for making the segment, then one for the first
    // full length and one for the half that remains.
    EXPECT_EQ(ice->PlateformCapacity(), 97);

    engine::ScriptedInput second;
    const int f = static_cast<int>(engine->framesRun());
    // This stroke crosses the line again, but the flash has already been used for the level.
    second.Drag(f, f + 3, Px(-1, 0), Px(1, 0)).Release(f + 4);
    engine::Input::SetScript(second);
    Frames(6);
    EXPECT_EQ(donuts.size(), 1u);

    engine::ScriptedInput beyond;
    beyond.Tap(static_cast<int>(engine->framesRun()), Px(0.5f, 0));
    engine::Input::SetScript(beyond);
    // The count is taken before the frames run, as the two earlier strokes have left segments in
    // the list.
    const size_t before = Ramps().size();
    Frames(3);
    EXPECT_EQ(Ramps().size(), before);  // a press beyond the line draws nothing
}

TEST_F(RampDrawingTest, TutorialLinePullsTheStartAndIgnoresPointsBehindIt) {
    engine::ScriptedInput script;
    // Frame 1 presses on the line, frame 2 goes behind its first point, and frame 3 comes back
    // past one segment length.
    script.Press(1, Px(2, 0)).Move(2, Px(-1, 0.5f)).Move(3, Px(2.5f, 0.1f));
    Play(script, 2, [](RampDrawing& d) {
        d.IsTutorialLevel = true;
        d.CurrentTutoZone = TutoRampLine{{0, 0, 0}, {5, 0, 0}, true};
    });
    // The press was at x 2, but the stroke starts nearer to the line's first point at 0.8, while
    // its end stays under the pointer.
    EXPECT_VEC3_NEAR(driver->drawing._drawStartPos, Vector3(0.8f, 0, 0));
    EXPECT_VEC3_NEAR(driver->drawing._drawEndPos, Vector3(2, 0, 0));
    Frames(1);  // behind the line's first point: the segment is left alone
    EXPECT_VEC3_NEAR(driver->drawing.CurrentRamp->EndPos, Vector3(0.8f, 0, 0));
    Frames(1);
    // The pointer is now 1.7 along and 0.1 up from the start. Following that tilt, a segment of
    // length 1 covers about 0.998 in x, which the wider tolerance allows for.
    EXPECT_NEAR(driver->drawing.CurrentRamp->StartPos.x, 1.8f, 1e-2);  // one full segment, then on
}

// Releasing in a strict zone checks the stroke: one off the line vanishes
// and the zone keeps waiting; the next one that traces it validates the zone.
TEST_F(RampDrawingTest, ReleaseInAZoneRemovesAWrongStrokeAndValidatesARightOne) {
    int validated = 0;
    engine::ScriptedInput wrong;
    // The stroke starts on the line but ends a whole unit above it.
    wrong.Drag(1, 10, Px(0.2f, 0), Px(2.9f, 1.0f)).Release(11);
    Play(wrong, 14, [&](RampDrawing& d) {
        d.IsTutorialLevel = true;
        d.CurrentTutoZone = TutoRampLine{{0, 0, 0}, {3, 0, 0}, true};
        d.OnTutoRampValidated = [&] {
            ++validated;
            // The callback can still read the zone that was just completed, because the drawing
            // clears it only afterwards.
            EXPECT_TRUE(driver->drawing.CurrentTutoZone.has_value());  // told before the zone clears
        };
    });
    EXPECT_EQ(driver->tutoChecks, 1);
    EXPECT_EQ(validated, 0);
    EXPECT_TRUE(Ramps().empty());  // the whole stroke is gone
    EXPECT_TRUE(driver->drawing.CurrentTutoZone.has_value());
    EXPECT_EQ(ice->PlateformCapacity(), 100);  // drawing in a zone spends nothing

    // The zone is not set again here: the second stroke works only because the rejected one left
    // it in place.
    engine::ScriptedInput right;
    const int f = static_cast<int>(engine->framesRun());
    right.Drag(f, f + 9, Px(0.2f, 0), Px(2.9f, 0)).Release(f + 10);
    engine::Input::SetScript(right);
    Frames(13);
    EXPECT_EQ(driver->tutoChecks, 2);
    EXPECT_EQ(validated, 1);
    EXPECT_FALSE(driver->drawing.CurrentTutoZone.has_value());
    EXPECT_FALSE(Ramps().empty());  // a traced line stays
    EXPECT_FALSE(driver->drawing.CurrentRamp);
}

TEST_F(RampDrawingTest, TutorialLevelOutsideAZoneIgnoresPresses) {
    engine::ScriptedInput script;
    script.Tap(1, Px(0, 0));
    Play(script, 4, [](RampDrawing& d) { d.IsTutorialLevel = true; });
    EXPECT_TRUE(Ramps().empty());
    EXPECT_EQ(ice->PlateformCapacity(), 100);
}

TEST_F(RampDrawingTest, FreshSegmentFadesItsColoursInRealTime) {
    engine::ScriptedInput script;
    script.Press(1, Px(0, 0));
    Play(script, 2, [](RampDrawing& d) {
        // The skin is copied before its colours change, so the one it was made from keeps its own.
        auto skin = std::make_shared<RampSkin>(*d.Skin);
        skin->StartColor = engine::Color(1, 0, 0, 1);
        skin->CompleteColor = engine::Color(0, 0, 1, 1);
        d.Skin = skin;
        d.UseBoost = d._inBoost = true;
        // At a tenth of game speed, 70 frames hold little more than a tenth of a second of game
        // time, so a fade on that clock would be far from done.
        engine::Time::SetTimeScale(0.1f);
    });
    Ramp* r = driver->drawing.CurrentRamp.Get();
    ASSERT_NE(r, nullptr);
    engine::MaterialPropertyBlock block;
    r->MeshRenderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_isBoost"), 1);
    // Blue goes from 0 to 1 during the fade, so a low value shows that it has only just begun.
    EXPECT_LT(block.GetColor("_Color").b, 0.2f);
    Frames(70);  // over a second of real time at a tenth of game speed
    r->MeshRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(block.GetColor("_AddColor"), engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(r->_growth, 1);
}

TEST_F(RampDrawingTest, CullingDropsOldSegmentsBehindTheCameraButNeverTheCurrentOne) {
    Play(engine::ScriptedInput(), 1);
    RampDrawing& d = driver->drawing;
    auto skin = Skin();
    Ramp* old = MakeRamp({0, 0}, {1, 0}, skin);
    Ramp* current = MakeRamp({1, 0}, {2, 0}, skin);
    Ramp* near = MakeRamp({60, 0}, {61, 0}, skin);
    Ramp* ahead = MakeRamp({200, 0}, {201, 0}, skin);
    d._ramps = {old, current, near, ahead};
    d.CurrentRamp = current;
    // With the rig at 150, a segment that ends at 2 is dropped and one that starts at 60 stays.
    // The current one would go as well if it were not the current one.
    d.CullRamps(150);
    // Destroyed objects are removed during the frame, and only then do their handles read as
    // empty. The old pointer is not followed after this.
    Frames(1);
    EXPECT_EQ(Ramps(), (std::vector<Ramp*>{current, near, ahead}));
    d.CurrentRamp = nullptr;
    d.CullRamps(150);
    Frames(1);
    EXPECT_EQ(Ramps(), (std::vector<Ramp*>{near, ahead}));
}

TEST_F(RampDrawingTest, ClearingRampsLeavesNoCurrentRamp) {
    engine::ScriptedInput script;
    // The script has no release, so the stroke is still being drawn when the ramps are cleared.
    script.Drag(1, 6, Px(-2, 0), Px(0, 0));
    Play(script, 5);
    ASSERT_TRUE(driver->drawing.CurrentRamp);
    int told = 0;
    // The current segment adds 100 and each other one adds 1, so a single sum shows that each was
    // reported once and that CurrentRamp still pointed to its segment when its turn came.
    Ramp::RampDestroyed = [&](Ramp& r) { told += &r == driver->drawing.CurrentRamp.Get() ? 100 : 1; };
    const size_t count = driver->drawing._ramps.size();
    driver->drawing.ClearRamps();
    EXPECT_TRUE(driver->drawing._ramps.empty());
    Frames(1);
    EXPECT_EQ(told, 100 + static_cast<int>(count) - 1);
    EXPECT_FALSE(driver->drawing.CurrentRamp);  // its object is gone
    EXPECT_EQ(engine::GameObject::Find("Ramp_1"), nullptr);
}

TEST_F(RampDrawingTest, DestroyChainRampRemovesTheWholeStrokeOnly) {
    Play(engine::ScriptedInput(), 1);
    RampDrawing& d = driver->drawing;
    auto skin = Skin();
    Ramp* other = MakeRamp({-5, 0}, {-4, 0}, skin);
    Ramp* a = MakeRamp({0, 0}, {1, 0}, skin);
    Ramp* b = MakeRamp({1, 0}, {2, 0}, skin, a);
    Ramp* c = MakeRamp({2, 0}, {3, 0}, skin, b);
    d._ramps = {other, a, b, c};
    // Starting from the last segment, the call has to follow the previous links back to the first.
    // The unlinked one stays although it is in the same list.
    d.DestroyChainRamp(c);
    Frames(1);
    EXPECT_EQ(Ramps(), std::vector<Ramp*>{other});
}

TEST_F(RampDrawingTest, DrawLoudnessFollowsThePointerSpeedWithinItsRates) {
    Play(engine::ScriptedInput(), 1);
    RampDrawing& d = driver->drawing;
    d._drawVolume = 0;
    d._prevPos = Vector2(0, 0);
    const float step = engine::Time::fixedDeltaTime();
    auto stepAt = [&](Vector2 p) {
        // A fixed pointer position and a new input frame stand for one physics step, so the speed
        // follows from two neighbouring positions.
        engine::Input::FeedPointer(false, p);
        engine::Input::BeginFrame();
        d.UpdateDrawVolume();
    };
    // The loudness is at most 0 here, so a 1 that is still there would show that the mixer was not
    // written.
    float db = 1;
    stepAt({0, 0});
    EXPECT_NEAR(d._drawVolume, -30 * step, 1e-5);  // falls at most 30 dB a second
    ASSERT_TRUE(d.Mixer->GetFloat("DrawFXVolume", db));
    EXPECT_FLOAT_EQ(db, d._drawVolume);
    // At 30 dB a second the 17 dB take about 0.57 s, and the extra steps show that the value stays
    // there.
    for (int i = 0; i < 200; ++i) stepAt({0, 0});
    EXPECT_NEAR(d._drawVolume, -17, 1e-4);  // a still pointer settles at -17 dB
    float last = d._drawVolume;
    for (int i = 0; i < 20; ++i) {
        stepAt({i % 2 ? 0.0f : 1080.0f, 0});  // a screen width per step
        // The rise is limited too, but to 150 dB a second, so full loudness returns in a little
        // over a tenth of a second and then stops at 0.
        EXPECT_LE(d._drawVolume - last, 150 * step + 1e-4);
        EXPECT_LE(d._drawVolume, 0);
        last = d._drawVolume;
    }
    EXPECT_FLOAT_EQ(d._drawVolume, 0);
}

TEST_F(RampDrawingTest, EachStrokeHasATrailOnThePlaneInFrontOfTheRamps) {
    engine::ScriptedInput script;
    script.Drag(1, 4, Px(-1, 0), Px(0, 1)).Release(5).Drag(6, 8, Px(1, 0), Px(1.5f, 0));
    engine::TrailRenderer* prefab = nullptr;
    // Six frames are 0 to 5, so the run ends right after the release in frame 5 and before the
    // second stroke.
    Play(script, 6, [&](RampDrawing& d) {
        engine::GameObject* t = engine::GameObject::Create("Trail");
        prefab = t->AddComponent<engine::TrailRenderer>();
        // The template is switched off, and the trail checked below must be a copy of it.
        t->SetActive(false);
        d.TrailPrefab = prefab;
        d.TrailParent = driver->transform();
    });
    engine::TrailRenderer* first = driver->drawing._currentTrail.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab);
    EXPECT_EQ(first->transform()->parent(), driver->transform());
    // The camera looks from z -10, so a trail at -8 lies between it and the ramps at about 0.
    EXPECT_NEAR(first->transform()->position().z, -8, 1e-4);
    EXPECT_NEAR(first->transform()->position().x, 0, 1e-3);
    EXPECT_NEAR(first->transform()->position().y, 1, 1e-3);
    EXPECT_FALSE(first->emitting);  // the release stopped it
    // The trail will be destroyed, so its end is checked through the handle; the plain pointer is
    // only compared.
    engine::Handle<engine::TrailRenderer> firstHandle(first);
    Frames(2);  // a new stroke, a new trail; the old one fades out for 0.6 s of real time
    ASSERT_TRUE(driver->drawing._currentTrail);
    EXPECT_NE(driver->drawing._currentTrail.Get(), first);
    EXPECT_TRUE(driver->drawing._currentTrail->emitting);
    EXPECT_TRUE(firstHandle);
    Frames(40);
    EXPECT_FALSE(firstHandle);
}

TEST_F(RampDrawingTest, StopDrawSoundFadesOutInRealTimeThenStops) {
    Play(engine::ScriptedInput(), 1);
    engine::GameObject* go = engine::GameObject::Create("DrawSound");
    auto* sound = go->AddComponent<engine::AudioSource>();
    sound->SetClip(engine::AudioClip::Create("scratch", std::vector<float>(22050, 0.1f)));
    // A looping clip does not end by itself, so when it stops, that is the work of the fade.
    sound->SetLoop(true);
    sound->Play();
    driver->drawing.DrawSound = sound;
    // With game time standing still, only a fade in real time can move on.
    engine::Time::SetTimeScale(0);
    driver->drawing.StopDrawSound();
    Frames(6);  // 0.1 s
    EXPECT_GT(sound->volume(), 0);
    EXPECT_LT(sound->volume(), 1);
    EXPECT_TRUE(sound->isPlaying());
    // 14 frames are about 0.23 s in all, by which time the volume is at 0 and the source has
    // stopped.
    Frames(8);
    EXPECT_FLOAT_EQ(sound->volume(), 0);
    EXPECT_FALSE(sound->isPlaying());
}

// Calls the drawing's steps directly, with a full stock of 10 units, so the price of each call can
// be read from what is left.
class RampDrawingCallsTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        ice = engine::GameObject::Create("Player")->AddComponent<IceCube>();
        ice->Init(10);
        d.IceBucket = ice;
        d.Skin = Skin();
    }
    RampDrawing d;
    IceCube* ice = nullptr;
};

TEST_F(RampDrawingCallsTest, ABoostSegmentPassesItsFlagAlongTheStroke) {
    d.UseBoost = d._inBoost = true;
    d.CurrentRamp = d.CreateRamp(true, 0);
    // The flag and the price come from different places: the next segment takes IsBoostRamp from
    // the one before it, but pays because the boost is over.
    d._inBoost = false;  // the boost ends mid-stroke
    d._drawEndPos = Vector3(1.5f, 0, 0);
    d.CompleteRamp(true);
    ASSERT_EQ(d._ramps.size(), 2u);
    EXPECT_TRUE(d._ramps[1]->IsBoostRamp);
    EXPECT_VEC3_NEAR(d._ramps[0]->EndPos, Vector3(1, 0, 0));  // clamped to one length
    EXPECT_VEC3_NEAR(d._ramps[1]->StartPos, Vector3(1, 0, 0));
    EXPECT_EQ(ice->PlateformCapacity(), 9);  // only the segment made after the boost paid
}

TEST_F(RampDrawingCallsTest, PastTheEndTheReleaseAddsALinkedLastSegment) {
    d.EndReached = true;
    d.CurrentRamp = d.CreateRamp(false, 0);
    Ramp* current = d.CurrentRamp.Get();
    d._drawEndPos = Vector3(0.5f, 0.2f, 0);
    // With EndReached set, the release closes the current segment and makes another one up to the
    // end of the stroke. CurrentRamp stays on the first of the two.
    d.ForceCompleteRamp(false);
    ASSERT_EQ(d._ramps.size(), 2u);
    Ramp* extra = d._ramps[1].Get();
    EXPECT_EQ(d.CurrentRamp.Get(), current);
    EXPECT_EQ(current->NextRamp.Get(), extra);
    EXPECT_EQ(extra->PreviousRamp.Get(), current);
    EXPECT_VEC3_NEAR(extra->EndPos, Vector3(0.5f, 0.2f, 0));
    EXPECT_FLOAT_EQ(extra->UVStart, current->UVEnd());
    EXPECT_EQ(ice->PlateformCapacity(), 8);  // each creation costs; the release itself does not
    EXPECT_FALSE(d.IsDrawingPlatform);
}

TEST_F(RampDrawingCallsTest, RegistersItsDimensionsAndItselfWhileAlive) {
    EXPECT_EQ(RampDrawing::Main(), &d);
    d.PlateformWidth = 2;
    EXPECT_FLOAT_EQ(RampDimensions::Current().PlateformWidth, 2);
    {
        // The newest drawing takes the single global place. When it goes, the place is left empty
        // and does not return to d, so the dimensions fall back to 5 although d still has its
        // width of 2.
        RampDrawing other;
        EXPECT_EQ(RampDrawing::Main(), &other);
    }
    EXPECT_EQ(RampDrawing::Main(), nullptr);
    EXPECT_FLOAT_EQ(RampDimensions::Current().PlateformWidth, 5);
    EXPECT_FLOAT_EQ(d.GetRampLineZPosition(3), 0);
}

}  // namespace
