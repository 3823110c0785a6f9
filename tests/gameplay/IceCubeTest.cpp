/*
 * Checks the ice count, the bar that displays it, and how ice is lost and coloured, by calling
 * IceCube directly with no engine loop. The count changes at once while the bar's Y scale follows
 * through tweens, so the tests advance the tween clock by hand and look at the scale on the way.
 * Shattering also uses delayed calls to remove its pieces, and these run on a clock of their own.
 * Renderers, skins and tuning are put in place before Init, which already reads the look and the
 * scale.
 */
#include "GameplayTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Transform.h"
#include "gameplay/IceCube.h"
#include "gameplay/IceEconomy.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneLibrary.h"
#include "services/SimpleSoundManager.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class IceCubeTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::GameObject* character = engine::GameObject::Create("Character");
        ice = character->AddComponent<IceCube>();
        bar = engine::GameObject::Create("IceRoot", character->transform())->transform();
        ice->IceRoot = bar;
    }
    // Moves the tweens alone; delayed calls and game time stand still.
    void Tweens(float seconds) { engine::TweenManager::Main().Advance(seconds, seconds); }

    IceCube* ice = nullptr;
    engine::Transform* bar = nullptr;
};

TEST_F(IceCubeTest, InitSetsTheCountAndTheBarAtOnce) {
    ice->Init(40);
    EXPECT_EQ(ice->PlateformCapacity(), 40);
    // Each unit is 0.007 of scale: 40 x 0.007 = 0.28.
    EXPECT_NEAR(bar->localScale().y, 0.28f, 1e-6);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    ice->Init(0);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(IceCubeTest, SpendingTheLastUnitAnimatesTheBarToZeroAndHidesIt) {
    ice->Init(1);
    ice->ConsumePlatform();
    EXPECT_EQ(ice->PlateformCapacity(), 0);
    // The count is already 0, but the bar has to stay active while it shrinks and is hidden only
    // when the tween ends, between 0.1 and 0.25 s.
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    Tweens(0.1f);
    EXPECT_GT(bar->localScale().y, 0);
    Tweens(0.15f);
    EXPECT_NEAR(bar->localScale().y, 0, 1e-6);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    ice->ConsumePlatform();  // nothing below zero
    EXPECT_EQ(ice->PlateformCapacity(), 0);
}

TEST_F(IceCubeTest, GainsAndTheFinish) {
    ice->Init(3);
    ice->IncreaseCapacity(false);
    EXPECT_EQ(ice->PlateformCapacity(), 8);
    ice->IncreaseCapacity(true);  // 5 x 1.5, rounded down
    EXPECT_EQ(ice->PlateformCapacity(), 15);
    // The argument's type picks the overload: a bool asks for a collectible's gain, a float gives
    // the amount itself. The fraction is dropped, so 15 + 2.9 gives 17.
    ice->IncreaseCapacity(2.9f);
    EXPECT_EQ(ice->PlateformCapacity(), 17);
    Tweens(0.12f);
    EXPECT_GT(bar->localScale().y, 0.007f * 17);  // a small overshoot
    Tweens(0.1f);
    EXPECT_NEAR(bar->localScale().y, 0.007f * 17, 1e-5);

    // The count drops to 0 in the call, not at the end of the animation, and later gains are
    // ignored until Init starts a new run: 2 + 5 = 7.
    ice->EmptyBarAnim(0.5f);
    EXPECT_EQ(ice->PlateformCapacity(), 0);
    ice->IncreaseCapacity(true);
    ice->IncreaseCapacity(10.0f);
    EXPECT_EQ(ice->PlateformCapacity(), 0);
    ice->Init(2);
    ice->IncreaseCapacity(false);
    EXPECT_EQ(ice->PlateformCapacity(), 7);
}

TEST_F(IceCubeTest, EconomyComesFromTheRegisteredTuning) {
    IceEconomy eco;
    eco.CollectibleValue = 4;
    eco.MegaCollectibleMultiplier = 2.5f;
    eco.PlayerScale = 2;
    // Use takes the address of a local, so Forget has to run before the test returns. The checks
    // in between are EXPECTs, which do not leave the function when they fail.
    IceEconomy::Use(&eco);
    ice->Init(10);
    // 10 x 0.007 = 0.07, divided by the player scale of 2.
    EXPECT_NEAR(bar->localScale().y, 0.035f, 1e-6);
    ice->IncreaseCapacity(true);
    // 4 x 2.5 = 10 on top of the 10 held.
    EXPECT_EQ(ice->PlateformCapacity(), 20);
    IceEconomy::Forget(&eco);
    ice->IncreaseCapacity(false);
    // With the tuning forgotten, the built-in gain of 5 applies again.
    EXPECT_EQ(ice->PlateformCapacity(), 25);
}

// `top` is the height of the ceiling's upper side, and minY and maxY bound the stack. The expected
// `keep` is not clamped: it can be negative or larger than `count`.
struct KeepCase {
    float top, minY, maxY;
    int count;
    int keep;
};

TEST_F(IceCubeTest, SqueezeKeepsTheFittingShareRoundedHalfToEven) {
    // With a stack height of 1, as in all rows but the last two, the result is (top - minY - 0.2)
    // x count, rounded. For example, 3.2 over a stack from 1 to 2 gives (2.2 - 0.2) x 8 = 16.
    const KeepCase cases[] = {
        {0.7f, 0, 1, 10, 5},     // 0.5 x 10
        {0.45f, 0, 1, 10, 2},    // 2.5 -> 2
        {0.55f, 0, 1, 10, 4},    // 3.5 -> 4
        {0.65f, 0, 1, 10, 4},    // 4.5 -> 4
        {0.66f, 0, 1, 10, 5},    // 4.6 -> 5
        {0.2f, 0, 1, 10, 0},
        {0.1f, 0, 1, 10, -1},    // below the stack: more than the count to lose
        {3.2f, 1, 2, 8, 16},     // above the stack: keeps more than it has
        {0.5f, 1, 1, 8, 8},      // no height: nothing to squeeze
        {0.5f, 2, 1, 8, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IceCube::SqueezeKeepCount(c.top, c.minY, c.maxY, c.count), c.keep)
            << c.top << " " << c.minY << " " << c.maxY;
    // Negative ties go to the even neighbour too: -2.5 goes up to -2 and -1.5 goes down to -2.
    EXPECT_EQ(IceCube::RoundHalfToEven(-2.5), -2);
    EXPECT_EQ(IceCube::RoundHalfToEven(-1.5), -2);
    EXPECT_EQ(IceCube::RoundHalfToEven(0.5), 0);
}

TEST_F(IceCubeTest, ShatterDropsOnePiecePerFiveUnitsAndCleansThemUp) {
    // The template stays outside CleanRoot, so the child counts below see only the spawned pieces.
    engine::GameObject* piece = engine::GameObject::Create("Piece");
    piece->SetActive(false);
    ice->IcePiecePrefab = piece;
    auto* clean = engine::GameObject::Create("CleanRoot")->transform();
    ice->CleanRoot = clean;
    float pitch = 0;
    ice->PlayBreakStackSound = [&](float p) { pitch = p; };
    ice->Init(20);

    struct Case {
        int n;
        int countAfter;
        size_t pieces;
    };
    // The rows run on one stack, so each count follows from the row before. A loss of 0 or of more
    // than is held is refused whole, not cut to fit: 21 from 20 leaves 20. Pieces are the loss
    // divided by 5, rounded up, so 7 drops 2 and 1 still drops 1.
    const Case cases[] = {{0, 20, 0}, {21, 20, 0}, {7, 13, 2}, {5, 8, 1}, {1, 7, 1}, {7, 0, 2}};
    for (const auto& c : cases) {
        size_t before = static_cast<size_t>(clean->childCount());
        ice->Shatter(c.n, true);
        EXPECT_EQ(ice->PlateformCapacity(), c.countAfter) << c.n;
        EXPECT_EQ(static_cast<size_t>(clean->childCount()) - before, c.pieces) << c.n;
    }
    // The variable starts at 0, so this also proves that the hook was called.
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 1.0f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());  // the bar follows at once
    engine::DelayedCalls::Main().Advance(0, 5.1f);
    // Destroyed objects stay in the scene until the flush, and no engine frame runs here to do it.
    engine::Scene::Active().FlushDestroys();
    EXPECT_EQ(clean->childCount(), 0);
}

// Without a hook the crack goes through the sound service: "BreakStack",
// not as an instance, at volume 0.1, pitch in [0.8, 1], at most every 0.1 s.
TEST_F(IceCubeTest, ShatterPlaysBreakStackThroughTheSoundServiceOnceInADelay) {
    engine::GameObject* sounds = engine::GameObject::Create("Sounds");
    engine::GameObject* crack = engine::GameObject::Create("BreakStack", sounds->transform());
    crack->AddComponent<engine::AudioSource>()->SetClip(engine::ToneLibrary::Clip("BreakStack"));
    sounds->AddComponent<SimpleSoundManager>();
    // Only what Shatter plays may count towards the single record expected below.
    engine::AudioSystem::Main().ClearRecords();
    ice->Init(20);

    ice->Shatter(2, true);
    ice->Shatter(2, true);  // same game time: within the minimum delay
    const auto& records = engine::AudioSystem::Main().records();
    // front() on an empty list is undefined, so the test stops here if nothing was played.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().kind, engine::AudioEventKind::Play);
    EXPECT_EQ(records.front().source, "BreakStack");
    EXPECT_FLOAT_EQ(records.front().volume, 0.1f);
    EXPECT_GE(records.front().pitch, 0.8f);
    EXPECT_LE(records.front().pitch, 1.0f);
    EXPECT_EQ(sounds->transform()->childCount(), 1);  // no instance copy
    // The delay holds back only the sound; both calls take their ice: 20 - 2 - 2 = 16.
    EXPECT_EQ(ice->PlateformCapacity(), 16);
}

TEST_F(IceCubeTest, CeilingBelowTheTopShattersWhatDoesNotFit) {
    const int floorLayer = engine::LayerMask::Define("Floor");
    // A negative layer would make the shift below undefined.
    ASSERT_GE(floorLayer, 0);
    // FloorLayer is a bit mask, not a layer index.
    ice->FloorLayer = 1 << floorLayer;
    // The stack: a unit cube from y 0 to 1 drawn by IceRenderer; Ice is its box.
    engine::GameObject* stack = engine::GameObject::Create("Stack", ice->transform());
    stack->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
    stack->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Cube(1));
    ice->IceRenderer = stack->AddComponent<engine::MeshRenderer>();
    ice->Ice = stack->transform();
    ice->Init(10);

    // A ceiling whose bottom is at 0.5 and top at 0.9: keeps (0.9 - 0.2) x 10 = 7.
    engine::GameObject* ceiling = engine::GameObject::Create("Ceiling");
    ceiling->SetLayer(floorLayer);
    ceiling->transform()->SetPosition(Vector3(0, 0.7f, 0));
    ceiling->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 0.4f, 4));
    ice->CheckSqueeze();
    EXPECT_EQ(ice->PlateformCapacity(), 7);
    // This matches the ceiling's underside, 0.7 - 0.2; the stack's own bottom is at 0.
    EXPECT_NEAR(ice->_bound.min().y, 0.5f, 1e-5);

    // A ceiling resting below the stack's bottom squeezes nothing.
    ceiling->transform()->SetPosition(Vector3(0, -0.1f, 0));
    // The ceiling's top is now at 0.1, for which the keep rule gives (0.1 - 0.2) x 7, rounded to
    // -1. That would be a loss of 8 from 7, more than Shatter accepts.
    ice->CheckSqueeze();
    EXPECT_EQ(ice->PlateformCapacity(), 7);
}

