// Cost of one frame of the frame driver with many live objects: 10,000 active
// objects with one component each, without drawing. Watch it when changing
// the scene's per-frame lists or the frame stages.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

constexpr int kObjects = 10000;

class Counter : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Mover : public Component {
protected:
    void Update() override {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + Vector3(0.01f, 0, 0));
        benchmark::DoNotOptimize(t->position());
    }
};

template <class C>
void FrameWith(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    SceneManager::ResetForTests();
    SceneManager::RegisterScene(0, "Bench", [](Scene&) {
        for (int i = 0; i < kObjects; ++i) GameObject::Create("Object")->AddComponent<C>();
    });
    EngineOptions options;
    options.headless = true;
    Engine engine(options);
    engine.Start();
    engine.RunFrame();  // the Starts
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine.Shutdown();
    SceneManager::ResetForTests();
}

void BM_Frame10kCounters(benchmark::State& state) { FrameWith<Counter>(state); }
void BM_Frame10kMovers(benchmark::State& state) { FrameWith<Mover>(state); }

}  // namespace

BENCHMARK(BM_Frame10kCounters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame10kMovers)->Unit(benchmark::kMicrosecond);
