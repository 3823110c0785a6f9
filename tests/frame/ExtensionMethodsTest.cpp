/*
 * Checks the ExtensionMethods helpers and the SystemRandom generator, from text parsing, list
 * reordering and random picks to vector maths, scene tree walks, material copies, pivots, joints
 * and fades. Much of the state behind them is process-wide: the random source with its draw
 * counter, the debug line sink, the scene and the tween manager. Tests therefore seed or reset
 * what they use before measuring. Random results are checked by replaying a seed or by a recording
 * generator, so the number of draws is tested along with the outcome.
 */
#include "frame/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"

using Nivra::ExtensionMethods;
using engine::Random;

namespace {

using Strings = std::vector<std::string>;

// Stands in for the standard-library generator: records each Next call.
struct RecordingRandom {
    // Holds each pair as passed, with the upper bound exclusive: (0, 4) offers slots 0 to 3.
    std::vector<std::pair<int, int>> calls;
    int Next(int minValue, int maxValue) {
        calls.emplace_back(minValue, maxValue);
        return maxValue - 1;  // always the last slot: a visible, predictable shuffle
    }
};

// The values are out of order on purpose: as declared the list runs Pear, Apple, Plum, by value
// Apple, Pear, Plum. This lets the enum test tell sorting from keeping the given order.
enum class Fruit { Pear = 5, Apple = 1, Plum = 9 };

}  // namespace

