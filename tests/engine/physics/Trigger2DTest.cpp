/*
 * Checks when 2D trigger callbacks fire, to whom and in which order. Each test starts with a
 * kinematic hero at the origin, places triggers around it, changes the scene and runs fixed steps;
 * enter and exit follow from comparing one step's overlaps with those of the step before. The
 * results are read from the shared journal, mostly as pairs of lines, one per side. Tweens and
 * frame hooks outlive a scene, so they are cleared separately.
 */
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/time/TweenManager.h"

using namespace engine;
using namespace physicstest;
using Strings = std::vector<std::string>;

namespace {

constexpr float kStep = 0.02f;

class Triggers : public PhysicsTest {
protected:
    // The base set-up resets the scene, so it must run before the hero is created in it.
    void SetUp() override {
        PhysicsTest::SetUp();
        TweenManager::Main().Clear();
        GameObject* c = Object("Hero", {0, 0, 0}, 0);
        c->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        c->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        c->AddComponent<Listener>();
        hero = c;
    }
    void TearDown() override {
        // Tweens go first: their callbacks hold raw pointers to objects of the scene that is reset
        // next.
        TweenManager::Main().Clear();
        PhysicsTest::TearDown();
    }
    // Has no body of its own, so it can only pair with something that has one. The listener lets
    // its side of each callback show in the journal too.
    static GameObject* Trigger(const std::string& name, Vector3 at) {
        BoxCollider2D* t = Box(name, at, {1, 1}, 0);
        t->SetIsTrigger(true);
        t->gameObject()->AddComponent<Listener>();
        return t->gameObject();
    }
    static void Step() { PhysicsSystem::FixedStep(kStep); }
    GameObject* hero = nullptr;
};

}  // namespace

TEST_F(Triggers, AKinematicBodyEntersAndLeavesAStaticTriggerOnce) {
    Trigger("Spikes", {5, 0, 0});
    // The hero moves 0.25 per step from 0 to 10. With radius 0.5 against a trigger covering 4.5 to
    // 5.5, it overlaps from 4.25 to 5.75, seven steps in a row, and must still enter only once.
    for (int i = 0; i <= 40; ++i) {
        hero->transform()->SetPosition({0.25f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Spikes", "Spikes.Enter:Hero", "Hero.Exit:Spikes", "Spikes.Exit:Hero"}));
}

TEST_F(Triggers, ATweenMovedTriggerMeetsAStandingBody) {
    GameObject* blade = Trigger("Blade", {10, 0, 0});
    TweenManager::Main().Value(10, -10, 1.0f, [blade](float x) { blade->transform()->SetPosition({x, 0, 0}); }, blade);
    // Sixty steps are 1.2 seconds, longer than the one-second tween, so the blade has passed the
    // hero and the exit is due as well.
    for (int i = 0; i < 60; ++i) {
        // The tween moves first, so the step that follows sees the blade where it is now.
        TweenManager::Main().Advance(kStep, kStep);
        Step();
    }
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Blade", "Blade.Enter:Hero", "Hero.Exit:Blade", "Blade.Exit:Hero"}));
}

TEST_F(Triggers, OnlyPairsWithABodyAndATriggerCount) {
    // Two overlapping static colliders, one a trigger: no body, no callbacks.
    Trigger("Zone", {50, 0, 0});
    Box("Wall", {50, 0, 0}, {1, 1}, 0)->gameObject()->AddComponent<Listener>();
    // A solid (non-trigger) collider against the body: no trigger either.
    Box("Block", {0, 0, 0}, {1, 1}, 0)->gameObject()->AddComponent<Listener>();
    Step();
    Step();
    EXPECT_TRUE(Journal().empty());
    // The overlaps are not even kept as pairs, not merely left unreported.
    EXPECT_EQ(PhysicsWorld2D::Main().triggerPairCount(), 0u);
}

TEST_F(Triggers, DeactivationCountsAsLeavingAndReactivationAsEntering) {
    GameObject* column = Object("Column 1", {0, 0, 0}, 0);
    GameObject* key = Trigger("Key", {0, 0, 0});
    // The column has no collider itself; switching it off has to reach the key through the
    // hierarchy.
    key->transform()->SetParent(column->transform(), true);
    Step();
    column->SetActive(false);
    Step();
    column->SetActive(true);
    Step();
    // Nothing changed since the last step, so this one must add no callback.
    Step();
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Key", "Key.Enter:Hero", "Hero.Exit:Key", "Key.Exit:Hero", "Hero.Enter:Key",
                                  "Key.Enter:Hero"}));
}

