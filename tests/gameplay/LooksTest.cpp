// The character's looks, ramp decorations and environments, on fixtures and
// in the shipped game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../frame/GameControllerTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/app/PlayerPrefs.h"
#include "gameplay/CameraRig.h"
#include "gameplay/CharacterAnimController.h"
#include "gameplay/CharacterSkinModifier.h"
#include "gameplay/ColorSwaper.h"
#include "gameplay/RagdollController.h"
#include "engine/time/TweenManager.h"
#include "gameplay/DecorBuilder.h"
#include "gameplay/EnvironmentsManager.h"
#include "gameplay/LevelTemplateFactory.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampSprinkle.h"

using namespace Nivra;
using engine::Vector3;

namespace {

// Tests on the running game scene. They work on the character and the environments as the game
// itself set them up.
class LooksSceneTest : public Nivra::testing::GameRunTest {
protected:
    // Saves the level number before starting, then runs two frames so that the game has updated at
    // least once when a test looks at it.
    GameController& PlayingLevel(int level = 1) {
        GameController& game = StartedGame();
        game.SetSaveLevel(level);
        game.StartLevel(false);
        Frames(2);
        return game;
    }
};

TEST_F(LooksSceneTest, ACeilingSqueezesTheShippedIceStack) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player);
    IceCube* ice = player->IceBucket.Get();
    ASSERT_TRUE(ice && ice->IceRenderer && ice->Ice && ice->IceRoot && ice->MaxIceCubePos);
    const int before = ice->PlateformCapacity();
    // Leaves room for a partial loss: the capacity has to drop below this value and still stay
    // above 0.
    ASSERT_GT(before, 10);
    const engine::Bounds stack = ice->IceRenderer->bounds();
    ASSERT_GT(stack.size().y, 0.2f);
    // A slab whose top sits half way up the stack.
    auto* ceiling = engine::GameObject::Create("Ceiling");
    ceiling->SetLayer(LevelTemplateFactory::FloorLayer());
    // For a stack from y = 1 to y = 3 the top lands at 2. The slab is 0.2 thick and placed by its
    // centre, so it goes to 1.9 and fills 1.8 to 2.
    const float top = stack.min().y + 0.5f * stack.size().y;
    ceiling->transform()->SetPosition(Vector3(stack.center.x, top - 0.1f, stack.center.z));
    ceiling->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 0.2f, 4));
    // Called directly, with no frame in between, so the running level cannot change the capacity
    // on its own.
    ice->CheckSqueeze();
    EXPECT_LT(ice->PlateformCapacity(), before);
    EXPECT_GT(ice->PlateformCapacity(), 0);
    EXPECT_FALSE(ice->LastPieces().empty()) << "the lost ice falls as pieces";
}

// Kinematic bodies follow the animation, the others follow physics. Death has to switch the
// animator off and free the bodies together, or the animation would keep writing poses over the
// fall.
TEST_F(LooksSceneTest, DeathThrowsTheRigIntoARagdollAndTheCameraFollowsRoot) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player && player->AnimController && player->Root);
    CharacterAnimController* anim = player->AnimController.Get();
    ASSERT_GE(anim->Rigids.size(), 5u);
    for (auto& body : anim->Rigids) EXPECT_TRUE(body->isKinematic());
    player->Die();
    EXPECT_TRUE(anim->RagdollActive());
    EXPECT_FALSE(player->Animator->enabled());
    for (auto& body : anim->Rigids) EXPECT_FALSE(body->isKinematic());
    ASSERT_TRUE(CameraRig::Instance());
    // The player object stays where it died while the rig tumbles away from it, so the camera has
    // to follow the rig's root.
    EXPECT_EQ(CameraRig::Instance()->Target.Get(), player->Root.Get());
    // Both positions are taken after Die, so the checks below compare movement of the dead
    // character only.
    const float x = player->transform()->position().x;
    const Vector3 hips = player->Root->position();
    Frames(20);
    EXPECT_FLOAT_EQ(player->transform()->position().x, x) << "a dead character no longer runs";
    EXPECT_NE(player->Root->position(), hips) << "the ragdoll's bodies move";
}

