// The game's frame on a large generated level, headless, drawn through the
// OpenGL backend into its 1080x1920 target and not drawn (how headless runs go
// by default: only read frames are drawn); and start-up to the end of the first
// frame. Real scene from content/, the autopilot off, level 120.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "frame/GameController.h"
#include "frame/GameScene.h"

namespace {

using namespace engine;

constexpr int kLevel = 120;

class GameRun {
public:
    explicit GameRun(bool drawEveryFrame) {
        dir_ = std::filesystem::temp_directory_path() / ("sorvelo-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Log::SetMinimumLevel(LogLevel::Error);
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        DebugConsole::Main().Clear();
        Application::ConfigureForTests(dir_.string(), SORVELO_CONTENT_DIR);
        SceneManager::RegisterScene(Nivra::GameScene::kBuildIndex, Nivra::GameScene::kName,
                                    [](Scene& scene) { Nivra::GameScene::Build(scene); });
        BackendOptions backend;
        backend.headless = true;
        RenderSystem::Main().Open(backend);
        RenderSystem::Main().SetDrawOnlyWhenRead(!drawEveryFrame);
        EngineOptions options;
        options.headless = true;
        options.dataDir = dir_.string();
        engine_ = std::make_unique<Engine>(options);
        engine_->Start();
    }
    ~GameRun() {
        engine_->Shutdown();
        engine_.reset();
        RenderSystem::Main().Close();
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Frame() { engine_->RunFrame(); }
    // Start-up done, then the large level, then a few frames so it settles.
    void ToLargeLevel() {
        for (int i = 0; i < 600 && !Nivra::GameManagerBase::IsGameInitialized(); ++i) Frame();
        DebugConsole::Main().Execute("SetSaveLevel " + std::to_string(kLevel));
        for (int i = 0; i < 30; ++i) Frame();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

void HeadlessFrame(benchmark::State& state, bool drawn) {
    GameRun run(drawn);
    run.ToLargeLevel();
    const BackendStats before = GlBackend::Main().stats();
    for (auto _ : state) {
        run.Frame();
        // A software GL may still be drawing when the calls return: reading a
        // pixel waits for the frame, so the figure is the whole frame's cost.
        if (drawn) benchmark::DoNotOptimize(GlBackend::Main().ReadPixel(0, 0));
    }
    state.counters["drawn"] = RenderSystem::Main().framesDrawn();
    const BackendStats after = GlBackend::Main().stats();
    state.counters["meshUploads"] = static_cast<double>(after.meshUploads - before.meshUploads);
    state.counters["textureUploads"] = static_cast<double>(after.textureUploads - before.textureUploads);
    const RenderStats& st = RenderSystem::Main().lastStats();
    state.counters["renderers"] = static_cast<double>(st.renderersDrawn);
    state.counters["triangles"] = static_cast<double>(st.worldTriangles);
    state.counters["drawCalls"] = static_cast<double>(st.batches);
    state.counters["overlay"] = static_cast<double>(st.overlayTriangles);
}

void BM_HeadlessFrameLargestLevelDrawn(benchmark::State& state) { HeadlessFrame(state, true); }
void BM_HeadlessFrameLargestLevelUndrawn(benchmark::State& state) { HeadlessFrame(state, false); }

// From nothing to the end of the game's first frame (scene build, save, config).
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameRun run(false);
        run.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

}  // namespace

BENCHMARK(BM_HeadlessFrameLargestLevelDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrameLargestLevelUndrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
