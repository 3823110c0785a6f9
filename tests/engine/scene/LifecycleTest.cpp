/*
 * Pins down when component callbacks run and when objects stop existing. Awake and OnEnable run at
 * creation if the object is active, Start waits for the next Start pass, and Update and LateUpdate
 * follow; Destroy only marks, and the end of the frame runs OnDisable and OnDestroy and frees the
 * object. Tests read the order of calls from the journal that Recorder and StartSpawner write to,
 * and use handles to ask whether an object is still there, since raw pointers dangle after the
 * flush.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

using namespace engine;
using scenetest::Journal;
using scenetest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public scenetest::SceneTest {};

// Creates a child object from inside Update, to check deferred Start.
class Spawner : public Component {
public:
    Handle<Recorder> spawned;

protected:
    void Update() override {
        // The flag is needed besides the handle: a handle also reads none once its object is
        // destroyed, and that check alone would then spawn again.
        if (spawned.IsNone() && !done_) {
            done_ = true;
            auto* go = GameObject::Create("Spawned");
            spawned = go->AddComponent<Recorder>();
        }
    }

private:
    bool done_ = false;
};

// Starts itself when created in a Start: its Start belongs to the same pass.
class StartSpawner : public Component {
protected:
    void Start() override {
        Journal().push_back("Spawner.Start");
        GameObject::Create("Inner")->AddComponent<Recorder>();
    }
};

class SelfDestroyer : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        // Only marks the object, so this component stays valid for the rest of the call and is
        // torn down at the end of the frame.
        Destroy(gameObject());
    }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunAtCreationStartWaitsForTheFrame) {
    MakeRecorder("A");
    EXPECT_EQ(TakeJournal(), (Strings{"A.Awake", "A.OnEnable"}));
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.Start", "A.Update", "A.LateUpdate"}));
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    MakeRecorder("A");
    auto* parent = MakeRecorder("B");
    MakeRecorder("C", parent->transform());
    parent->transform()->SetAsFirstSibling();  // sibling order must not change update order
    TakeJournal();
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                      "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto* spawner = GameObject::Create("S")->AddComponent<Spawner>();
    Frame();
    // Neither Start nor LateUpdate appears in the frame of creation, although LateUpdate runs
    // after the Update that spawned it.
    EXPECT_EQ(TakeJournal(), (Strings{"Spawned.Awake", "Spawned.OnEnable"}));
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->updates, 0);
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedInStartIsStartedInTheSamePass) {
    GameObject::Create("S")->AddComponent<StartSpawner>();
    TakeJournal();
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"Spawner.Start", "Inner.Awake", "Inner.OnEnable", "Inner.Start",
                                      "Inner.Update", "Inner.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateWaitsForStart) {
    MakeRecorder("A");
    TakeJournal();
    // A fixed step before the first frame finds no started component; Start is not brought forward
    // for it.
    scene().RunFixedUpdate();
    EXPECT_TRUE(TakeJournal().empty());
    Frame();
    TakeJournal();
    scene().RunFixedUpdate();
    EXPECT_EQ(TakeJournal(), (Strings{"A.FixedUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    auto* a = MakeRecorder("A");
    Handle<Recorder> ha = a;
    Handle<GameObject> hgo = a->gameObject();
    ObjectRef any = a;
    Frame();
    TakeJournal();

    Object::Destroy(a->gameObject());
    EXPECT_TRUE(ha) << "still alive until the end of the frame";
    EXPECT_TRUE(a->gameObject()->IsDestroyRequested());
    // The steps are run separately here to look in between: a marked object still gets its Update,
    // and the flush afterwards runs OnDisable before OnDestroy.
    scene().RunUpdate();
    EXPECT_EQ(TakeJournal(), (Strings{"A.Update"}));
    scene().FlushDestroys();
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hgo);
    EXPECT_FALSE(any);
    EXPECT_TRUE(ha == nullptr);
    EXPECT_EQ(scene().objectCount(), 0u);
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(LifecycleTest, AStaleHandleNeverNamesTheObjectThatReusedItsSlot) {
    Handle<GameObject> old = GameObject::Create("Old");
    ObjectId oldId = old.id();
    Object::Destroy(old.Get());
    Frame();
    GameObject* fresh = GameObject::Create("Fresh");
    EXPECT_EQ(fresh->id().slot, oldId.slot) << "the freed slot is reused";
    EXPECT_FALSE(old);
    // The slot is the same, so the comparison has to rest on more of the id than the slot.
    // Comparing slots alone would make the old handle name Fresh.
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(Handle<GameObject>(fresh) == fresh);
}

namespace {
// Destroys a partner and spawns a replacement from OnDestroy.
class Chain : public Component {
public:
    Handle<GameObject> partner;
    // Shared by the instances and kept for the life of the process, so the test must reset it. It
    // counts OnDestroy calls, not just spawns.
    static inline int spawned = 0;

protected:
    void OnDestroy() override {
        // Partner is none on spawned replacements, so this can pass null, which Destroy accepts.
        Destroy(partner.Get());
        if (spawned++ < 3) GameObject::Create("Spawn")->AddComponent<Chain>();
    }
};
}  // namespace

TEST_F(LifecycleTest, OnDestroyMayDestroyAndCreateObjects) {
    Chain::spawned = 0;
    auto* a = GameObject::Create("A")->AddComponent<Chain>();
    auto* b = GameObject::Create("B");
    a->partner = b;
    Handle<GameObject> hb = b;
    Object::Destroy(a->gameObject());
    Frame();
    EXPECT_FALSE(hb) << "destroyed in the same end-of-frame pass";
    EXPECT_EQ(scene().objectCount(), 1u);  // the spawned replacement
    // Clearing keeps going while OnDestroy spawns, then ends.
    scene().Clear();
    EXPECT_EQ(scene().objectCount(), 0u);
    // A's OnDestroy takes the counter from 0 to 1 and spawns. Clear destroys that one (2, spawns),
    // the next (3, spawns) and the last, where 3 < 3 fails and the counter ends at 4. Without the
    // limit Clear would keep finding new objects.
    EXPECT_EQ(Chain::spawned, 4);
}

TEST_F(LifecycleTest, DestroyingTwiceAndDestroyingFromUpdateAreSafe) {
    auto* d = GameObject::Create("D")->AddComponent<SelfDestroyer>();
    Handle<SelfDestroyer> h = d;
    Object::Destroy(d->gameObject());
    // The first request is still pending, so the repeat must not lead to a second teardown; null
    // is ignored.
    Object::Destroy(d->gameObject());
    Object::Destroy(nullptr);
    Frame();  // Start + Update (destroys again) + flush
    EXPECT_FALSE(h);
    Frame();
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto* p = MakeRecorder("P");
    auto* c = MakeRecorder("C", p->transform());
    Handle<Recorder> hc = c;
    Frame();
    TakeJournal();
    Object::Destroy(p->gameObject());
    Frame();
    EXPECT_FALSE(hc);
    auto j = TakeJournal();
    EXPECT_NE(std::find(j.begin(), j.end(), "C.OnDestroy"), j.end());
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* a = MakeRecorder("A");
    Handle<Recorder> h = a;
    Handle<GameObject> go = a->gameObject();
    Object::Destroy(a);
    Frame();
    EXPECT_FALSE(h);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Transform is the one left; it can't be destroyed on its own, as the next test checks.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingATransformIsRefused) {
    LogCapture cap;
    auto* go = GameObject::Create("A");
    Object::Destroy(go->transform());
    Frame();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Transform"));
    EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(LifecycleTest, NeverAwokenComponentsGetNoDestroyCallbacks) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    MakeRecorder("Hidden", parent->transform());
    EXPECT_TRUE(TakeJournal().empty()) << "Awake waits for activation";
    Object::Destroy(parent);
    Frame();
    // OnDestroy pairs with Awake: a component that was never awoken has nothing to undo.
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    auto* a = MakeRecorder("A");
    a->SetEnabled(false);
    Frame();
    // Switched off before its first frame, so Start stays pending. Once it has run it is not
    // repeated, as the last toggle shows with OnEnable but no Start.
    EXPECT_EQ(TakeJournal(), (Strings{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeJournal(), (Strings{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryAwokenComponent) {
    MakeRecorder("A");
    auto* b = MakeRecorder("B");
    b->SetEnabled(false);
    auto* hidden = GameObject::Create("P");
    hidden->SetActive(false);
    MakeRecorder("Hidden", hidden->transform());
    TakeJournal();
    scene().SendApplicationPause(true);
    scene().SendApplicationPause(false);
    scene().SendApplicationQuit();
    // B is disabled but was awoken, so it is included; Hidden never got Awake and is not. Each
    // message reaches both before the next is sent.
    EXPECT_EQ(TakeJournal(), (Strings{"A.Pause", "B.Pause", "A.Resume", "B.Resume", "A.Quit", "B.Quit"}));
}

TEST_F(LifecycleTest, ClearTearsDownEverything) {
    auto* a = MakeRecorder("A");
    MakeRecorder("B", a->transform());
    Handle<Recorder> h = a;
    Frame();
    TakeJournal();
    scene().Clear();
    EXPECT_FALSE(h);
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_EQ(scene().frameComponentCount(), 0u);
    auto j = TakeJournal();
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](const std::string& s) { return s.ends_with("OnDestroy"); }), 2);
}

TEST_F(LifecycleTest, SubscriptionsEndWithTheComponent) {
    Event<int> scored;
    int seen = 0;
    auto* a = MakeRecorder("A");
    a->Subscribe(scored, [&](int n) { seen += n; });
    scored.Raise(2);
    EXPECT_EQ(seen, 2);
    Object::Destroy(a->gameObject());
    Frame();
    scored.Raise(5);
    EXPECT_EQ(seen, 2);
    // The subscription is removed from the event, not just silenced.
    EXPECT_EQ(scored.Count(), 0u);
}

TEST_F(LifecycleTest, LifeTokenEndsWithTheComponent) {
    auto* a = MakeRecorder("A");
    LifeToken t = a->Life();
    EXPECT_TRUE(t.Alive());
    Object::Destroy(a);
    Frame();
    // The token is a separate value and can still be asked once the component is gone.
    EXPECT_TRUE(t.Expired());
}