TEST_F(LooksSceneTest, TheLandingRollEndsOnItsEventNotTheTimer) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player && player->AnimController);
    // The roll is a landing move, so the character must stand on the ground before it is forced
    // into the state.
    ASSERT_TRUE(FramesUntil([&] { return player->IsGrounded(); }, 200));
    // With no recover time, a roll ended by the timer would be over within the two frames below.
    // Still recovering after them shows that something else decides.
    player->RecoverSeconds = 0;  // the timer would end the roll at once
    player->SetState(CharacterState::Recovering);
    Frames(2);
    EXPECT_EQ(player->GetState(), CharacterState::Recovering) << "the roll plays on until its clip ends";
    EXPECT_EQ(player->Animator->GetCurrentAnimatorStateInfo(1).name, "Roll");
    // The limit of 120 frames turns a roll that does not end into a failure instead of an endless
    // loop.
    ASSERT_TRUE(FramesUntil([&] { return player->GetState() != CharacterState::Recovering; }, 120));
    EXPECT_GE(player->Animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
}

TEST_F(LooksSceneTest, PointingRaisesTheLeftHandGoalWhileDrawing) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player && player->AnimController);
    CharacterAnimController* anim = player->AnimController.Get();
    player->IsDrawingPlatform = true;
    Frames(30);
    // The level keeps running, so the character may be digging or recovering by now. Those states
    // are accepted in place of pointing.
    EXPECT_TRUE(anim->_isPointing || player->GetState() == CharacterState::Digging ||
                player->GetState() == CharacterState::Recovering);
    player->IsDrawingPlatform = false;
    Frames(30);
    EXPECT_FALSE(anim->_isPointing);
    // Clearing the flag is not enough: the weight has to fade out as well, or the arm would stay
    // raised.
    EXPECT_NEAR(anim->IkOverrideStrength, 0, 1e-4);
}

TEST_F(LooksSceneTest, ShippedSkinsAndEnvironmentsAreContent) {
    GameController& game = StartedGame();
    EXPECT_GE(game.ShopItems.CharacterSkins.size(), 8u);
    EXPECT_GE(game.ShopItems.RampSkins.size(), 4u);
    for (auto& skin : game.ShopItems.CharacterSkins) EXPECT_TRUE(skin->Skin.Get()) << skin->Name;
    EnvironmentsManager* env = EnvironmentsManager::Instance();
    ASSERT_TRUE(env);
    ASSERT_GE(env->Sets.size(), 4u);
    std::vector<std::string> tops;
    for (auto& set : env->Sets) {
        ASSERT_TRUE(set->CubeTop && set->DecorPrefab) << set->Name;
        tops.push_back(engine::Color::ToHtmlRGB(set->CubeTop->color()));
    }
    std::sort(tops.begin(), tops.end());
    // std::unique only drops equal neighbours, hence the sort before it. It returns the end of the
    // range exactly when no colour occurs twice.
    EXPECT_EQ(std::unique(tops.begin(), tops.end()), tops.end()) << "each world has its own block colours";
    ASSERT_TRUE(env->Applied());
    // The level's blocks wear the applied set's top colour.
    int recoloured = 0;
    // Compares material pointers, not colours, so blocks that merely have the same colour do not
    // count.
    for (engine::Renderer* r : engine::Renderer::All())
        if (r->sharedMaterial() == env->Applied()->CubeTop) ++recoloured;
    EXPECT_GT(recoloured, 0);
}