// Blanks, commas, semicolons and hyphens separate, and empty pieces vanish. A piece must parse as
// a whole 32-bit number; one that does not is skipped and the rest still counts. So "3, 5;;7-9"
// gives 3, 5, 7, 9, and "4x 5" gives only 5.
TEST(StringToIntegerArray, Table) {
    struct Case { const char* text; std::vector<int32_t> want; };
    const Case cases[] = {
        {"3, 5;;7-9", {3, 5, 7, 9}},
        {"10,-5", {10, 5}},               // "-" separates: negatives come out positive
        {"1,a,2", {1, 2}},
        {"", {}},
        {"99999999999", {}},              // beyond 32 bits: skipped
        {"2147483647,2147483648", {2147483647}},
        {"+4, +", {4}},                   // a leading plus is accepted, a lone one is not
        {"1.5,2", {2}},                   // decimal points do not parse
        {"\t6\n;7\r", {6, 7}},            // white space other than blanks surrounds a piece
        {" ,;- ", {}},
        {"007", {7}},
        {"1 2  3", {1, 2, 3}},
        {"4x 5", {5}},
        {"+\t8", {}},                     // no white space between sign and digits
        {"0", {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionMethods::StringToIntegerArray(c.text), c.want) << '"' << c.text << '"';
    }
}

// The order lists which original items to take, so the result can be shorter or longer than the
// source. With {2, 0, 0, 7} item 2 comes first, item 0 twice, and 7 is dropped as out of range. An
// empty order empties the list.
TEST(Reorder, ByIndexesTable) {
    struct Case { std::vector<int32_t> order; Strings want; };
    const Case cases[] = {
        {{2, 0, 0, 7}, {"c", "a", "a"}},
        {{0, 1, 2}, {"a", "b", "c"}},
        {{2, 1, 0}, {"c", "b", "a"}},
        {{-1, 3, 1}, {"b"}},
        {{}, {}},
        {{1, 1, 1}, {"b", "b", "b"}},
    };
    for (const auto& c : cases) {
        // Reorder changes the list in place, so each case needs a fresh one.
        Strings list = {"a", "b", "c"};
        ExtensionMethods::Reorder(list, c.order);
        EXPECT_EQ(list, c.want);
    }
    Strings list = {"a", "b", "c"};
    // The cast picks the pointer overload. A null order leaves the list alone, unlike an empty
    // order, which clears it.
    ExtensionMethods::Reorder(list, static_cast<const std::vector<int32_t>*>(nullptr));
    EXPECT_EQ(list, (Strings{"a", "b", "c"}));
}

// The text follows the same rules as StringToIntegerArray, with one special case: empty text means
// no order was given and changes nothing, while text without a usable index counts as an empty
// order and clears the list.
TEST(Reorder, ByTextTable) {
    struct Case { const char* text; Strings want; };
    const Case cases[] = {
        {"2 0 0 7", {"c", "a", "a"}},
        {"", {"a", "b", "c"}},      // empty text: unchanged
        {"abc", {}},                // text but no index: emptied
        {"1;0", {"b", "a"}},
        {"-2", {"c"}},              // the hyphen separates, so this is index 2
    };
    for (const auto& c : cases) {
        Strings list = {"a", "b", "c"};
        ExtensionMethods::Reorder(list, c.text);
        EXPECT_EQ(list, c.want) << '"' << c.text << '"';
    }
    Strings list = {"a", "b", "c"};
    ExtensionMethods::Reorder(list, static_cast<const char*>(nullptr));
    EXPECT_EQ(list.size(), 3u);
    // Covers the std::string overload and a list whose items are not strings.
    std::vector<int> numbers = {10, 20, 30};
    ExtensionMethods::Reorder(numbers, std::string("2,1"));
    EXPECT_EQ(numbers, (std::vector<int>{30, 20}));
}

TEST(RandomItem, DrawsOnlyForTwoOrMoreItems) {
    Random::InitState(1234);
    Random::ResetDrawCount();

    // An empty list yields the default value of the item type: an empty string here, a null
    // pointer below.
    EXPECT_EQ(ExtensionMethods::RandomItem(Strings{}), "");
    EXPECT_EQ(Random::DrawCount(), 0u);
    std::vector<int*> pointers;
    EXPECT_EQ(ExtensionMethods::RandomItem(pointers), nullptr);
    EXPECT_EQ(Random::DrawCount(), 0u);

    EXPECT_EQ(ExtensionMethods::RandomItem(Strings{"only"}), "only");
    EXPECT_EQ(Random::DrawCount(), 0u);

    // The generator's next value is unchanged by the short cases.
    Random::InitState(1234);
    // The expected index is the first draw after this seed. Seeding again and then making the
    // short calls shows that they use no draw; if one did, the three-item pick would get the
    // second number of the sequence.
    const int expected = Random::Range(0, 3);
    Random::InitState(1234);
    ExtensionMethods::RandomItem(Strings{"only"});
    ExtensionMethods::RandomItem(Strings{});
    // The counter is cleared after the short calls, so the final count of 1 belongs to the
    // three-item pick alone.
    Random::ResetDrawCount();
    const Strings three = {"x", "y", "z"};
    EXPECT_EQ(ExtensionMethods::RandomItem(three), three[static_cast<size_t>(expected)]);
    EXPECT_EQ(Random::DrawCount(), 1u);
}

TEST(RandomItem, CoversEveryIndex) {
    Random::InitState(7);
    const std::vector<int> items = {0, 1, 2, 3};
    std::vector<int> seen(4, 0);
    // Each item equals its own index, so the returned value can address its counter. 400 draws
    // over four items average 100 each, and the fixed seed makes every run the same.
    for (int i = 0; i < 400; ++i) seen[static_cast<size_t>(ExtensionMethods::RandomItem(items))]++;
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomEnumItem, DrawsOnceOverValuesSortedByValue) {
    Random::InitState(99);
    // Replays the seed to learn which index the helper will draw; the same index is then looked up
    // in the list sorted by value.
    const int index = Random::Range(0, 3);
    Random::InitState(99);
    Random::ResetDrawCount();
    Fruit got = ExtensionMethods::RandomEnumItem({Fruit::Pear, Fruit::Apple, Fruit::Plum});
    const Fruit sorted[] = {Fruit::Apple, Fruit::Pear, Fruit::Plum};
    EXPECT_EQ(got, sorted[index]);
    EXPECT_EQ(Random::DrawCount(), 1u);
}

// A list of n items takes n - 1 draws: step i asks for a slot from i up to n and swaps it with
// item i. The last item has nothing left to swap with, so lists of zero or one item draw nothing.
TEST(Shuffle, DrawCountsAndOrder) {
    RecordingRandom rng;
    Strings empty;
    ExtensionMethods::Shuffle(empty, rng);
    Strings one = {"a"};
    ExtensionMethods::Shuffle(one, rng);
    EXPECT_TRUE(rng.calls.empty());
    EXPECT_EQ(one, Strings{"a"});

    Strings two = {"a", "b"};
    ExtensionMethods::Shuffle(two, rng);
    ASSERT_EQ(rng.calls.size(), 1u);
    // The range 0 to 2 covers both slots, so an item may also stay where it is. The recorder
    // answers 1, which swaps the pair.
    EXPECT_EQ(rng.calls[0], std::make_pair(0, 2));
    EXPECT_EQ(two, (Strings{"b", "a"}));

    rng.calls.clear();
    Strings four = {"a", "b", "c", "d"};
    ExtensionMethods::Shuffle(four, rng);
    const std::vector<std::pair<int, int>> want = {{0, 4}, {1, 4}, {2, 4}};
    EXPECT_EQ(rng.calls, want);
    // swap(0,3) -> d b c a; swap(1,3) -> d a c b; swap(2,3) -> d a b c
    EXPECT_EQ(four, (Strings{"d", "a", "b", "c"}));
}

// Shuffling must not advance the global random source, or a seeded sequence would depend on how
// many lists were shuffled before. Both the default generator and a passed one are tried.
TEST(Shuffle, LeavesTheGlobalSourceAlone) {
    Random::InitState(5);
    Random::ResetDrawCount();
    std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    ExtensionMethods::Shuffle(items);
    Nivra::SystemRandom seeded(42);
    ExtensionMethods::Shuffle(items, seeded);
    EXPECT_EQ(Random::DrawCount(), 0u);
    // Eight items take seven draws.
    EXPECT_EQ(seeded.DrawCount(), 7u);
    // Sorting brings back the original list only if the shuffles lost or doubled no item.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Two generators with one seed must stay in step. The range 3 to 8 gives 3 to 7, so each of the
// five values is expected about 200 times in 1000 draws, and the limit of 100 leaves wide room.
TEST(SystemRandom, SeededRangesAndRepeatability) {
    Nivra::SystemRandom a(2024), b(2024);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 1000; ++i) {
        // The bounds are asserted before the value is used, since v - 3 is an index into five
        // counters.
        int v = a.Next(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        EXPECT_EQ(v, b.Next(3, 8));
        seen[static_cast<size_t>(v - 3)]++;
    }
    for (int count : seen) EXPECT_GT(count, 100);
    const uint64_t before = a.DrawCount();
    EXPECT_EQ(a.Next(4, 4), 4);  // empty range: no draw
    // A reversed range is treated like an empty one: the lower argument comes back and no number
    // is used up.
    EXPECT_EQ(a.Next(9, 2), 9);
    EXPECT_EQ(a.DrawCount(), before);
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal. The
    // width of this range, 4294967295, does not fit an int either, so the generator has to compute
    // it in a wider type.
    EXPECT_EQ(a.Next(-2147483647 - 1, 2147483647) < 2147483647, true);
}

// Each list numbers its lines from 0, so the second call starts again at ts[0]. Numbers print in
// plain form: 1000000.0 appears as 1000000, neither with a decimal part nor as an exponent.
TEST(ListLog, OneLinePerItem) {
    engine::LogCapture cap;
    ExtensionMethods::Log(std::vector<double>{1.5, 1000000.0});
    ExtensionMethods::Log(Strings{"x"});
    ASSERT_EQ(cap.Lines().size(), 3u);
    EXPECT_EQ(cap.Lines()[0].text, "ts[0] : 1.5");
    EXPECT_EQ(cap.Lines()[1].text, "ts[1] : 1000000");
    EXPECT_EQ(cap.Lines()[2].text, "ts[0] : x");
    EXPECT_EQ(cap.Lines()[0].level, engine::LogLevel::Info);

    // Clearing the capture makes the line count and indexes below start at zero.
    cap.Clear();
    ExtensionMethods::LogColored(std::string("hello"), "red");
    ExtensionMethods::LogColored(0.25f, "#00FF00");
    ASSERT_EQ(cap.Lines().size(), 2u);
    EXPECT_EQ(cap.Lines()[0].text, "<color=red>hello</color>");
    EXPECT_EQ(cap.Lines()[1].text, "<color=#00FF00>0.25</color>");
}

TEST(VectorHelpers, RotationAngle) {
    using engine::Vector3;
    // The angle is in radians, a quarter turn here. The third vector only decides the side:
    // turning it round flips Side from 1 to -1.
    auto r = ExtensionMethods::GetRotationAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 1));
    EXPECT_NEAR(r.Angle, 3.14159265f / 2, 1e-6f);
    EXPECT_FLOAT_EQ(r.Side, 1.0f);
    r = ExtensionMethods::GetRotationAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(r.Side, -1.0f);
    // Not unit: the dot product leaves [-1, 1] and the angle becomes 0.
    r = ExtensionMethods::GetRotationAngle(Vector3(2, 0, 0), Vector3(1, 0, 0));
    // The dot product is 2, for which an arc cosine would give NaN; the helper returns 0 instead.
    EXPECT_EQ(r.Angle, 0.0f);
    EXPECT_EQ(r.Side, 0.0f);
}

