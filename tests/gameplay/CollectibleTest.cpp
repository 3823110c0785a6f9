/*
 * Checks what a touched collectible does over time: it flies to the stack, adds its ice part way
 * and is destroyed at the end. The tests call OnTouched directly instead of waiting for a
 * collision, then step the engine by a set number of frames. The pitch test needs no frames, since
 * it passes its own times to a static method.
 */
#include "CharacterTestSupport.h"
#include "gameplay/Collectible.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class CollectibleTest : public gameplaytest::CharacterTest {
protected:
    Collectible* Cube(bool bonus) {
        auto* c = engine::GameObject::Create("Cube")->AddComponent<Collectible>();
        c->IsBonus = bonus;
        c->transform()->SetPosition({3, 2, 0});
        return c;
    }
};

TEST_F(CollectibleTest, IceArrivesThreeTenthsOfASecondAfterTheTouch) {
    for (const bool bonus : {false, true}) {
        PlayerController* p = Player({0, 50, 0}, CharacterState::Idle);
        Collectible* c = Cube(bonus);
        // The handle turns false when the object is destroyed, so it can be tested after the raw
        // pointer has gone stale.
        engine::Handle<Collectible> handle(c);
        c->OnTouched(p);
        Frames(16);  // 0.27 s
        EXPECT_EQ(ice->PlateformCapacity(), 10) << bonus;
        Frames(3);  // 0.32 s
        // The plain cube adds 5 to the 10; the bonus adds 5 x 1.5 = 7.5, cut to 7.
        EXPECT_EQ(ice->PlateformCapacity(), bonus ? 17 : 15) << bonus;
        EXPECT_TRUE(handle) << "still flying";
        Frames(45);  // past one second
        EXPECT_FALSE(handle) << "gone once the flight ends";
        EXPECT_EQ(ice->PlateformCapacity(), bonus ? 17 : 15) << "counted once";
        engine::Object::Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(CollectibleTest, ItFliesIntoTheStack) {
    PlayerController* p = Player({0, 50, 0}, CharacterState::Idle);
    Collectible* c = Cube(false);
    c->OnTouched(p);
    Frames(25);  // past a third of a second: on the stack
    EXPECT_VEC3_NEAR(c->transform()->position(), p->transform()->position() + Vector3(0, 1, 0));
}

TEST_F(CollectibleTest, ADeadCharacterTakesNothing) {
    PlayerController* p = Player({0, 50, 0}, CharacterState::Idle);
    p->Die();
    Collectible* c = Cube(false);
    engine::Handle<Collectible> handle(c);
    c->OnTouched(p);
    // Seventy frames outlast the whole one-second flight, so a late pickup would show too.
    Frames(70);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(c->IsAttracted());
    EXPECT_VEC3_NEAR(c->transform()->position(), Vector3(3, 2, 0));
}

TEST_F(CollectibleTest, TheCollectPitchClimbsForQuickChains) {
    struct Step {
        float at;
        float pitch;
    };
    // Both values are static and outlive a test, so they are set before the steps.
    Collectible::_lastCollect = 0;
    Collectible::_collectPitch = 0.8f;
    // A gap of 0.05 s leaves the pitch alone, 0.3 s raises it by 0.1, and 0.85 s drops it back to
    // 0.8.
    const Step steps[] = {{10, 0.8f},   {10.05f, 0.8f}, {10.35f, 0.9f}, {10.65f, 1.0f},
                          {11.5f, 0.8f}, {11.8f, 0.9f}};
    for (const Step& s : steps) EXPECT_NEAR(Collectible::NextCollectPitch(s.at), s.pitch, 1e-5f) << s.at;
    // One more step would give 2.05, so this checks the cap at 2.
    Collectible::_collectPitch = 1.95f;
    Collectible::_lastCollect = 20;
    EXPECT_FLOAT_EQ(Collectible::NextCollectPitch(20.3f), 2);
    EXPECT_FLOAT_EQ(Collectible::NextCollectPitch(20.6f), 2);
}

}  // namespace