// A test environment changes what is applied but not the world's index, and its override is
// already back at -1 when the call returns. The next generated level therefore falls back to the
// set of its own world.
TEST_F(LooksSceneTest, ADebugEnvironmentLastsOneLevel) {
    GameController& game = StartedGame();
    EnvironmentsManager* env = EnvironmentsManager::Instance();
    ASSERT_TRUE(env && env->Sets.size() >= 4);
    game.SetSaveLevel(1);
    game.SetEnvironementTest(2);
    EXPECT_EQ(env->Applied(), env->Sets[2]);
    EXPECT_EQ(env->CurrentIndex, 0) << "the world's index stays";
    EXPECT_EQ(game.OverrideENV, -1);
    game.GenerateNextLevel(1);
    EXPECT_EQ(env->Applied(), env->Sets[0]);
    ASSERT_TRUE(DecorBuilder::Instance());
    EXPECT_EQ(DecorBuilder::Instance()->Blocks().size(), 4u);
    // Capturing starts here, so the warning can only come from the call below.
    engine::LogCapture log;
    // An index past the last set is refused with a warning, and the set applied before stays in
    // place.
    game.SetEnvironementTest(17);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no environment set at index 17"));
    EXPECT_EQ(env->Applied(), env->Sets[0]);
}

// --- fixtures ------------------------------------------------------------

class LooksFixtureTest : public ::testing::Test {
protected:
    // Fixture for single components in an empty scene, without the game. Log texts of all levels
    // are collected, so that tests can ask for a message.
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        logs.clear();
        // The sink points back to this fixture, so TearDown must put the previous one back before
        // the fixture goes.
        previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }
    void TearDown() override {
        // Restored before the scene is reset, so messages from that reset no longer reach the
        // list.
        engine::Log::SetSink(previous);
        engine::SceneManager::ResetForTests();
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logs;
    engine::Log::Sink previous;
    Nivra::testing::TempDir dir;
};

// The cases run in order on one character, so a case also shows that the hat of the one before is
// put away. The body takes its colour even when the hat part is malformed.
TEST_F(LooksFixtureTest, LookTextsColourTheBodyAndShowTheirHats) {
    auto* character = engine::GameObject::Create("Character");
    auto* body = engine::GameObject::Create("Body", character->transform());
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Cube(1));
    auto* surface = body->AddComponent<engine::MeshRenderer>();
    surface->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* hat = engine::GameObject::Create("Cap", character->transform());
    hat->AddComponent<engine::MeshFilter>();
    auto* hatRenderer = hat->AddComponent<engine::MeshRenderer>();
    // Two materials on the cap let two colours fit and make a third one too many.
    hatRenderer->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    auto* other = engine::GameObject::Create("Crown", character->transform());
    auto* looks = character->AddComponent<CharacterSkinModifier>();
    looks->SurfaceRenderer = surface;
    looks->Hats = {hat, other};

    struct Case {
        std::string text;
        bool ok;
        engine::Color body;
        bool capShown, crownShown;
    };
    const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // Fields are split by semicolons: the body colour, one that these cases fill with arbitrary
    // words, and the hat with its optional colours after a colon. The fourth case fails and still
    // shows the cap, so a bad colour list does not hide the hat.
    const std::vector<Case> cases = {
        {"FF0000;any;Cap:00FF00,0000FF", true, red, true, false},
        {"0000FF;two fields only", true, blue, false, false},
        {"FF0000;x;Nothing", false, red, false, false},             // no such hat
        {"0000FF;x;Cap:00FF00,0000FF,FFFFFF", false, blue, true, false},  // more colours than materials
        {"F00;x;Crown", true, red, false, true},                    // short form
    };
    for (const Case& c : cases) {
        logs.clear();
        EXPECT_EQ(looks->SetSkin(c.text), c.ok) << c.text;
        EXPECT_EQ(surface->sharedMaterial()->color(), c.body) << c.text;
        EXPECT_EQ(hat->activeSelf(), c.capShown) << c.text;
        EXPECT_EQ(other->activeSelf(), c.crownShown) << c.text;
        // Checks both directions: a malformed text is reported with its full wording, a good one
        // is not.
        EXPECT_EQ(Logged(std::string("Malformed Skin :") + c.text), !c.ok) << c.text;
    }
    // Puts the cap back on after the last case wore the crown. The two colours go to its materials
    // in the order they are written.
    looks->SetSkin("FF0000;any;Cap:00FF00,0000FF");
    EXPECT_EQ(hatRenderer->sharedMaterials()[0]->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(hatRenderer->sharedMaterials()[1]->color(), blue);

    looks->skins = {"FF0000;a", "00FF00;b", "0000FF;c"};
    // Three looks, so index 99 falls back to index 2, the blue one. The body was red just before,
    // so blue cannot be a leftover.
    looks->SetSkin(99);
    EXPECT_EQ(surface->sharedMaterial()->color(), blue) << "an index past the end takes the last look";
}

