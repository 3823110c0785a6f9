/*
 * Checks copying of object trees with GameObject::Instantiate: which settings travel with the
 * copy, where it is placed, how handles inside it are redirected and when its callbacks run. Three
 * small components cover different ways a component can be treated: Settings is copied and then
 * remaps its handles, Owner supplies its own Clone, and Opaque opts out and is left behind with a
 * warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"

using namespace engine;
using scenetest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class InstantiateTest : public scenetest::SceneTest {};

class Settings : public Component {
public:
    int speed = 1;
    std::string label;
    Handle<Transform> target;      // remapped into the copy when inside the template
    Handle<Transform> outside;     // stays pointing outside

    // Runs for the copy, whose handles at first still name the template's objects. The map turns a
    // handle to an object inside the template into one to its counterpart and hands back other
    // handles unchanged, so it can be applied to both fields alike.
    void RemapReferences(const CloneMap& map) override {
        target = map.Remap(target);
        outside = map.Remap(outside);
    }
};

// Not copyable: clones itself by hand.
class Owner : public Component {
public:
    std::unique_ptr<int> data = std::make_unique<int>(7);
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<Owner>();
        // Adds 1 so that 8 in the copy proves this hook ran; 7 would also come from the default
        // initializer.
        c->data = std::make_unique<int>(*data + 1);
        return c;
    }
};

// Looks copyable to the compiler but is not.
class Opaque : public Component {
public:
    // A vector of unique_ptr reports itself as copy constructible, and the error appears only when
    // the copy is instantiated, so a type trait can't tell and the class has to say so itself.
    static constexpr bool kNoCopyClone = true;
    std::vector<std::unique_ptr<int>> items;
};

}  // namespace

TEST_F(InstantiateTest, CopiesTheTreeWithSettingsAndRunsAwakeButNotStart) {
    auto* tmpl = GameObject::Create("Coin");
    tmpl->SetTag("Pickup");
    tmpl->SetLayer(3);
    tmpl->transform()->SetLocalPosition({1, 2, 3});
    tmpl->transform()->SetLocalScale({2, 2, 2});
    auto* s = tmpl->AddComponent<Settings>();
    s->speed = 9;
    s->label = "gold";
    auto* child = GameObject::Create("Shine", tmpl->transform());
    child->AddComponent<Recorder>();
    s->target = child->transform();
    auto* far = GameObject::Create("Far");
    s->outside = far->transform();
    auto* parent = GameObject::Create("Level");
    parent->transform()->SetPosition({100, 0, 0});
    TakeJournal();

    GameObject* copy = GameObject::Instantiate(tmpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Coin(Clone)");
    EXPECT_EQ(copy->tag(), "Pickup");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3)) << "local placement kept under a parent";
    EXPECT_EQ(copy->transform()->position(), Vector3(101, 2, 3));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
    auto* cs = copy->GetComponent<Settings>();
    ASSERT_NE(cs, nullptr);
    EXPECT_NE(cs, s);
    EXPECT_EQ(cs->speed, 9);
    EXPECT_EQ(cs->label, "gold");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    Transform* copyChild = copy->transform()->GetChild(0);
    // The child keeps its plain name; the (Clone) suffix goes on the root of the copy.
    EXPECT_EQ(copyChild->name(), "Shine");
    EXPECT_EQ(cs->target.Get(), copyChild);
    EXPECT_EQ(cs->outside.Get(), far->transform());
    EXPECT_EQ(s->target.Get(), child->transform()) << "template untouched";
    EXPECT_EQ(TakeJournal(), (Strings{"Shine.Awake", "Shine.OnEnable"})) << "Start waits for the frame";
    Frame();
    // Each entry appears twice because the template's own Shine is still in the scene and has its
    // first frame here too.
    EXPECT_EQ(TakeJournal(), (Strings{"Shine.Start", "Shine.Start", "Shine.Update", "Shine.Update",
                                      "Shine.LateUpdate", "Shine.LateUpdate"}));
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveCopyWithoutAwake) {
    auto* tmpl = MakeRecorder("Tmpl");
    tmpl->gameObject()->SetActive(false);
    TakeJournal();
    GameObject* copy = GameObject::Instantiate(tmpl->gameObject());
    // The active flag is copied, so Awake waits until the copy is first switched on.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(TakeJournal().empty());
    copy->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Strings{"Tmpl(Clone).Awake", "Tmpl(Clone).OnEnable"}));
}

TEST_F(InstantiateTest, TemplateHiddenUnderInactiveHolderStaysAsleep) {
    auto* holder = GameObject::Create("Prefabs");
    holder->SetActive(false);
    auto* tmpl = MakeRecorder("Enemy", holder->transform());
    auto* level = GameObject::Create("Level");
    EXPECT_TRUE(TakeJournal().empty());
    // Enemy's own flag is true and only the holder hides it, so the copy wakes as soon as it lands
    // under the active Level.
    auto* enemy = GameObject::Instantiate(tmpl, level->transform());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->gameObject()->transform()->parent(), level->transform());
    EXPECT_EQ(TakeJournal(), (Strings{"Enemy(Clone).Awake", "Enemy(Clone).OnEnable"}));
}

TEST_F(InstantiateTest, WithoutParentTheWorldPlacementIsCopied) {
    auto* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    auto* tmpl = GameObject::Create("T", p->transform());
    tmpl->transform()->SetLocalPosition({1, 0, 0});
    auto* a = GameObject::Instantiate(tmpl);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));
    auto* q = GameObject::Create("Q");
    q->transform()->SetPosition({0, 5, 0});
    // Passing true keeps the world placement: the local position becomes (11,-5,0) under Q at
    // (0,5,0). The overload below takes a world position too, hence (0,0,7) and not (0,5,7).
    auto* b = GameObject::Instantiate(tmpl, q->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(11, 0, 0));
    auto* c = GameObject::Instantiate(tmpl, Vector3(0, 0, 7), Quaternion::identity(), q->transform());
    EXPECT_EQ(c->transform()->position(), Vector3(0, 0, 7));
}

TEST_F(InstantiateTest, CloneHooksAndUncloneableComponents) {
    LogCapture cap;
    auto* tmpl = GameObject::Create("T");
    tmpl->AddComponent<Owner>();
    tmpl->AddComponent<Opaque>();
    auto* copy = GameObject::Instantiate(tmpl);
    ASSERT_NE(copy->GetComponent<Owner>(), nullptr);
    EXPECT_EQ(*copy->GetComponent<Owner>()->data, 8);
    EXPECT_EQ(copy->GetComponent<Opaque>(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Opaque"));
}

TEST_F(InstantiateTest, InstantiatingUnderItselfDoesNotRecurse) {
    auto* tmpl = GameObject::Create("T");
    GameObject::Create("Kid", tmpl->transform());
    auto* copy = GameObject::Instantiate(tmpl, tmpl->transform());
    EXPECT_EQ(copy->transform()->parent(), tmpl->transform());
    // The copy holds only its own Kid. If it were attached before the template's children had been
    // walked, it could turn up among them and be copied again.
    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(tmpl->transform()->childCount(), 2);
    EXPECT_EQ(scene().objectCount(), 4u);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheMatchingCopy) {
    auto* tmpl = GameObject::Create("T");
    tmpl->AddComponent<Settings>()->speed = 1;
    auto* second = tmpl->AddComponent<Settings>();
    second->speed = 2;
    Settings* copy = GameObject::Instantiate(second);
    ASSERT_NE(copy, nullptr);
    // Two Settings sit on the object, so the overload must find the counterpart of the one passed,
    // not the first of its type, which has speed 1.
    EXPECT_EQ(copy->speed, 2);
    EXPECT_NE(copy->gameObject(), tmpl);
    EXPECT_EQ(GameObject::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
}
