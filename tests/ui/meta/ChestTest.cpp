// The chest on the score panels (the shipped panel pool): its gem draw, its
// reset, its unlock blink and its opening burst, whose length grows with the
// panel's value.
#include <gtest/gtest.h>

#include "../../frame/GameControllerTestSupport.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "gameplay/EndingPanelsManager.h"
#include "ui/meta/Chest.h"

namespace Nivra {
namespace {

using testing::GameRunTest;

class ChestTest : public GameRunTest {
protected:
    // The chest of the pool's panel for stage `stage` (stages from 4 carry one).
    Chest& ChestOfStage(int stage) {
        StartedGame();
        Frames(2);
        EndingPanel* panel = EndingPanelsManager::panels.at(static_cast<size_t>(stage)).Get();
        return *panel->ChestHolder->Chest.Get();
    }
    // The gem copy under the holder (its only child without a particle system).
    static engine::GameObject* GemCopy(Chest& chest) {
        for (engine::Transform* child : chest.DiamondHolder->children())
            if (!child->GetComponent<engine::ParticleSystem>() && !child->gameObject()->IsDestroyRequested())
                return child->gameObject();
        return nullptr;
    }
    // Real seconds from the opening until the burst stops (burst starts after 0.2 s).
    float BurstSeconds(Chest& chest) {
        chest.OpenChest();
        engine::ParticleSystem* fx = chest.FXParticleSystems.Get();
        const double opened = engine::Time::unscaledTimeAsDouble();
        if (!FramesUntil([&] { return fx->isEmitting(); }, 60)) return -1;
        const double started = engine::Time::unscaledTimeAsDouble();
        EXPECT_NEAR(started - opened, Chest::kBurstDelay, 0.04);
        if (!FramesUntil([&] { return !fx->isEmitting(); }, 60 * 5)) return -1;
        return static_cast<float>(engine::Time::unscaledTimeAsDouble() - started);
    }
};

TEST(ChestDuration, BurstGrowsWithTheStepAndStopsAtOneHundred) {
    struct Row {
        int step;
        float seconds;
    };
    for (Row r : {Row{0, 0.5f}, Row{50, 1.75f}, Row{70, 2.25f}, Row{100, 3}, Row{150, 3}, Row{1000, 3}})
        EXPECT_FLOAT_EQ(Chest::CoinDuration(r.step), r.seconds) << r.step;
}

TEST_F(ChestTest, TheGemIsDrawnFromTheTemplatesAndAResetDrawsAgain) {
    Chest& chest = ChestOfStage(4);
    ASSERT_EQ(chest.GemsPrefabs.size(), 3u);
    ASSERT_TRUE(chest.CurrentGem.has_value());
    EXPECT_EQ(chest.CurrentGem->Value, 500) << "10 x step 50";
    // Scripted draws: with a known seed the pick is the generator's next draw.
    for (int seed : {1, 2, 3, 11, 42}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const int expected = engine::Random::Range(0, 3);
        engine::Random::InitState(seed);
        chest.Reset();
        ASSERT_TRUE(chest.CurrentGem.has_value());
        EXPECT_EQ(chest.CurrentGem->GemPrefab.Get(), chest.GemsPrefabs[static_cast<size_t>(expected)].Get());
        engine::GameObject* gem = GemCopy(chest);
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->name(), chest.GemsPrefabs[static_cast<size_t>(expected)]->name() + "(Clone)");
    }
    // The holder's particle child survives resets; the gem copies do not pile up.
    Frames(1);
    int particles = 0, gems = 0;
    for (engine::Transform* child : chest.DiamondHolder->children())
        (child->GetComponent<engine::ParticleSystem>() ? particles : gems) += 1;
    EXPECT_EQ(particles, 1);
    EXPECT_EQ(gems, 1);
    EXPECT_FALSE(chest.DiamondRoot->activeSelf()) << "hidden until opened";
}

TEST_F(ChestTest, BurstLengthFollowsThePanelValue) {
    struct Row {
        int stage;  // value 10 x stage + 10
        float seconds;
    };
    for (Row r : {Row{4, 1.75f}, Row{9, 3}, Row{14, 3}}) {
        SCOPED_TRACE(r.stage);
        Chest& chest = ChestOfStage(r.stage);
        EXPECT_EQ(chest.Step, std::min(100, 10 * r.stage + 10));
        EXPECT_NEAR(BurstSeconds(chest), r.seconds, 0.05f);
        EXPECT_TRUE(chest.IsOpen());
        EXPECT_TRUE(chest.DiamondRoot->activeSelf());
        StopEngine();
    }
}

TEST_F(ChestTest, EachUnlockBlinksAfreshAndSchedulesItsOwnOpening) {
    Chest& chest = ChestOfStage(5);
    const engine::Color original = chest.originalColor;
    chest.UnlockChest(0.5f);
    Frames(3);
    EXPECT_TRUE(chest.blinkSequence.IsActive());
    chest.UnlockChest(1.0f);
    EXPECT_TRUE(chest.blinkSequence.IsActive()) << "the new blink replaces the old";
    ASSERT_TRUE(FramesUntil([&] { return chest.IsOpen(); }, 60));
    EXPECT_FALSE(chest.blinkSequence.IsActive()) << "opening ends the blink";
    Frames(10);
    EXPECT_EQ(chest.lockerMat->color(), original) << "the lock is back to its colour";
    chest.Reset();
    EXPECT_FALSE(chest.IsOpen());
    // The second unlock's opening still comes (it was scheduled on its own).
    ASSERT_TRUE(FramesUntil([&] { return chest.IsOpen(); }, 60));
}

}  // namespace
}  // namespace Nivra