// A segment with a decorated skin.
Ramp* MakeRamp(const std::shared_ptr<RampSkin>& skin, Vector3 a, Vector3 b) {
    // Sets the end points but spawns nothing, so a test can link neighbours before it asks for
    // decorations.
    auto* go = engine::GameObject::Create("Ramp");
    auto* ramp = go->AddComponent<Ramp>();
    ramp->Init(skin, 0, false, false, false, false, false);
    ramp->StartPos = a;
    ramp->EndPos = b;
    return ramp;
}

TEST_F(LooksFixtureTest, DecorationCountsFollowTheSkinAndTheSlope) {
    auto skin = RampSkin::MakeDefault();
    auto* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    RampSprinkleTemplates::BuildFor(*skin, {SprinkleLook{}});
    ASSERT_EQ(skin->SprinklePrefabs.size(), 1u);
    // Front, back and edge decorations are all on, so the expected counts below include every one
    // of the three.
    skin->SprinkleFront = skin->SprinkleBack = skin->SprinkleEdges = true;
    skin->SprinklesAmount = 1;

    struct Case {
        const char* what;
        Vector3 end;
        bool linked;
        int min, max;  // decorations placed
    };
    // Level lone segment: k in [3, 5): amount k, front + back k each, edges 3k at both ends.
    // Steep chained segment: none. Steep lone segment: k drawn between 0 and 3.
    const std::vector<Case> cases = {
        {"level, lone", {10, 0, 0}, false, 8 * 3, 8 * 4},
        {"steep, chained", {0.5f, 10, 0}, true, 0, 0},
        {"steep, lone", {0.5f, 10, 0}, false, 0, 8 * 2},
    };
    // Repeated ten times because the count is drawn at random. For the level ramp k = 3 gives 3 in
    // front, 3 behind and 9 at either end, 24 in total; k = 4 gives 32. A steep lone ramp reaches
    // k = 2 at most, so 16.
    for (const Case& c : cases)
        for (int round = 0; round < 10; ++round) {
            Ramp* ramp = MakeRamp(skin, Vector3(), c.end);
            Ramp* before = nullptr;
            Ramp* after = nullptr;
            if (c.linked) {
                // The neighbours touch the ramp exactly: one ends where it starts, the other
                // starts where it ends. With both linked, neither end is free for edge
                // decorations.
                before = MakeRamp(skin, Vector3(-5, 0, 0), Vector3());
                after = MakeRamp(skin, c.end, c.end + Vector3(5, 0, 0));
                ramp->PreviousRamp = before;
                ramp->NextRamp = after;
            }
            ramp->SpawnSprinkles();
            const int n = static_cast<int>(ramp->_sprinkles.size());
            EXPECT_GE(n, c.min) << c.what;
            EXPECT_LE(n, c.max) << c.what;
            // Holds for the chained case too, so the box does not depend on any decoration being
            // placed, just on the skin having templates.
            EXPECT_TRUE(ramp->BoxColl.Get()) << c.what;
        }

    auto bare = RampSkin::MakeDefault();
    Ramp* plain = MakeRamp(bare, Vector3(), Vector3(10, 0, 0));
    plain->SpawnSprinkles();
    EXPECT_TRUE(plain->_sprinkles.empty());
    EXPECT_FALSE(plain->BoxColl.Get()) << "a skin without templates gets no 3D box";
}

