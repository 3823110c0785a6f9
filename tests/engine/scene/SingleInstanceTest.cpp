/*
 * Checks a per-type slot that holds the current instance of a class, with scene components and
 * with a plain struct. The components fill the slot in Awake, and Manager also gives it up in
 * OnDestroy. The tests create and destroy objects, run a frame so that the destroys are flushed,
 * and compare what Get returns.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/SingleInstance.h"

using namespace engine;

namespace {

class Manager : public Component {
public:
    static Manager* Instance() { return SingleInstance<Manager>::Get(); }

protected:
    void Awake() override { SingleInstance<Manager>::Set(this); }
    void OnDestroy() override { SingleInstance<Manager>::Clear(this); }
};

// Forgets to clear: the weak slot still reads as none once it is destroyed.
class Careless : public Component {
protected:
    void Awake() override { SingleInstance<Careless>::Set(this); }
};

struct Plain {
    int x = 0;
};

class SingleInstanceTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The slots belong to the type and outlive a test, so an instance left by an earlier test
        // could show up without this.
        SingleInstance<Manager>::Reset();
        SingleInstance<Careless>::Reset();
    }
};

}  // namespace

TEST_F(SingleInstanceTest, SetWhenCreatedClearedOnlyByTheHolder) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* first = GameObject::Create("A")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    auto* second = GameObject::Create("B")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), second) << "the newest wins";

    // Destroying the older one must not clear the newer instance.
    Object::Destroy(first->gameObject());
    // Frame ends with FlushDestroys, so Clear(first) has run by the next check, while the slot
    // already held second.
    Frame();
    EXPECT_EQ(Manager::Instance(), second);

    Object::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingleInstanceTest, DestroyedInstanceReadsNoneEvenIfNotCleared) {
    auto* c = GameObject::Create("C")->AddComponent<Careless>();
    EXPECT_EQ(SingleInstance<Careless>::Get(), c);
    Object::Destroy(c);
    Frame();
    EXPECT_EQ(SingleInstance<Careless>::Get(), nullptr);
}

TEST_F(SingleInstanceTest, PlainClassesUseARawSlot) {
    Plain a, b;
    SingleInstance<Plain>::Set(&a);
    SingleInstance<Plain>::Set(&b);
    // The slot holds b by now, so clearing with a must change nothing.
    SingleInstance<Plain>::Clear(&a);
    EXPECT_EQ(SingleInstance<Plain>::Get(), &b);
    SingleInstance<Plain>::Clear(&b);
    EXPECT_EQ(SingleInstance<Plain>::Get(), nullptr);
}
