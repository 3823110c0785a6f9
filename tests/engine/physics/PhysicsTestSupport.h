/*
 * Gives the physics tests a common starting point and a common record of callbacks. SetUp empties
 * the scene, names the layers and clears the journal; the placing helpers all build on Object,
 * which creates, positions and layers a game object before a collider is added. Listeners on
 * different objects write to one journal, so a test can compare the order of callbacks across
 * objects.
 */
#pragma once
// Shared set-up of the physics tests: a clean scene, the game's two collision
// layers, helpers that place colliders, and a component that journals the
// trigger and collision callbacks it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace physicstest {

// Layer indexes, not masks; SetUp gives them the names that LayerMask::GetMask looks up.
constexpr int kFloor = 8;
constexpr int kRamp = 9;

// The static in an inline function is one vector for the whole program, shared by the test sources
// that include this header. It outlives each test, hence the clear in SetUp.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Journals "<own object>.<Callback>:<other object>".
class Listener : public engine::Component, public engine::ITriggerListener2D, public engine::ICollisionListener {
public:
    Listener() = default;
    Listener(const Listener&) = default;
    // One entry per collision entered, in order; exits add nothing.
    std::vector<float> impactSpeeds;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("Enter", other->name()); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("Exit", other->name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        impactSpeeds.push_back(c.relativeVelocity.Magnitude());
        Note("CollisionEnter", c.gameObject()->name());
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject()->name()); }

private:
    // The first name is that of the listener's own object: a hero entering spikes gives
    // "Hero.Enter:Spikes".
    void Note(const char* what, const std::string& other) { Journal().push_back(name() + "." + what + ":" + other); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        // The reset has to come before the Define calls, or it would wipe the names again.
        engine::LayerMask::ResetForTests();
        engine::LayerMask::Define(kFloor, "Floor");
        engine::LayerMask::Define(kRamp, "Ramp");
        Journal().clear();
    }
    void TearDown() override { engine::SceneManager::ResetForTests(); }

    // The parent is attached first and the position set afterwards, so pos is a place in the world
    // and not an offset from the parent.
    static engine::GameObject* Object(const std::string& name, engine::Vector3 pos, int layer = kFloor,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        return go;
    }
    static engine::BoxCollider2D* Box(const std::string& name, engine::Vector3 pos, engine::Vector2 size,
                                      int layer = kFloor, engine::Transform* parent = nullptr) {
        auto* c = Object(name, pos, layer, parent)->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    static engine::CircleCollider2D* Circle(const std::string& name, engine::Vector3 pos, float r, int layer = kFloor) {
        auto* c = Object(name, pos, layer)->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(r);
        return c;
    }
    static engine::PolygonCollider2D* Polygon(const std::string& name, engine::Vector3 pos,
                                              std::vector<engine::Vector2> points, int layer = kRamp) {
        auto* c = Object(name, pos, layer)->AddComponent<engine::PolygonCollider2D>();
        c->SetPoints(points);
        return c;
    }
};

}  // namespace physicstest
