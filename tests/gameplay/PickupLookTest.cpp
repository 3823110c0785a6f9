// Keys and ice cubes of the shipped scene are big enough to read from the
// play camera: a key is a gold key a few units tall, a cube more than a unit.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Collectible.h"
#include "gameplay/Key.h"
#include "gameplay/KeyLook.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra::testing {
namespace {

class PickupLookTest : public GameRunTest {};

engine::Bounds LookOf(engine::GameObject* root) {
    engine::Bounds all;
    bool any = false;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!any) all = r->bounds();
        else all.Encapsulate(r->bounds());
        any = true;
    }
    EXPECT_TRUE(any) << root->name() << " has no look";
    return all;
}

// Height on screen, as a share of the screen's height.
float ScreenShare(const engine::Bounds& b) {
    engine::Camera* camera = engine::Camera::main();
    const float top = camera->WorldToScreenPoint(b.center + engine::Vector3(0, b.extents.y, 0)).y;
    const float bottom = camera->WorldToScreenPoint(b.center - engine::Vector3(0, b.extents.y, 0)).y;
    return (top - bottom) / static_cast<float>(engine::Screen::height());
}

TEST_F(PickupLookTest, KeysAndCubesAreLargeEnoughToSeeInPlay) {
    GameController& game = StartedGame();
    game.SetSaveLevel(3);
    game.StartLevel(false);
    Frames(90);  // the play framing is reached

    bool spawned = false;
    for (int column = 2; column < 12 && !spawned; ++column) spawned = game.TryToSpawnKey(0, column);
    ASSERT_TRUE(spawned);
    Key* key = nullptr;
    for (engine::Transform* child : game.CleanRoot->children())
        if (Key* k = child->gameObject()->GetComponent<Key>(); k && child->gameObject()->activeSelf()) key = k;
    ASSERT_TRUE(key);
    const engine::Bounds keyLook = LookOf(key->gameObject());
    EXPECT_GE(keyLook.size().y, KeyLook::kHeight - 0.3f);
    EXPECT_GE(ScreenShare(keyLook), 0.05f) << "a key is a twentieth of the screen tall at least";

    ASSERT_FALSE(game.Collectibles.empty());
    for (bool bonus : {false, true}) {
        for (const auto& handle : game.Collectibles) {
            Collectible* cube = handle.Get() ? handle->GetComponent<Collectible>() : nullptr;
            if (!cube || cube->IsBonus != bonus) continue;
            SCOPED_TRACE(bonus ? "bonus cube" : "cube");
            const engine::Bounds look = LookOf(cube->gameObject());
            EXPECT_GE(look.size().y, bonus ? 1.59f : 1.19f);
            EXPECT_GE(ScreenShare(look), 0.025f);
            break;
        }
    }
}

}  // namespace
}  // namespace Nivra::testing