TEST(VectorHelpers, PlaneConversionsAndMatrices) {
    using engine::Vector2;
    using engine::Vector3;
    // The ground plane is stored swapped: flat x is the world z and flat y is the world x. Height
    // is dropped, so (1, 2, 3) becomes (3, 1) and returns as (1, 0, 3).
    Vector2 flat = ExtensionMethods::Vector3ToVector2(Vector3(1, 2, 3));
    EXPECT_EQ(flat.x, 3.0f);
    EXPECT_EQ(flat.y, 1.0f);
    Vector3 back = ExtensionMethods::Vector2ToVector3(flat);
    EXPECT_EQ(back.x, 1.0f);
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.z, 3.0f);

    const float a = 0.3f;
    // The Y row and column stay as in the identity. The two sine entries have opposite signs, and
    // exchanging them would turn the other way.
    engine::Matrix4x4 m = ExtensionMethods::CreateRotMatrixXZPlane(a);
    EXPECT_FLOAT_EQ(m.m[0][0], std::cos(a));
    EXPECT_FLOAT_EQ(m.m[2][0], std::sin(a));
    EXPECT_FLOAT_EQ(m.m[0][2], -std::sin(a));
    EXPECT_FLOAT_EQ(m.m[2][2], std::cos(a));
    EXPECT_EQ(m.m[1][1], 1.0f);
    EXPECT_EQ(m.m[3][3], 1.0f);

    // The three scales differ, so mixed-up axes are noticed, and the rotation comes out right only
    // if the scale is taken out of the matrix first.
    engine::Matrix4x4 trs = engine::Matrix4x4::TRS(Vector3(4, 5, 6), engine::Quaternion::Euler(0, 30, 0),
                                                   Vector3(2, 3, 4));
    Vector3 p = ExtensionMethods::ExtractPosition(trs);
    EXPECT_EQ(p.x, 4.0f);
    EXPECT_EQ(p.z, 6.0f);
    Vector3 s = ExtensionMethods::ExtractScale(trs);
    EXPECT_NEAR(s.x, 2.0f, 1e-5f);
    EXPECT_NEAR(s.y, 3.0f, 1e-5f);
    EXPECT_NEAR(s.z, 4.0f, 1e-5f);
    EXPECT_TRUE(ExtensionMethods::ExtractRotation(trs) == engine::Quaternion::Euler(0, 30, 0));
}

