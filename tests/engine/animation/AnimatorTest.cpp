/*
 * Tests the animator on a headless engine that steps 0.05 s a frame, so the expected normalized
 * times can be worked out by hand. The fixture starts the engine and puts an Animator with
 * CharacterController() on a new object; its tests play states, run frames and read the state info
 * back. The AnimatorControllerTest cases start no engine and cover the JSON reader and the file
 * loader. Scene, frame hooks and time scale are reached through static calls and outlive a test,
 * so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "ProcessTempDir.h"

using namespace engine;

namespace {

// Short form for the state tables below. An empty clip makes the state's own name the clip name,
// which the clip lookup test relies on for "Backflip".
AnimatorStateDesc S(std::string name, std::string clip, float length, bool loop, std::string speedParameter = "") {
    AnimatorStateDesc d;
    d.name = std::move(name);
    d.clip = std::move(clip);
    d.length = length;
    d.loop = loop;
    d.speedParameter = std::move(speedParameter);
    return d;
}

// The character's controller: a base layer, the body states on layer 1 and
// the dig overlay on layer 2, with its float and int parameters.
std::shared_ptr<AnimatorController> CharacterController() {
    auto c = std::make_shared<AnimatorController>("Character");
    // The flag turns on the layer's IK pass; the IK test expects callbacks for this layer and no
    // other.
    int base = c->AddLayer("Base", true);
    int body = c->AddLayer("Body");
    // The 0.5 is the layer weight that the default-state test reads back.
    int dig = c->AddLayer("Dig", false, 0.5f);
    c->AddState(base, S("Empty", "", 1.0f, false));
    c->AddState(body, S("Idle", "IdleClip", 2.0f, true));
    // This state and FinalRun share the clip "Run", so the tests can tell state names from clip
    // names and check that a shared clip is listed once.
    c->AddState(body, S("Running", "Run", 0.5f, true));
    c->AddState(body, S("FinalRun", "Run", 0.5f, true, "FinalRunSpeed"));
    c->AddState(body, S("Roll", "", 1.1f, false));
    c->AddState(body, S("Backflip", "", 2.0f, false, "BackflipMult"));
    c->AddState(dig, S("Idle", "DigIdle", 1.0f, true));
    c->AddState(dig, S("Dig", "", 0.25f, true));
    // The other two layers name no default and are expected to start in the first state added to
    // them.
    c->SetDefaultState(body, "Idle");
    c->AddParameter({"FinalRunSpeed", AnimatorControllerParameterType::Float, 1.0f});
    c->AddParameter({"BackflipMult", AnimatorControllerParameterType::Float, 1.0f});
    c->AddParameter({"Dance", AnimatorControllerParameterType::Int, 0, 0});
    c->AddParameter({"Clicked", AnimatorControllerParameterType::Bool});
    c->AddParameter({"Show", AnimatorControllerParameterType::Trigger});
    return c;
}

// Starts a fresh engine and animator for each test; anim is a plain pointer to a component in the
// scene, valid until the tear-down.
struct AnimatorTest : ::testing::Test {
    static constexpr float kDelta = 0.05f;
    void SetUp() override {
        // Clears scenes and frame hooks before the engine starts, so nothing from an earlier test
        // runs in this one's frames.
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("animator-test"), SORVELO_CONTENT_DIR);
        EngineOptions o;
        o.headless = true;
        // Far above the few dozen frames a test runs, so the limit is not reached.
        o.frames = 100000;
        o.headlessDelta = kDelta;
        engine_ = std::make_unique<Engine>(o);
        engine_->Start();
        anim = GameObject::Create("Character")->AddComponent<Animator>(CharacterController());
    }
    void TearDown() override {
        // The engine goes first, while its scene still exists; the time scale is then restored
        // because one test sets it to 0.
        engine_.reset();
        Time::SetTimeScale(1.0f);
        SceneManager::ResetForTests();
    }
    // Advances n x 0.05 s of real time, so Frames(10) is half a second; game time also depends on
    // the time scale.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::unique_ptr<Engine> engine_;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, LayersStartInTheirDefaultStates) {
    ASSERT_EQ(anim->layerCount(), 3);
    EXPECT_EQ(anim->GetLayerName(1), "Body");
    EXPECT_EQ(anim->GetLayerIndex("Dig"), 2);
    // An unknown layer name gives -1 and no failure.
    EXPECT_EQ(anim->GetLayerIndex("Nope"), -1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Empty"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    // IsName takes the short name as well as the one with its layer in front, and the two hashes
    // below follow the same two forms.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Body.Idle"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(2).IsName("Idle"));
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 0.5f);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Body.Idle"));
    EXPECT_NE(info.fullPathHash, anim->GetCurrentAnimatorStateInfo(2).fullPathHash);  // same name, other layer
}

TEST_F(AnimatorTest, NormalizedTimeAdvancesWithGameTimeAndSpeed) {
    anim->Play("Idle", 1);  // already playing: goes on
    Frames(10);             // 0.5 s of a 2 s state
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f, 1e-4f);
    anim->SetSpeed(2.0f);
    // At speed 2 the 0.5 s count as 1 s, half of the 2 s state: 0.25 + 0.5 = 0.75.
    Frames(10);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.75f, 1e-4f);
    // With the time scale at 0 the default update mode stands still.
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.75f, 1e-4f);
    // Unscaled mode ignores the zero time scale: another 0.5 s at speed 2 adds 0.5 again, giving
    // 1.25, which is not wrapped although the state loops.
    anim->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frames(10);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.25f, 1e-4f);  // counts whole plays
    // A disabled animator keeps its state and time while frames pass.
    anim->SetEnabled(false);
    Frames(10);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.25f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    struct Case {
        const char* state;
        int layer;
        float normalizedTime;
        int expectLayer;
        float expectTime;
    };
    // "Dig" is found on layer 2 because the layers before it have no such state; "Idle" exists on
    // two layers, so its row names the one meant.
    const Case cases[] = {
        {"Roll", 1, 0.3f, 1, 0.3f},           // the character's recovery roll from 30 %
        {"Running", -1, Animator::kNoTime, 1, 0.0f},  // -1: first layer with it
        {"Dig", -1, 0.5f, 2, 0.5f},
        {"Idle", 2, Animator::kNoTime, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        anim->Play(c.state, c.layer, c.normalizedTime);
        // Read without running a frame, so Play has to take effect at once.
        AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(c.expectLayer);
        EXPECT_TRUE(info.IsName(c.state));
        EXPECT_NEAR(info.normalizedTime, c.expectTime, 1e-5f);
    }
    // Play of the state that plays keeps its time; with a time it restarts there.
    anim->Play("Running", 1);
    // Two frames are 0.1 s of a 0.5 s state, so the time is 0.2, and the second Play has to leave
    // it there.
    Frames(2);
    anim->Play("Running", 1);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.2f, 1e-4f);
    anim->Play("Running", 1, 0.0f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, CrossFadeKeepsTheCurrentStateUntilTheFadeEnds) {
    anim->Play("Idle", 1, 0.0f);
    // A 0.2 s fade takes four frames. Until it ends, the old state stays the current one and the
    // target is reported as the next.
    anim->CrossFade("Running", 0.2f, 1);
    EXPECT_TRUE(anim->IsInTransition(1));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(1).IsName("Running"));
    // After 0.1 s the fade is half done, and Running has played 0.1 of its 0.5 s, hence 0.2.
    Frames(2);
    EXPECT_NEAR(anim->GetTransitionProgress(1), 0.5f, 1e-4f);
    EXPECT_NEAR(anim->GetNextAnimatorStateInfo(1).normalizedTime, 0.2f, 1e-4f);  // it plays while fading in
    anim->CrossFade("Running", 0.2f, 1);  // already fading to it: unchanged
    EXPECT_NEAR(anim->GetTransitionProgress(1), 0.5f, 1e-4f);
    // The fade is over, and Running takes over with the time it gathered while fading in: 0.2 s of
    // 0.5 s is 0.4, not a restart at 0.
    Frames(2);
    EXPECT_FALSE(anim->IsInTransition(1));
    AnimatorStateInfo now = anim->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(now.IsName("Running"));
    EXPECT_NEAR(now.normalizedTime, 0.4f, 1e-4f);
    EXPECT_FALSE(anim->GetNextAnimatorStateInfo(1).valid());
    anim->CrossFade("Running", 0.2f, 1);  // plays already: no fade
    EXPECT_FALSE(anim->IsInTransition(1));

    // A new fade during a fade completes the first; Play drops a fade.
    anim->CrossFade("Roll", 0.5f, 1);
    // One frame leaves the 0.5 s fade to Roll unfinished, so the next call has a running fade to
    // complete: Roll becomes current and FinalRun the next state, starting at 0.5.
    Frames(1);
    anim->CrossFade("FinalRun", 0.5f, 1, 0.5f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Roll"));
    EXPECT_NEAR(anim->GetNextAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-5f);
    anim->Play("Idle", 1, 0.0f);
    EXPECT_FALSE(anim->IsInTransition(1));
    // No duration: a plain play.
    anim->CrossFade("Running", 0.0f, 1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Running"));
    EXPECT_FALSE(anim->IsInTransition(1));
}

TEST_F(AnimatorTest, SpeedParametersScaleTheirStates) {
    // The final run at "FinalRunSpeed" 2, and the backflip stretched to 0.7 s.
    anim->SetFloat("FinalRunSpeed", 2.0f);
    anim->Play("FinalRun", 1, 0.0f);
    // 0.1 s at multiplier 2 is 0.2 s of a 0.5 s state, which gives 0.4.
    Frames(2);
    AnimatorStateInfo run = anim->GetCurrentAnimatorStateInfo(1);
    EXPECT_NEAR(run.normalizedTime, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(run.speedMultiplier, 2.0f);

    // The clip is 2 s long, so c is 1.4 and the multiplier 1.4 / 0.7 = 2. In 0.7 s the state then
    // covers 1.4 s, which is 0.7 of its length. The 1.0 is the result for an unknown clip and is
    // not used here.
    const float c = 0.7f * anim->GetClipLength("Backflip", 1.0f);
    const float duration = 0.7f;
    anim->SetFloat("BackflipMult", c / duration);
    anim->Play("Backflip", 1, 0.0f);
    Frames(14);  // 0.7 s
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.7f, 1e-3f);
}

TEST_F(AnimatorTest, ClipsAreFoundByTheirOwnName) {
    EXPECT_FLOAT_EQ(anim->GetClipLength("Run"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("IdleClip"), 2.0f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Backflip"), 2.0f);  // clip named after its state
    EXPECT_FLOAT_EQ(anim->GetClipLength("Running", -1.0f), -1.0f);  // a state, not a clip
    // The clip takes its loop flag from the state that names it.
    auto clip = anim->GetAnimationClip("DigIdle");
    ASSERT_TRUE(clip.has_value());
    EXPECT_TRUE(clip->loop);
    auto all = anim->runtimeAnimatorController()->animationClips();
    int runs = 0;
    for (const auto& a : all) runs += a.name == "Run" ? 1 : 0;
    EXPECT_EQ(runs, 1);  // shared by two states, listed once
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndUnknownOnesWarnOnce) {
    anim->SetInteger("Dance", 4);
    anim->SetBool("Clicked", true);
    anim->SetTrigger("Show");
    EXPECT_EQ(anim->GetInteger("Dance"), 4);
    EXPECT_TRUE(anim->GetBool("Clicked"));
    // A set trigger reads as true through GetBool until it is reset.
    EXPECT_TRUE(anim->GetBool("Show"));
    anim->ResetTrigger("Show");
    EXPECT_FALSE(anim->GetBool("Show"));
    EXPECT_FLOAT_EQ(anim->GetFloat("FinalRunSpeed"), 1.0f);

    // Capturing starts after the valid calls, so the lines counted below come from the refused
    // ones.
    LogCapture cap;
    anim->SetFloat("Dance", 2.0f);  // an int: refused
    EXPECT_EQ(anim->GetInteger("Dance"), 4);
    // Five writes, then a read and a lookup of the same missing name, may leave just one log line
    // between them.
    for (int i = 0; i < 5; ++i) anim->SetFloat("Missing", 1.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(anim->HasParameter("Missing"));
    // NaN is refused and the old value stays; stored, it would spoil the time of the states that
    // use this multiplier.
    anim->SetFloat("FinalRunSpeed", std::nanf(""));
    EXPECT_FLOAT_EQ(anim->GetFloat("FinalRunSpeed"), 1.0f);
    size_t missing = 0;
    for (const auto& l : cap.Lines()) missing += l.text.find("\"Missing\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(missing, 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "is a int, not a float"));

    // Rebind puts parameters back to their defaults, 0 and false here, and not to the values set
    // last.
    anim->Rebind();
    EXPECT_EQ(anim->GetInteger("Dance"), 0);
    EXPECT_FALSE(anim->GetBool("Clicked"));
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreLoggedAndChangeNothing) {
    LogCapture cap;
    // A valid Play first, so the bad calls after it have a known state that they must leave alone.
    anim->Play("Running", 1, 0.0f);
    anim->Play("Nowhere", 1);
    anim->Play("Running", 7);
    anim->CrossFade("Nowhere", 0.2f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Running"));
    // Queries on a layer that does not exist, above the range or negative, return an invalid info
    // or false.
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(9).valid());
    EXPECT_FALSE(anim->IsInTransition(-3));
    // One warning at least for each of the three bad calls; the count is a lower bound, so further
    // warnings do not fail the test.
    EXPECT_GE(cap.Count(LogLevel::Warning), 3u);

    // Without a controller there are no layers, and play and parameter calls have to be harmless.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->Play("Idle");
    bare->SetFloat("x", 1);
    EXPECT_EQ(bare->layerCount(), 0);
    EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo(0).valid());
    Frames(1);  // updates without a controller
}

TEST_F(AnimatorTest, IKGoalsAreRecordedAndTheIKPassRunsPerMarkedLayer) {
    std::vector<int> passes;
    float strength = 0;
    // The handler captures by reference and is registered with anim as its owner, which is what
    // RemoveOwner uses later to take it off.
    anim->onAnimatorIK.Add(
        [&](int layer) {
            passes.push_back(layer);
            anim->SetIKPositionWeight(AvatarIKGoal::LeftHand, strength);
            anim->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(1, 2, 3));
            anim->SetIKRotation(AvatarIKGoal::LeftHand, Quaternion::identity());
        },
        anim);
    // Changed after the handler was added; the passes still see 0.75 because the capture is a
    // reference.
    strength = 0.75f;
    Frames(2);
    EXPECT_EQ(passes, (std::vector<int>{0, 0}));  // only the base layer has its IK pass on
    EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.75f);
    EXPECT_EQ(anim->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(anim->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.0f);  // never raised
    EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    // Weights are clamped; the other goals are their own.
    anim->SetIKRotationWeight(AvatarIKGoal::RightFoot, 3.0f);
    anim->SetIKPositionWeight(AvatarIKGoal::LeftFoot, -1.0f);
    anim->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0, 90, 0));
    // Weights are held to 0..1, so 3 reads back as 1 and -1 as 0.
    EXPECT_FLOAT_EQ(anim->GetIKRotationWeight(AvatarIKGoal::RightFoot), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
    // Compared by the angle between the rotations, so small rounding in the components does not
    // matter.
    EXPECT_NEAR(Quaternion::Angle(anim->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::Euler(0, 90, 0)), 0.0f,
                1e-3f);
    anim->onAnimatorIK.RemoveOwner(anim);
    // One more frame with the handler gone must leave the two recorded passes as they are.
    Frames(1);
    EXPECT_EQ(passes.size(), 2u);
}

TEST_F(AnimatorTest, ACopyStartsOverWithTheSameControllerAndParameters) {
    anim->SetInteger("Dance", 3);
    anim->SetSpeed(1.5f);
    anim->Play("Roll", 1, 0.5f);
    // Taken while the source is halfway through Roll, so a copied playback position would show.
    Animator* copy = GameObject::Instantiate(anim);
    ASSERT_NE(copy, nullptr);
    // Compares pointers: the controller is shared, while the parameter values and the speed are
    // carried over to the copy.
    EXPECT_EQ(copy->runtimeAnimatorController(), anim->runtimeAnimatorController());
    EXPECT_EQ(copy->GetInteger("Dance"), 3);
    EXPECT_FLOAT_EQ(copy->speed(), 1.5f);
    // Playback is not copied; the body layer starts in its default state.
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
}

TEST(AnimatorControllerTest, ReadsItsDescriptionFromJson) {
    // Leaves some keys out on purpose of the checks below: "Hidden" has no clip and no loop, and
    // "Go" has no default.
    auto c = AnimatorController::FromJson(R"({
        "name": "Screen",
        "layers": [{"name": "Base", "defaultState": "Shown", "ikPass": true,
                    "states": [{"name": "Hidden", "length": 0.25},
                               {"name": "Shown", "clip": "ShowClip", "length": 0.5, "loop": true,
                                "speed": 2, "speedParameter": "Mult"}]}],
        "parameters": [{"name": "Clicked", "type": "bool", "default": true},
                       {"name": "Mult", "type": "float", "default": 0.5},
                       {"name": "Dance", "type": "int", "default": 2},
                       {"name": "Go", "type": "trigger"}]})");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Screen");
    ASSERT_EQ(c->layers().size(), 1u);
    const auto& layer = c->layers()[0];
    EXPECT_TRUE(layer.ikPass);
    // The description names the default state; the reader turns "Shown" into its index, 1.
    EXPECT_EQ(layer.defaultState, 1);
    // A state without a clip gets its own name as the clip name, and without a loop key it does
    // not loop.
    EXPECT_EQ(layer.states[0].clip, "Hidden");
    EXPECT_FALSE(layer.states[0].loop);
    EXPECT_EQ(layer.states[1].speedParameter, "Mult");
    ASSERT_NE(c->FindParameter("Mult"), nullptr);
    EXPECT_FLOAT_EQ(c->FindParameter("Mult")->defaultFloat, 0.5f);
    EXPECT_EQ(c->FindParameter("Dance")->defaultInt, 2);
    EXPECT_TRUE(c->FindParameter("Clicked")->defaultBool);
    EXPECT_EQ(c->FindParameter("Go")->type, AnimatorControllerParameterType::Trigger);
    EXPECT_FLOAT_EQ(c->FindClip("ShowClip")->length, 0.5f);
}

TEST(AnimatorControllerTest, BadDescriptionsAreRefusedWithALog) {
    // One defect a row: unparsable text, a root that is no object, layers that are no array, an
    // empty layer name, a repeated layer, a repeated state, an unknown default state, an unknown
    // parameter type and a repeated parameter.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"layers": 3})",
        R"({"layers": [{"name": ""}]})",
        R"({"layers": [{"name": "A"}, {"name": "A"}]})",
        R"({"layers": [{"name": "A", "states": [{"name": "S"}, {"name": "S"}]}]})",
        R"({"layers": [{"name": "A", "defaultState": "Missing", "states": [{"name": "S"}]}]})",
        R"({"parameters": [{"name": "P", "type": "vector"}]})",
        R"({"parameters": [{"name": "P"}, {"name": "P"}]})",
    };
    for (const char* text : bad) {
        // A new capture for each row, so a message from an earlier row cannot satisfy the check;
        // the row's text is printed on failure.
        LogCapture cap;
        EXPECT_EQ(AnimatorController::FromJson(text), nullptr) << text;
        EXPECT_GE(cap.Count(LogLevel::Error) + cap.Count(LogLevel::Warning), 1u) << text;
    }
    // Unusable lengths and speeds fall back instead of dividing by zero.
    auto c = AnimatorController::FromJson(R"({"layers": [{"name": "A", "states": [{"name": "S", "length": 0}]}]})");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->layers()[0].states[0].length, AnimatorController::kDefaultLength);
}

TEST(AnimatorControllerTest, LoadsADescriptionFileAndLogsAMissingOne) {
    const std::string path = sorvelo_test::ProcessTempPath("animator-controller") + ".json";
    {
        // The stream lives in its own block, so the file is flushed and closed before Load reads
        // it.
        std::ofstream out(path);
        out << R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 2}]}]})";
    }
    auto c = AnimatorController::Load(path);
    ASSERT_NE(c, nullptr);
    // FindState returns the index within the layer, and this is the first state.
    EXPECT_EQ(c->FindState(0, "Idle"), 0);
    LogCapture cap;
    // A file that cannot be read gives a null controller and an error in the log, not an
    // exception.
    EXPECT_EQ(AnimatorController::Load(path + ".missing"), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "cannot read"));
}