TEST_F(LooksFixtureTest, ShippedRampLooksCarryDecorations) {
    engine::Application::ConfigureForTests(dir.path(), SORVELO_CONTENT_DIR);
    int decorated = 0;
    for (const char* file : {"Ice.json", "Garden.json", "Melody.json", "Candy.json", "Gold.json"}) {
        auto skin = RampSkin::LoadOrDefault(file);
        // LoadOrDefault can fall back to a default look, so the name is compared with the file. A
        // fallback with another name fails here.
        EXPECT_EQ(skin->Name + ".json", file);
        if (!skin->SprinklePrefabs.empty()) ++decorated;
        for (auto& p : skin->SprinklePrefabs) EXPECT_TRUE(p->GetComponent<RampSprinkle>());
    }
    EXPECT_EQ(decorated, 5);
}

TEST_F(LooksFixtureTest, EnvironmentIndexCyclesAndOverridesLeaveTheIndex) {
    engine::Application::ConfigureForTests(dir.path(), SORVELO_CONTENT_DIR);
    auto* go = engine::GameObject::Create("Env");
    auto* env = go->AddComponent<EnvironmentsManager>();
    for (int i = 0; i < 4; ++i) {
        auto set = std::make_shared<Environment>();
        set->Name = "Set" + std::to_string(i);
        set->CubeTop = std::make_shared<engine::Material>();
        env->Sets.push_back(set);
    }
    const int miniWorldSize = 5;
    // The index wraps around the four sets: 23 / 5 is world 4, and 4 modulo 4 selects set 0.
    env->SetEnvironment(23 / miniWorldSize, nullptr);  // world 4
    EXPECT_EQ(env->CurrentIndex, 0);
    EXPECT_EQ(env->Applied(), env->Sets[0]);
    // The stored value is the unwrapped world number, 4 and not 0. The default of -99 matches none
    // of the expected values, so a missing entry cannot pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnvironmentID", -99), 4);
    // 6 modulo 4 is 2.
    env->SetEnvironment(6, nullptr);
    EXPECT_EQ(env->CurrentIndex, 2);
    // With an override the first argument has no effect: neither the index nor the stored number
    // changes, as the checks for 2 and 6 show.
    env->SetEnvironment(1, env->Sets[3]);
    EXPECT_EQ(env->CurrentIndex, 2) << "an override keeps the world's index";
    EXPECT_EQ(env->Applied(), env->Sets[3]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnvironmentID", -99), 6);
    // The stored number does change to -1, although the applied set stays.
    env->SetEnvironment(-1, nullptr);
    EXPECT_EQ(env->Applied(), env->Sets[3]) << "-1 applies nothing";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnvironmentID", -99), -1);
    // The text lists old positions in their new order, so the former last set comes first.
    env->ReorderSets("3,2,1,0");
    EXPECT_EQ(env->Sets[0]->Name, "Set3");
    env->ReorderSets("");
    EXPECT_EQ(env->Sets[0]->Name, "Set3");
}

TEST_F(LooksFixtureTest, DecorLeapFrogsFourBlocksOver3000Units) {
    auto* go = engine::GameObject::Create("Decor");
    auto* decor = go->AddComponent<DecorBuilder>();
    auto* block = engine::GameObject::Create("Block");
    block->SetActive(false);
    decor->DecorPrefab = block;
    decor->CreateDecor();
    ASSERT_EQ(decor->Blocks().size(), 4u);
    // Positions in list order, read anew at each call. The order matters, since the list changes
    // as blocks move.
    auto xs = [&] {
        std::vector<float> out;
        for (auto& b : decor->Blocks()) out.push_back(b->transform()->position().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{0, -500, 250, 1000}));
    std::vector<engine::GameObject*> moved;
    std::vector<float> last = xs();
    // 301 small steps, as a running player would cause, so that no move is skipped by a jump.
    for (float x = 0; x <= 3000; x += 10) {
        // The front block is noted before the update, because a move can bring another block to
        // the front.
        engine::GameObject* first = decor->Blocks().front().Get();
        const float fx = first->transform()->position().x;
        decor->UpdateDecor(x);
        if (first->transform()->position().x != fx) moved.push_back(first);
    }
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[0], moved[2]) << "the two outer blocks take turns";
    EXPECT_EQ(moved[1], moved[3]);
    EXPECT_NE(moved[0], moved[1]);
    std::vector<float> now = xs();
    std::sort(now.begin(), now.end());
    // Blocks still stand at -500 and 250, while 0 and 1000 have given way to 3000 and 4000. The
    // list is sorted first, so that only the places count here.
    EXPECT_EQ(now, (std::vector<float>{-500, 250, 3000, 4000}));

    // Two replacements restore the order.
    auto* other = engine::GameObject::Create("Other");
    other->SetActive(false);
    // Left unsorted on purpose: the comparison below covers which slot of the list holds which
    // position, and the next front block depends on that.
    const std::vector<float> order = xs();
    decor->ReplaceInstances(other);
    decor->ReplaceInstances(block);
    EXPECT_EQ(xs(), order);
}

