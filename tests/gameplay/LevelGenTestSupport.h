/*
 * Puts the engine's process-wide state back to a known start, builds a WorldBuilder on the content
 * directory and generates levels from it in a repeatable way. A test usually asks DifficultyFor
 * for the sizes of a level, Context for the generator's input and Generate for the grid, then
 * reads the grid with the static helpers. The contexts hold pointers into the fixture's columns
 * and collectibles, so they share those lists and must not outlive the fixture. Generate replaces
 * the columns and rewrites the context passed to it, because clearing the previous level comes
 * first.
 */
#pragma once
// Shared helpers of the level generator tests: a clean scene with a level
// builder on the shipped content, a context standing in for the game
// controller's fields, and readers of a generated grid.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "gameplay/Chunk.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/LevelRandom.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"

namespace levelgentest {

// Scripted randomness, scenes, hooks, tweens, delayed calls and time are shared by the whole
// process. The fixture resets them before and after a test, so neither an earlier test nor this
// one leaks into the next.
inline void ResetWorld() {
    Nivra::LevelRandom::SetScript(nullptr);
    engine::SceneManager::ResetForTests();
    engine::FrameHooks::ClearForTests();
    engine::TweenManager::Main().Clear();
    engine::DelayedCalls::Main().Clear();
    engine::Time::Reset();
}

// The difficulty of the shipped tuning at a level (the game controller's rule).
struct Difficulty {
    float ratio = 0;
    int floors = 2;
    int chunks = 30;
};
// Floors and chunks grow with the square root of the ratio, fast at first and slower later. At a
// quarter of the maximum level s is 0.5, half way through both ranges: floors from 2 to 7 would
// give 4.5, rounded up to 5, and chunks from 30 to 101 would give 65.5, rounded down to 65.
inline Difficulty DifficultyFor(const Nivra::LevelTuning& t, int level) {
    Difficulty d;
    // Both sides are cast because an integer division would give 0 for the levels below the
    // maximum.
    d.ratio = static_cast<float>(level) / static_cast<float>(t.MaxDifficultyLevel);
    const float s = std::sqrt(d.ratio);
    d.floors = engine::Mathf::CeilToInt(engine::Mathf::Lerp(static_cast<float>(t.MinFloorNB), static_cast<float>(t.MaxFloorNB), s));
    d.chunks = engine::Mathf::FloorToInt(engine::Mathf::Lerp(static_cast<float>(t.MinChunkNB), static_cast<float>(t.MaxChunkNB), s));
    return d;
}

class LevelGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        dataDir_ = std::filesystem::temp_directory_path() / ("sorvelo-levelgen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        // The content directory is set before the builder is created; the HasContent check then
        // stops a test whose builder came up without its content.
        engine::Application::ConfigureForTests(dataDir_.string(), SORVELO_CONTENT_DIR);
        builder = engine::GameObject::Create("WorldBuilder")->AddComponent<Nivra::WorldBuilder>();
        ASSERT_TRUE(builder->HasContent());
        cleanRoot = engine::GameObject::Create("CleanRoot")->transform();
    }
    void TearDown() override {
        ResetWorld();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // A context like the game controller's for `level` with `length` columns
    // of columns objects made the way the level flow makes them.
    Nivra::LevelGenContext Context(int level, float ratio, bool hardcore, int length) {
        Nivra::LevelGenContext ctx;
        ctx.LevelIdx = level;
        ctx.DifficultyRatio = ratio;
        ctx.HardcoreMode = hardcore;
        ctx.MiniWorldSize = builder->Tuning().MiniWorldSize;
        ctx.PlayerStartingFloor = 1;
        // Handles whose column is already gone are skipped. The list is refilled in place, so a
        // context made earlier now sees the new columns too.
        for (auto& c : columns) if (c) engine::Object::Destroy(c.Get());
        columns.clear();
        // Three columns more than the level is long: a length of 30 makes Column 0 to Column 32.
        for (int i = 0; i < length + 3; ++i)
            columns.emplace_back(engine::GameObject::Create("Column " + std::to_string(i), builder->transform()));
        ctx.Columns = &columns;
        ctx.Collectibles = &collectibles;
        ctx.CleanRoot = cleanRoot;
        return ctx;
    }

    // Clears the previous level the way the level flow does, seeds, generates.
    Nivra::LevelGrid Generate(Nivra::LevelGenContext& ctx, int length, int floors) {
        builder->CleanWorld();
        for (auto& c : collectibles) if (c) engine::Object::Destroy(c.Get());
        collectibles.clear();
        // Walks a copy of the child list, so destroying children cannot disturb the loop.
        for (engine::Transform* child : std::vector<engine::Transform*>(cleanRoot->children()))
            engine::Object::Destroy(child->gameObject());
        // Carries out the pending destroys now, so the objects of the previous level are gone
        // before the next one is built.
        engine::Scene::Active().FlushDestroys();
        // Context sets the starting floor and the mini world size to its own defaults, so the
        // caller's values are copied back below. Other fields a test changed by hand, beyond
        // level, ratio and hardcore mode, do not survive this call.
        Nivra::LevelGenContext fresh = Context(ctx.LevelIdx, ctx.DifficultyRatio, ctx.HardcoreMode, length);
        fresh.PlayerStartingFloor = ctx.PlayerStartingFloor;
        fresh.MiniWorldSize = ctx.MiniWorldSize;
        ctx = fresh;
        builder->NBFloors = floors;
        // Seeded last before generating, so random draws made earlier cannot shift the result. The
        // seed depends on the level alone: level 5 gives 5 * 13456 + 456 = 67736.
        engine::Random::InitState(ctx.LevelIdx * 13456 + 456);
        return builder->GenerateLevel(length, ctx);
    }

  public:
    static bool IsLethal(const Nivra::Chunk* c) { return c && c->GetComponentInChildren<Nivra::LethalObstacle>(true); }
    static bool IsIceRamp(const Nivra::Chunk* c) { return c && c->GetComponent<Nivra::IceRampChunk>(); }
    // The template a cell was copied from ("Plateform(Clone)" -> "Plateform").
    static std::string TemplateName(const Nivra::Chunk* c) {
        if (!c) return "<none>";
        std::string n = c->gameObject()->name();
        const std::string suffix = "(Clone)";
        // The size test also guards the subtraction of two unsigned sizes. A name that is nothing
        // but the suffix stays whole.
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            n.resize(n.size() - suffix.size());
        return n;
    }
    // One text per grid: template names and marks, floor by floor.
    static std::string Describe(const Nivra::LevelGrid& grid) {
        std::string s;
        for (const auto& row : grid) {
            for (const auto& h : row) {
                const Nivra::Chunk* c = h.Get();
                s += TemplateName(c);
                if (c) {
                    s += c->CanHaveFloorPattern ? "F" : "";
                    s += c->CanHaveBigAerialPattern ? "B" : "";
                    s += c->CanHaveMediumAerialPattern ? "M" : "";
                    s += c->CanHaveArrowPattern ? "A" : "";
                    s += c->CanHaveSpikeBall ? "S" : "";
                    s += c->CanHaveMovingSpikeBall ? "V" : "";
                    s += c->CanHaveBalancingBoulder ? "P" : "";
                    s += c->CanHaveBalancingSpikes ? "Q" : "";
                    s += "/" + std::to_string(c->NextCoinPaths.size());
                }
                s += " ";
            }
            s += "\n";
        }
        return s;
    }

  protected:
    Nivra::WorldBuilder* builder = nullptr;
    engine::Transform* cleanRoot = nullptr;
    std::vector<engine::Handle<engine::GameObject>> columns;
    std::vector<engine::Handle<engine::GameObject>> collectibles;

private:
    std::filesystem::path dataDir_;
};

}  // namespace levelgentest
