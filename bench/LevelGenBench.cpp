// Generation time of one level, at the largest size the shipped tuning allows
// (MaxFloorNB floors of MaxChunkNB + 2 cells, hardcore cells, a late level
// that draws its mini-world variant) and at the default size. Each iteration
// clears the previous level, seeds and generates, as the level flow does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "gameplay/WorldBuilder.h"

namespace {

// Shared body of the two level benchmarks. It sets up a fresh scene with a WorldBuilder, then in
// each iteration removes the last level and creates empty columns with the timer paused, and times
// the filling of the context, the seeding and GenerateLevel. The columns and collectibles vectors
// live outside the loop, because the context only points to them and the next iteration's cleanup
// needs what generation left there.
void Generate(benchmark::State& state, bool largest) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::SceneManager::ResetForTests();
    engine::Application::ConfigureForTests(std::filesystem::temp_directory_path().string(), SORVELO_CONTENT_DIR);
    auto* builder = engine::GameObject::Create("WorldBuilder")->AddComponent<Nivra::WorldBuilder>();
    auto* cleanRoot = engine::GameObject::Create("CleanRoot")->transform();
    // A constant clock keeps elapsed time from varying between iterations.
    builder->SecondsSinceStart = [] { return 12.0; };
    const Nivra::LevelTuning& tuning = builder->Tuning();
    const int length = largest ? tuning.MaxChunkNB : 30;
    const int floors = largest ? tuning.MaxFloorNB : 2;
    const int level = largest ? 160 : 20;
    std::vector<engine::Handle<engine::GameObject>> columns, collectibles;
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        builder->CleanWorld();
        for (auto& c : collectibles) engine::Object::Destroy(c.Get());
        collectibles.clear();
        // Walks a copy of the child list, so destroying children cannot disturb the list being
        // iterated.
        for (engine::Transform* child : std::vector<engine::Transform*>(cleanRoot->children()))
            engine::Object::Destroy(child->gameObject());
        // Flushed while the timer is paused, so pending destruction of the old level is not
        // charged to generation.
        engine::Scene::Active().FlushDestroys();
        columns.clear();
        // Two columns more than the length: the default size of 30 gets 32.
        for (int i = 0; i < length + 2; ++i)
            columns.emplace_back(engine::GameObject::Create("Column " + std::to_string(i), builder->transform()));
        state.ResumeTiming();

        Nivra::LevelGenContext ctx;
        ctx.LevelIdx = level;
        ctx.DifficultyRatio = largest ? 1.0f : 0.13f;
        ctx.HardcoreMode = true;
        ctx.MiniWorldSize = tuning.MiniWorldSize;
        ctx.Columns = &columns;
        ctx.Collectibles = &collectibles;
        ctx.CleanRoot = cleanRoot;
        // The floor count is passed through the builder, not the context, so it has to be set
        // before the call.
        builder->NBFloors = floors;
        // Reseeding in every iteration restarts the random sequence, so the iterations generate
        // from the same state; level 20 gives 269576.
        engine::Random::InitState(level * 13456 + 456);
        Nivra::LevelGrid grid = builder->GenerateLevel(length, ctx);
        // Counts the grid as a rectangle from its first entry; the guard avoids reading grid[0]
        // when it is empty.
        cells = grid.size() * (grid.empty() ? 0 : grid[0].size());
        benchmark::DoNotOptimize(grid);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["collectibles"] = static_cast<double>(collectibles.size());
    engine::SceneManager::ResetForTests();
}

void BM_GenerateLargestLevel(benchmark::State& state) { Generate(state, true); }
void BM_GenerateDefaultLevel(benchmark::State& state) { Generate(state, false); }

}  // namespace

BENCHMARK(BM_GenerateLargestLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateDefaultLevel)->Unit(benchmark::kMillisecond);