TEST_F(Triggers, DisabledListenersAreCalledAndDestroyedCollidersAreDroppedQuietly) {
    GameObject* coin = Trigger("Coin", {0, 0, 0});
    // A disabled component still gets trigger callbacks, so disabling a listener does not silence
    // it.
    coin->GetComponent<Listener>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Coin", "Coin.Enter:Hero"}));
    Journal().clear();
    Object::Destroy(coin);
    // Destroy alone leaves the object until this flush; after it the pair is forgotten without an
    // exit, even for the hero that still stands there.
    Scene::Active().FlushDestroys();
    Step();
    EXPECT_TRUE(Journal().empty()) << "no callback names a destroyed collider";
    EXPECT_EQ(PhysicsWorld2D::Main().triggerPairCount(), 0u);
}

TEST_F(Triggers, ACallbackMayDestroyOrMoveObjects) {
    // Destroys its own object and moves the other one while the step is still handing out
    // callbacks, so the step must cope with its pairs changing under it.
    struct Grabber : Component, ITriggerListener2D {
        void OnTriggerEnter2D(Collider2D* other) override {
            Journal().push_back("grab:" + other->name());
            Object::Destroy(gameObject());
            other->transform()->SetPosition({100, 0, 0});
        }
    };
    BoxCollider2D* gem = Box("Gem", {0, 0, 0}, {1, 1}, 0);
    gem->SetIsTrigger(true);
    gem->gameObject()->AddComponent<Grabber>();
    Step();
    Scene::Active().FlushDestroys();
    // The hero has left and the gem is gone, yet no exit is journalled.
    Step();
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Gem", "grab:Hero"}));
}

TEST_F(Triggers, TheFrameDriverRunsTheStepAfterFixedUpdate) {
    // Must come before the trigger is made, since it is the new collider that puts the step's hook
    // back.
    FrameHooks::ClearForTests();
    Trigger("Gate", {0, 0, 0});  // enabling a collider installs the hook again
    EXPECT_TRUE(PhysicsSystem::isInstalled());
    EngineOptions o;
    o.headless = true;
    o.frames = 3;
    // As long as one fixed step, so the single frame below is enough to produce the enter
    // callbacks.
    o.headlessDelta = 0.02f;
    Engine engine(o);
    engine.RunFrame();
    EXPECT_EQ(Journal(), (Strings{"Hero.Enter:Gate", "Gate.Enter:Hero"}));
    FrameHooks::ClearForTests();
}

TEST_F(Triggers, ABodysObjectHearsAboutItsChildColliders) {
    GameObject* rider = Object("Rider", {40, 0, 0}, 0);
    rider->AddComponent<Rigidbody2D>();
    rider->AddComponent<Listener>();
    GameObject* feet = Object("Feet", {40, 0, 0}, 0, rider->transform());
    feet->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Trigger("Zone", {40, 0, 0});
    Step();
    // The callback goes to the object with the body, Rider, while the other side is told which
    // collider touched it, Feet.
    EXPECT_EQ(Journal(), (Strings{"Rider.Enter:Zone", "Zone.Enter:Feet"}));
    EXPECT_EQ(feet->GetComponent<CircleCollider2D>()->attachedRigidbody(), rider->GetComponent<Rigidbody2D>());
}