TEST(VectorHelpers, RemoveJitters) {
    // The last two arguments multiply to the largest step, here 2 x 0.5 = 1. A nearer target is
    // returned exactly; a farther one moves the value by 1 towards it, giving 2 or 0 from a start
    // of 1.
    EXPECT_EQ(ExtensionMethods::RemoveJitters(1.0f, 1.05f, 2.0f, 0.5f), 1.05f);  // within the step
    EXPECT_FLOAT_EQ(ExtensionMethods::RemoveJitters(1.0f, 5.0f, 2.0f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(ExtensionMethods::RemoveJitters(1.0f, -5.0f, 2.0f, 0.5f), 0.0f);
    // The step limits the length of the move, not each axis: (3, 4) is 5 away, so a step of 1
    // lands on (0.6, 0.8).
    engine::Vector2 v = ExtensionMethods::RemoveJitters(engine::Vector2(0, 0), engine::Vector2(3, 4), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    v = ExtensionMethods::RemoveJitters(engine::Vector2(0, 0), engine::Vector2(0.3f, 0.4f), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 0.3f);
}

TEST(DebugDiscs, SegmentCountsAndSilenceWithoutSink) {
    // The count runs on through the whole test: each full disc adds 360 segments and the dashed
    // one 180.
    int segments = 0;
    float maxRadiusError = 0;
    ExtensionMethods::SetDebugLineSink([&](engine::Vector3 from, engine::Vector3) {
        ++segments;
        // Measures how far each start point lies from a circle of radius 2 around (1, 2, 3), so it
        // only suits discs drawn with those numbers.
        maxRadiusError = std::max(maxRadiusError, std::fabs((from - engine::Vector3(1, 2, 3)).Magnitude() - 2.0f));
    });
    ExtensionMethods::DrawDiscXZ(engine::Vector3(1, 2, 3), 2.0f);
    EXPECT_EQ(segments, 360);
    ExtensionMethods::DrawDiscXY(engine::Vector3(1, 2, 3), 2.0f);
    EXPECT_EQ(segments, 720);
    ExtensionMethods::DrawDiscDashes(engine::Vector3(1, 2, 3), 2.0f);
    EXPECT_EQ(segments, 900);
    // Must come before the next disc, which has another centre and radius and would spoil the
    // measured error.
    EXPECT_LT(maxRadiusError, 1e-5f);
    ExtensionMethods::DrawDisc(engine::Matrix4x4::identity(), 1.0f);
    EXPECT_EQ(segments, 1260);
    // The sink outlives this test and its lambda refers to local variables, so it has to be
    // removed before they go out of scope.
    ExtensionMethods::SetDebugLineSink(nullptr);
    ExtensionMethods::DrawDiscXZ(engine::Vector3(), 1.0f);
    EXPECT_EQ(segments, 1260);
}

namespace {

// The scene is process-wide, so it is reset on both sides of a test; objects left over from
// another test could otherwise take part.
class SceneHelpers : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneManager::ResetForTests(); }
    void TearDown() override { engine::SceneManager::ResetForTests(); }

    // root -> (a -> a1, b[inactive] -> b1)
    void BuildTree() {
        root = engine::GameObject::Create("root");
        a = engine::GameObject::Create("a", root->transform());
        a1 = engine::GameObject::Create("a1", a->transform());
        b = engine::GameObject::Create("b", root->transform());
        b1 = engine::GameObject::Create("b1", b->transform());
        // Only b is switched off itself. b1 is inactive merely through its parent, so the tests
        // can tell a check of the whole parent chain from a check of the object's own flag.
        b->SetActive(false);
    }

    // Null until BuildTree has run, so a test that uses them must call it first.
    engine::GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr, *b1 = nullptr;
};

class Marker : public engine::Component {};

}  // namespace

TEST_F(SceneHelpers, LayerAndTagReachInactiveDescendants) {
    BuildTree();
    ExtensionMethods::SetLayerRecursively(root, 16);
    for (auto* o : {root, a, a1, b, b1}) EXPECT_EQ(o->layer(), 16) << o->name();
    // Starts below the root, to show that the walk goes down only: neither the parent nor the
    // sibling branch gets the tag.
    ExtensionMethods::SetTagRecursively(a, "Skin");
    EXPECT_EQ(root->tag(), engine::GameObject::kUntagged);
    EXPECT_EQ(a->tag(), "Skin");
    EXPECT_EQ(a1->tag(), "Skin");
    EXPECT_EQ(b1->tag(), engine::GameObject::kUntagged);
    ExtensionMethods::SetTagRecursively(root, "Player");
    for (auto* o : {root, a, a1, b, b1}) EXPECT_EQ(o->tag(), "Player") << o->name();

    engine::LogCapture cap;
    // Layer 40 is refused before anything changes, so the root keeps 16 and five objects produce a
    // single error line.
    ExtensionMethods::SetLayerRecursively(root, 40);
    EXPECT_EQ(root->layer(), 16);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);  // one line for the whole tree
    ExtensionMethods::SetLayerRecursively(nullptr, 3);
    ExtensionMethods::SetTagRecursively(nullptr, "x");
}