TEST_F(IceCubeTest, BoostLookFlashesAndTheNormalLookComesFromTheSkin) {
    engine::GameObject* stack = engine::GameObject::Create("Stack", ice->transform());
    auto mat = std::make_shared<engine::Material>();
    ice->IceRenderer = stack->AddComponent<engine::MeshRenderer>();
    // The colour is written to the shared material itself, so the test can read it through its own
    // pointer.
    ice->IceRenderer->SetSharedMaterial(mat);
    auto skin = Skin();
    // With a single colour key the gradient has the same colour at every position, so the expected
    // value does not depend on where it is sampled.
    skin->CollectibleColor = engine::Gradient({{engine::Color(0.2f, 0.4f, 0.6f, 1), 0}}, {{1, 0}});
    ice->EquippedSkin = skin;
    ice->BoostIceColor = engine::Color(1, 0, 0, 1);
    // Init applies the normal look, so the renderer, material and skin have to be set by now.
    ice->Init(5);
    EXPECT_EQ(mat->color(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    // The flash starts at exactly the boost colour and then moves away from it, which the green
    // channel rising from 0 shows.
    ice->RefreshVisual(true, false);
    EXPECT_TRUE(ice->isInBoost);
    EXPECT_EQ(mat->color(), engine::Color(1, 0, 0, 1));
    Tweens(0.1f);
    EXPECT_GT(mat->color().g, 0.1f);
    // The skin's colour returns within this call. The further 0.1 s is there because a tween still
    // running would write over it.
    ice->RefreshVisual(false, false);
    EXPECT_EQ(mat->color(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    Tweens(0.1f);
    EXPECT_EQ(mat->color(), engine::Color(0.2f, 0.4f, 0.6f, 1));  // the flash was killed
}

}  // namespace