TEST_F(LooksFixtureTest, PointingTweensTheArmWeightOnceAndBackFromWhereItWas) {
    auto* go = engine::GameObject::Create("Character");
    auto* anim = go->AddComponent<CharacterAnimController>();
    anim->TogglePointing(true);
    // A copy of the tween handle, so the first tween can still be asked about after the controller
    // has moved on to another.
    engine::Tween first = anim->pointingTween;
    anim->TogglePointing(true);
    EXPECT_TRUE(first.IsActive()) << "a second on starts no tween (a new one would kill the first)";
    // Time is advanced by hand, so the weight is caught part way no matter how fast the test runs.
    engine::TweenManager::Main().Advance(0.15f, 0.15f);
    const float half = anim->IkOverrideStrength;
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.95f);
    anim->TogglePointing(false);
    EXPECT_FALSE(first.IsActive()) << "the on tween is killed";
    engine::TweenManager::Main().Advance(0.01f, 0.01f);
    // A way back that started from full weight would still be above the half value after this tiny
    // step.
    EXPECT_LE(anim->IkOverrideStrength, half);
    engine::TweenManager::Main().Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(anim->IkOverrideStrength, 0);
}

// The box on the root and the box on the limb take turns: held, the character collides as one box;
// freed, its limb does. Having both on at once would let the root's box get in the way of the
// falling limb.
TEST_F(LooksFixtureTest, RagdollControllerHoldsAndFreesItsBodies) {
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::BoxCollider>();
    auto* limb = engine::GameObject::Create("Limb", root->transform());
    auto* limbBox = limb->AddComponent<engine::BoxCollider>();
    auto* body = limb->AddComponent<engine::Rigidbody>();
    auto* ragdoll = root->AddComponent<RagdollController>();
    ragdoll->Rigidbodies = {body};
    ragdoll->DisableRagdoll();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(root->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(limbBox->enabled());
    // Checks the switch in both directions on the same objects, so freeing must undo what holding
    // did to the body and both boxes.
    ragdoll->EnableRagdoll(Vector3(0, 2, 0));
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(root->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(limbBox->enabled());
}

TEST_F(LooksFixtureTest, ColorSwaperRecoloursItsRenderersOwnMaterials) {
    auto* go = engine::GameObject::Create("Model");
    auto shared = std::make_shared<engine::Material>();
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(shared);
    auto* swap = go->AddComponent<ColorSwaper>();
    swap->RenderersToSwap = {r};
    swap->Swap(engine::Color(1, 0, 0, 1));
    // The renderer now holds a material of its own. Colouring the shared one in place would pass
    // this check too, but would recolour other objects that use it, which the next check rules
    // out.
    EXPECT_EQ(r->sharedMaterial()->color(), engine::Color(1, 0, 0, 1));
    EXPECT_NE(shared->color(), engine::Color(1, 0, 0, 1)) << "the shared material is left alone";
}

}  // namespace