TEST_F(SceneHelpers, VisitsDepthFirstInChildOrder) {
    BuildTree();
    // A deep chain: the walk has no recursion limit.
    engine::GameObject* deep = root;
    // Each new object becomes the parent of the next, which puts the last one 5000 levels down.
    for (int i = 0; i < 5000; ++i) deep = engine::GameObject::Create("d", deep->transform());
    ExtensionMethods::SetLayerRecursively(root, 5);
    EXPECT_EQ(deep->layer(), 5);
    // The sibling branch is still reached after the long chain.
    EXPECT_EQ(b1->layer(), 5);
}

TEST_F(SceneHelpers, ComponentListConversions) {
    BuildTree();
    Marker* ma = a->AddComponent<Marker>();
    Marker* mb = b->AddComponent<Marker>();
    std::vector<engine::Transform*> transforms = {a->transform(), b1->transform(), nullptr};
    std::vector<Marker*> markers = ExtensionMethods::ToComponentList<Marker>(transforms);
    // The result keeps the length and positions of the input: a transform without the component
    // and a null transform both give null, so indexes still match.
    EXPECT_EQ(markers, (std::vector<Marker*>{ma, nullptr, nullptr}));
    std::vector<Marker*> both = {ma, mb};
    // b is inactive and still converted; these helpers do not filter.
    EXPECT_EQ(ExtensionMethods::ToSceneObjectList(both), (std::vector<engine::GameObject*>{a, b}));
    EXPECT_EQ(ExtensionMethods::ToTransformList(both),
              (std::vector<engine::Transform*>{a->transform(), b->transform()}));
}

