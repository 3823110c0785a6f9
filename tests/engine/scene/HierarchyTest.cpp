/*
 * Exercises the scene tree: sibling order, transform maths through parents, reparenting, active
 * state, and lookup by path, component type, type name and tag. Tests build small trees with
 * GameObject::Create, change them and read the result back from the tree or from the journal.
 * Recorder components write entries such as "A.OnEnable" to that journal, and TakeJournal hands
 * them over and empties it, so tests call it after setup to leave only the entries of the step
 * being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentFactory.h"

using namespace engine;
using scenetest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class HierarchyTest : public scenetest::SceneTest {};

// Compares per axis with a tolerance because rotating by 90 degrees leaves small rounding errors.
// The checks are non-fatal, so one call can report several axes, and a failure names the line in
// here, not the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Marker : public Component {
public:
    int value = 0;
};
// Derives from Marker so that lookups can be checked in both directions: a search for the base may
// return this class, a search for this class must not return a plain Marker.
class SpecialMarker : public Marker {};

}  // namespace

TEST_F(HierarchyTest, SiblingsKeepTheirOrder) {
    auto* p = GameObject::Create("P")->transform();
    auto* a = GameObject::Create("A", p)->transform();
    auto* b = GameObject::Create("B", p)->transform();
    auto* c = GameObject::Create("C", p)->transform();
    // Reads the children anew on each call, so the string shows the order at that moment;
    // one-letter names make "CAB" readable as a sequence.
    auto names = [&] {
        std::string s;
        for (Transform* t : p->children()) s += t->name();
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "ABC");
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    // Indexes beyond either end are clamped instead of refused: 99 puts A last, and -5 below puts
    // it first. GetChild does not clamp and returns null outside 0 to 2.
    a->SetSiblingIndex(99);
    EXPECT_EQ(names(), "BCA");
    a->SetSiblingIndex(-5);
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(p->GetChild(2), c);
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    // Root objects are ordered the same way.
    auto* r2 = GameObject::Create("R2");
    r2->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene().roots().front(), r2->transform());
    EXPECT_EQ(scene().roots().back(), p);
}

TEST_F(HierarchyTest, WorldTransformsComposeThroughParents) {
    auto* p = GameObject::Create("P")->transform();
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    p->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled by 2 -> (2,0,0), rotated 90 about z -> (0,2,0), moved -> (10,2,0)
    ExpectNear(c->position(), {10, 2, 0});
    // The point goes through both transforms: c's offset makes it (2,0,0) in p, scale gives
    // (4,0,0), rotation (0,4,0), and p's position (10,4,0). A direction takes only the rotation
    // and keeps length 1, while a vector takes rotation and scale but no position, hence length 2.
    ExpectNear(c->TransformPoint({1, 0, 0}), {10, 4, 0});
    ExpectNear(c->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(c->TransformVector({1, 0, 0}), {0, 2, 0});
    ExpectNear(c->InverseTransformPoint({10, 4, 0}), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(c->right(), {0, 1, 0});

    // Moving the parent moves the child's cached world matrix.
    p->SetLocalPosition({0, 0, 0});
    ExpectNear(c->position(), {0, 2, 0});
    ExpectNear(c->localToWorldMatrix().GetPosition(), {0, 2, 0});

    c->SetPosition({5, 5, 0});
    ExpectNear(c->position(), {5, 5, 0});
    // The world offset from p, now at the origin, is (5,5,0). Undoing the 90 degree turn gives
    // (5,-5,0), and dividing by scale 2 gives (2.5,-2.5,0).
    ExpectNear(c->localPosition(), {2.5f, -2.5f, 0});
    c->SetRotation(Quaternion::identity());
    EXPECT_TRUE(c->rotation() == Quaternion::identity());
    EXPECT_TRUE(c->localRotation() == Quaternion::Euler(0, 0, -90));
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementOrLocalOnRequest) {
    auto* p = GameObject::Create("P")->transform();
    p->SetPosition({3, 4, 0});
    p->SetLocalScale({2, 1, 1});
    auto* a = GameObject::Create("A")->transform();
    a->SetPosition({5, 5, 0});
    ASSERT_TRUE(a->SetParent(p));  // keeps world
    ExpectNear(a->position(), {5, 5, 0});
    // The offset from p is (2,1,0), which divided by p's scale (2,1,1) gives (1,1,0). World scale
    // stays 1 because the local x scale is halved to compensate.
    ExpectNear(a->localPosition(), {1, 1, 0});
    ExpectNear(a->lossyScale(), {1, 1, 1});

    auto* b = GameObject::Create("B")->transform();
    b->SetPosition({1, 0, 0});
    ASSERT_TRUE(b->SetParent(p, false));  // keeps local
    ExpectNear(b->localPosition(), {1, 0, 0});
    ExpectNear(b->position(), {5, 4, 0});

    ASSERT_TRUE(a->SetParent(nullptr));
    EXPECT_EQ(a->parent(), nullptr);
    ExpectNear(a->position(), {5, 5, 0});
    EXPECT_EQ(p->childCount(), 1);
}

TEST_F(HierarchyTest, SetParentRefusesCycles) {
    LogCapture cap;
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B", a)->transform();
    auto* c = GameObject::Create("C", b)->transform();
    // C is a grandchild of A, so accepting this would close a loop cut off from the roots, and a
    // walk up through parent() would not end. The refusal returns false, logs an error and leaves
    // the tree as it was.
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->root(), a);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "SetParent refused"));
}

TEST_F(HierarchyTest, FindByNameAndPath) {
    auto* root = GameObject::Create("Root");
    auto* ui = GameObject::Create("UI", root->transform());
    auto* button = GameObject::Create("Button", ui->transform());
    GameObject::Create("Button", root->transform());  // same name elsewhere
    EXPECT_EQ(root->transform()->Find("UI/Button"), button->transform());
    EXPECT_EQ(root->transform()->Find("UI/Missing"), nullptr);
    // The search goes depth first: UI and its subtree come before Root's second child, so the
    // nested Button wins over the direct one. A level-by-level search would return the other.
    EXPECT_EQ(root->transform()->FindDeep("Button")->parent(), ui->transform());
    EXPECT_EQ(button->transform()->GetPath(), "Root/UI/Button");
    EXPECT_EQ(GameObject::Find("Root/UI/Button"), button);
    EXPECT_EQ(GameObject::Find("/Root/UI/Button"), button);
    EXPECT_EQ(GameObject::Find("UI"), ui);
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
    // GameObject::Find sees only active objects; the scene lookup can see all.
    ui->SetActive(false);
    EXPECT_EQ(GameObject::Find("Root/UI/Button"), nullptr);
    EXPECT_EQ(scene().FindByPath("Root/UI/Button"), button);
    EXPECT_EQ(root->transform()->Find("UI/Button"), button->transform()) << "Transform::Find includes inactive";
}

TEST_F(HierarchyTest, ActiveStatePropagatesAndRunsCallbacksOnce) {
    auto* a = MakeRecorder("A");
    auto* b = MakeRecorder("B", a->transform());
    auto* c = MakeRecorder("C", b->transform());
    TakeJournal();

    a->gameObject()->SetActive(false);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable", "B.OnDisable", "C.OnDisable"}));

    b->gameObject()->SetActive(false);  // already inactive in the hierarchy: nothing to say
    EXPECT_TRUE(TakeJournal().empty());
    a->gameObject()->SetActive(true);
    // B's own flag is still false from the call above, so activation stops there and C stays
    // inactive with it.
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnEnable"}));
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    b->gameObject()->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Strings{"B.OnEnable", "C.OnEnable"}));

    // Inactive objects are not updated.
    b->gameObject()->SetActive(false);
    TakeJournal();
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisables) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* a = MakeRecorder("A");
    TakeJournal();
    a->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(a->isActiveAndEnabled());
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable"}));
    // Created under an inactive parent: Awake waits for the first activation.
    auto* late = MakeRecorder("Late", hidden->transform());
    EXPECT_TRUE(TakeJournal().empty());
    hidden->SetActive(true);
    // A was awake before it was moved and only needs OnEnable. Late gets both calls, with Awake
    // first.
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnEnable", "Late.Awake", "Late.OnEnable"}));
    (void)late;
}

TEST_F(HierarchyTest, ComponentsFoundOnObjectChildrenAndParents) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafMarker = leaf->AddComponent<SpecialMarker>();
    auto* midRecorder = mid->AddComponent<Recorder>();

    EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(leaf->GetComponent<Marker>(), leafMarker) << "derived classes match their base";
    EXPECT_EQ(root->GetComponent<Transform>(), root->transform());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), midRecorder);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), leafMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), midRecorder);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker) << "itself first";
    EXPECT_EQ(leaf->GetComponentsInParent<Marker>().size(), 2u);
    EXPECT_EQ(midRecorder->GetComponentInParent<Marker>(), rootMarker);

    // Turns off Leaf along with Mid, so the default searches see only Root; passing true brings
    // inactive objects back in.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), midRecorder);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker) << "inactive ones skipped";
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), leafMarker);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), midRecorder);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(HierarchyTest, ComponentsFoundByTypeName) {
    auto* go = GameObject::Create("G");
    auto* m = go->AddComponent<Marker>();
    auto* s = go->AddComponent<SpecialMarker>();
    // The type name comes without its namespace, although Marker sits in an unnamed one here; the
    // qualified form engine::Transform is accepted below too.
    EXPECT_EQ(m->typeName(), "Marker");
    EXPECT_EQ(go->GetComponent("Marker"), m);
    EXPECT_EQ(go->GetComponent("SpecialMarker"), s);
    EXPECT_EQ(go->GetComponent("Transform"), go->transform());
    EXPECT_EQ(go->GetComponent("engine::Transform"), go->transform());
    EXPECT_EQ(go->GetComponent("Nope"), nullptr);
    // Unlike GetComponent<Marker>, the search by name does not match derived classes, otherwise
    // SpecialMarker would make this 2.
    EXPECT_EQ(go->GetComponents("Marker").size(), 1u);
}

TEST_F(HierarchyTest, ComponentsAddedByRegisteredName) {
    LogCapture cap;
    ComponentFactory::Register<Marker>();
    ComponentFactory::Register<Marker>();  // twice is harmless
    auto* go = GameObject::Create("G");
    Component* c = go->AddComponent("Marker");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(go->GetComponent<Marker>(), c);
    EXPECT_TRUE(ComponentFactory::IsRegistered("Marker"));
    // An unregistered name yields null and an error naming it, so callers must check the result.
    EXPECT_EQ(go->AddComponent("Unknown"), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Unknown"));
    auto names = ComponentFactory::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Marker"), 1);
}

TEST_F(HierarchyTest, TagsLayersAndTagSearch) {
    LogCapture cap;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    EXPECT_EQ(a->tag(), "Untagged");
    a->SetTag("Player");
    b->SetTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    a->SetLayer(5);
    // Out of range: the call logs a warning and keeps the earlier value instead of clamping or
    // wrapping.
    a->SetLayer(32);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Layer 32"));
}