namespace {

// A mesh renderer whose mesh is a box of the given size centred `offset` away
// from its object, so that bounds centre and transform position differ.
engine::MeshRenderer* AddBox(engine::GameObject* o, engine::Vector3 size, engine::Vector3 offset = {}) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> corners;
    // The three bits of i choose the sign on each axis, which yields all eight corners: i = 5
    // takes +x, -y, +z. The factor of one half applies to the size alone, not to the offset.
    for (int i = 0; i < 8; ++i)
        corners.push_back(offset + engine::Vector3(i & 1 ? size.x : -size.x, i & 2 ? size.y : -size.y,
                                                   i & 4 ? size.z : -size.z) * 0.5f);
    mesh->SetVertices(corners);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    return o->AddComponent<engine::MeshRenderer>();
}

}  // namespace

TEST_F(SceneHelpers, SharedMaterialsAreGroupedAndCopiedPerGroup) {
    BuildTree();
    auto ice = std::make_shared<engine::Material>("Standard");
    ice->name = "ice";
    auto rock = std::make_shared<engine::Material>("Standard");
    auto rRoot = AddBox(root, {1, 1, 1});
    auto rA = AddBox(a, {1, 1, 1});
    auto rA1 = AddBox(a1, {1, 1, 1});
    auto rB1 = AddBox(b1, {1, 1, 1});  // under an inactive object: left out
    auto rBare = AddBox(engine::GameObject::Create("bare", root->transform()), {1, 1, 1});
    rRoot->SetSharedMaterial(ice);
    rA->SetSharedMaterial(rock);
    rA1->SetSharedMaterial(ice);
    rB1->SetSharedMaterial(ice);
    (void)rBare;  // no material: in no group

    // Groups appear in the order their material is first met, and renderers in the order of the
    // walk. The root comes first with ice, so ice leads, and a1 joins that group although rock was
    // met in between.
    auto groups = ExtensionMethods::ResolveSharedMaterials(root);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].material, ice);
    EXPECT_EQ(groups[0].renderers, (std::vector<engine::Renderer*>{rRoot, rA1}));
    EXPECT_EQ(groups[1].material, rock);
    EXPECT_EQ(groups[1].renderers, (std::vector<engine::Renderer*>{rA}));

    // One copy is made per group rather than per renderer, and each renderer is switched to its
    // group's copy. Changing a copy therefore affects this tree only, not other users of the
    // original.
    auto copies = ExtensionMethods::InstantiateSharedMaterials(root);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], ice);
    // A search that may only match at position 0 is a prefix test, so the copy's name may carry an
    // ending.
    EXPECT_EQ(copies[0]->name.rfind("ice", 0), 0u);  // a copy of "ice"
    EXPECT_EQ(rRoot->sharedMaterial(), copies[0]);
    EXPECT_EQ(rA1->sharedMaterial(), copies[0]);  // still shared between the two
    EXPECT_EQ(rA->sharedMaterial(), copies[1]);
    EXPECT_EQ(rB1->sharedMaterial(), ice);        // inactive part untouched
    EXPECT_TRUE(ExtensionMethods::ResolveSharedMaterials(nullptr).empty());
}

TEST_F(SceneHelpers, AxisSizeUsesTransformPositionsAndActiveMeshRenderers) {
    BuildTree();
    a->transform()->SetPosition({10, 0, 0});
    a1->transform()->SetPosition({14, 2, 0});
    // With the mesh centre instead of the transform position, this box would reach to about 111 on
    // x and the size would no longer be 7.
    AddBox(a, {2, 4, 6}, {100, 100, 100});  // the offset centre is ignored
    AddBox(a1, {4, 2, 2});
    // If this box counted, x would run from -51 to 16 and the size would be 67.
    b1->transform()->SetPosition({-50, 0, 0});
    AddBox(b1, {2, 2, 2});                  // inactive: ignored
    // x: a covers 9..11, a1 covers 12..16
    EXPECT_FLOAT_EQ(ExtensionMethods::GetAxisSize(root->transform(), Nivra::Axis::X), 7.0f);
    // y: a covers -2..2, a1 covers 1..3
    EXPECT_FLOAT_EQ(ExtensionMethods::GetAxisSize(root->transform(), Nivra::Axis::Y), 5.0f);
    // The starting object's own renderer is measured too; a1 has no children here.
    EXPECT_FLOAT_EQ(ExtensionMethods::GetAxisSize(a1->transform(), Nivra::Axis::Z), 2.0f);

    // Negative infinity means that nothing could be measured, which a caller can tell from a real
    // size of 0. An inactive tree, an unknown axis and a null transform all give it.
    const float none = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(ExtensionMethods::GetAxisSize(b->transform(), Nivra::Axis::X), none);
    EXPECT_EQ(ExtensionMethods::GetAxisSize(root->transform(), static_cast<Nivra::Axis>(3)), none);
    EXPECT_EQ(ExtensionMethods::GetAxisSize(nullptr, Nivra::Axis::X), none);
}

namespace {

// The least a UI rect transform has that SetPivot needs.
struct FakeRect {
    engine::Vector2 pivotValue{0.5f, 0.5f};
    engine::Rect area{0, 0, 100, 50};
    engine::Vector3 local{10, 20, 3};
    engine::Vector2 pivot() const { return pivotValue; }
    void SetPivot(engine::Vector2 p) { pivotValue = p; }
    engine::Rect rect() const { return area; }
    engine::Vector3 localPosition() const { return local; }
    void SetLocalPosition(engine::Vector3 p) { local = p; }
    // Where the rectangle's lower-left corner sits: what must not move.
    engine::Vector2 Corner() const {
        // The pivot is a fraction of the size, so the corner lies that fraction of the size below
        // the local position: 10 - 0.5 x 100 = -40 and 20 - 0.5 x 50 = -5.
        return {local.x - pivotValue.x * area.width, local.y - pivotValue.y * area.height};
    }
};

}  // namespace

TEST(SetPivot, MovesThePivotButNotTheRectangle) {
    struct Case {
        engine::Vector2 to;
        engine::Vector3 moved;  // local position change
    };
    // The position moves by the pivot change times the size. From the centre to (0, 1) this is
    // -0.5 x 100 = -50 on x and 0.5 x 50 = 25 on y.
    const Case cases[] = {{{0, 0}, {-50, -25, 0}}, {{1, 1}, {50, 25, 0}}, {{0.5f, 0.5f}, {0, 0, 0}},
                          {{0, 1}, {-50, 25, 0}}};
    for (const Case& c : cases) {
        FakeRect r;
        const engine::Vector2 corner = r.Corner();
        const engine::Vector3 before = r.local;
        Nivra::ExtensionMethods::SetPivot(&r, c.to);
        EXPECT_EQ(r.pivotValue, c.to);
        EXPECT_NEAR(r.local.x - before.x, c.moved.x, 1e-4f);
        EXPECT_NEAR(r.local.y - before.y, c.moved.y, 1e-4f);
        EXPECT_EQ(r.local.z, before.z);
        EXPECT_NEAR(r.Corner().x, corner.x, 1e-4f);
        EXPECT_NEAR(r.Corner().y, corner.y, 1e-4f);
    }
    // The cast names the type, which a bare nullptr could not give to the template.
    Nivra::ExtensionMethods::SetPivot(static_cast<FakeRect*>(nullptr), {0, 0});  // nothing
}

// Shuffles made back to back (within one clock tick) must not share a seed.
TEST(SystemRandom, ClockSeedsDifferEvenWithinOneTick) {
    std::vector<uint64_t> seeds;
    for (int i = 0; i < 64; ++i) seeds.push_back(Nivra::SystemRandom::ClockSeed());
    // Sorting puts equal seeds side by side, so one pass over neighbours finds any duplicate.
    std::sort(seeds.begin(), seeds.end());
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
}

TEST_F(SceneHelpers, SetMotionSetsTheThreeLinearAxesAndLeavesTheTurnsAlone) {
    using engine::ConfigurableJointMotion;
    auto* joint = engine::GameObject::Create("Joint")->AddComponent<engine::ConfigurableJoint>();
    // One turn axis gets a value other than Free, so a helper that wrote to the turns as well
    // would be noticed whichever mode the loop is using.
    joint->SetAngularYMotion(ConfigurableJointMotion::Limited);
    for (ConfigurableJointMotion m :
         {ConfigurableJointMotion::Locked, ConfigurableJointMotion::Limited, ConfigurableJointMotion::Free}) {
        ExtensionMethods::SetMotion(joint, m);
        EXPECT_EQ(joint->xMotion(), m);
        EXPECT_EQ(joint->yMotion(), m);
        EXPECT_EQ(joint->zMotion(), m);
        EXPECT_EQ(joint->angularXMotion(), ConfigurableJointMotion::Free);
        EXPECT_EQ(joint->angularYMotion(), ConfigurableJointMotion::Limited);
    }
    // A null joint is ignored.
    ExtensionMethods::SetMotion(nullptr, ConfigurableJointMotion::Locked);  // nothing
}

namespace {

// A panel with an image, a text-less child image, a grandchild image, an
// inactive child and an object with no graphic.
TEST(DOMakeAllChildrenAppear, EachActiveGraphicFadesInFromZeroAndReportsOnce) {
    // This test has no fixture, so it clears the scene and the tween manager itself, here and at
    // the end; leftover tweens would otherwise advance along with its own.
    engine::SceneManager::ResetForTests();
    engine::TweenManager::Main().Clear();
    auto* root = engine::GameObject::Create("Panel");
    auto image = [](engine::GameObject* o, float alpha) {
        auto* g = o->AddComponent<engine::ui::Image>();
        g->SetColor(engine::Color(1, 0.5f, 0.25f, alpha));
        return g;
    };
    auto* a = image(root, 1.0f);
    auto* child = engine::GameObject::Create("Child", root->transform());
    auto* b = image(child, 0.6f);
    auto* c = image(engine::GameObject::Create("Grandchild", child->transform()), 0.3f);
    auto* hidden = engine::GameObject::Create("Hidden", root->transform());
    auto* h = image(hidden, 0.8f);
    hidden->SetActive(false);
    engine::GameObject::Create("Empty", root->transform());

    int calls = 0;
    // Each graphic's present alpha becomes its goal before the alpha is set to 0, and the zero is
    // visible at once, ahead of the first advance.
    ExtensionMethods::DOMakeAllChildrenAppear(root->transform(), 0.5f, engine::Ease::Linear, [&] { ++calls; });
    EXPECT_FLOAT_EQ(a->color().a, 0);
    EXPECT_FLOAT_EQ(c->color().a, 0);
    EXPECT_FLOAT_EQ(h->color().a, 0.8f) << "inactive descendants are left alone";
    // Half of the 0.5 s has passed, and the linear ease gives half of each goal: 0.6 x 0.5 = 0.3.
    engine::TweenManager::Main().Advance(0.25f, 0.25f);
    EXPECT_NEAR(b->color().a, 0.3f, 1e-4) << "half way to its own alpha";
    EXPECT_EQ(calls, 0);
    // The total is now 0.55 s, past the end, so the alphas must stop at their goals and not
    // overshoot.
    engine::TweenManager::Main().Advance(0.3f, 0.3f);
    // The callback belongs to each graphic's fade and not to the call as a whole, so code that
    // wants a single signal for the panel has to count.
    EXPECT_EQ(calls, 3) << "once per graphic";
    EXPECT_FLOAT_EQ(a->color().a, 1.0f);
    EXPECT_NEAR(b->color().a, 0.6f, 1e-6);
    EXPECT_NEAR(c->color().a, 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(c->color().r, 1.0f) << "only the alpha changes";

    // The counter is cleared so that the two calls below, on an object without graphics and on
    // null, start from zero.
    calls = 0;
    ExtensionMethods::DOMakeAllChildrenAppear(engine::GameObject::Create("Bare")->transform(), 0.5f,
                                              engine::Ease::Linear, [&] { ++calls; });
    ExtensionMethods::DOMakeAllChildrenAppear(nullptr, 0.5f, engine::Ease::Linear, [&] { ++calls; });
    engine::TweenManager::Main().Advance(1, 1);
    EXPECT_EQ(calls, 0) << "no graphics: the callback never runs";
    engine::SceneManager::ResetForTests();
    engine::TweenManager::Main().Clear();
}

}  // namespace
