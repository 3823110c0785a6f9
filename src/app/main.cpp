// The sorvelo executable: reads the flags, opens the window (or the off-screen
// surface when headless or when no display is available) and runs the frames.
// Headless runs play by themselves through scripted taps (HeadlessTaps).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "HeadlessTaps.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "frame/GameScene.h"
#include "frame/LoadingScene.h"
#include "gameplay/Autopilot.h"
#include "gameplay/ConsentPilot.h"
#include "remoteconfig/ConfigManager.h"
#include "remoteconfig/orvath/Config.h"
#include "remoteconfig/orvath/Constants.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Ctrl-C and kill end the run like closing the window: quit callbacks run.
void OnSignal(int) { engine::Application::Quit(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;

    // --autoplay (ours, not the engine's): the autopilot plays instead of the taps.
    // --config FILE (ours too): the configuration text read at start-up.
    // --draw-every-frame: headless runs draw only the frames they read (the
    // screenshot); this draws all of them, to compare or to measure drawing.
    // --config-url URL: the configuration address for this run (https, or http on loopback).
    // --remote-vars URL: the remote-variable service's base address for this run.
    bool autoplay = false, drawEveryFrame = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--autoplay")
            autoplay = true;
        else if (std::string(argv[i]) == "--config" && i + 1 < argc)
            Nivra::ConfigManager::DefaultConfigFile = argv[++i];
        else if (std::string(argv[i]) == "--draw-every-frame")
            drawEveryFrame = true;
        else if (std::string(argv[i]) == "--config-url" && i + 1 < argc)
            Nivra::ConfigManager::DefaultConfigUrl = argv[++i];
        else if (std::string(argv[i]) == "--remote-vars" && i + 1 < argc)
            TarvikGames::Orvath::Constants::HostAddressOverride = argv[++i];
        else
            args.emplace_back(argv[i]);
    }
    EngineOptions options;
    std::string error;
    switch (CommandLine::Parse(args, options, error)) {
        case CommandLine::Result::Help:
            std::fputs(CommandLine::Usage(), stdout);
            std::fputs("  --autoplay            play by itself through the pointer (states, ice and results in the log)\n",
                       stdout);
            std::fputs("  --config FILE         read the remote configuration from FILE at start-up\n", stdout);
            std::fputs("  --draw-every-frame    headless: draw every frame, not only the screenshot's\n", stdout);
            std::fputs("  --config-url URL      download the remote configuration from URL at start-up\n", stdout);
            std::fputs("  --remote-vars URL     ask the remote-variable service at URL (scheme and host) at start-up\n",
                       stdout);
            return 0;
        case CommandLine::Result::Error:
            Log::Error(error);
            std::fputs(CommandLine::Usage(), stderr);
            return 2;
        case CommandLine::Result::Run:
            break;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!std::getenv("SORVELO_CONTENT_DIR")) Application::SetContentPath(SORVELO_CONTENT_DIR);
    if (!options.headless && !HasDisplay()) {
        Log::Info("No display found: running headless");
        options.headless = true;
    }

    BackendOptions backend;
    backend.headless = options.headless;
    if (options.windowWidth > 0) {
        backend.width = options.windowWidth;
        backend.height = options.windowHeight;
    }
    if (!RenderSystem::Main().Open(backend)) Log::Error("Nothing to draw into: the run goes on undrawn");
    RenderSystem::Main().SetDrawOnlyWhenRead(!drawEveryFrame);
    if (!options.headless && !RenderSystem::Main().isWindowed()) {
        Log::Info("No window could be opened: running headless");
        options.headless = true;
    }

    Nivra::LoadingScene::Register();
    TarvikGames::Orvath::Config::RegisterLaunch();  // before the first scene
    Nivra::GameScene::Register();
    if (autoplay) Nivra::Autopilot::Install();
    if (options.headless) sorvelo_app::HeadlessTaps::Install(options.frames > 0 ? options.frames : EngineOptions::kDefaultHeadlessFrames);
    // Nobody to press the consent windows' buttons: the pilot accepts, a person does in the window.
    if (options.headless || autoplay) Nivra::ConsentPilot::Install();
    int code;
    {
        Engine engine(options);
        engine.SetScreenshotWriter([](const std::string& path) {
            std::error_code ec;
            std::filesystem::path folder = std::filesystem::path(path).parent_path();
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);  // a failure shows in the save
            return RenderSystem::Main().SaveScreenshot(path);
        });
        Log::Info(std::string("Sorvelo ") + Application::version() + (options.headless ? ", headless" : ", window"));
        const auto started = std::chrono::steady_clock::now();
        code = engine.Run();
        if (autoplay) {
            const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // On stdout, after the log: the last line a person running ./play sees.
            std::printf("%s\n", Nivra::Autopilot::Summary(real, Time::timeAsDouble()).c_str());
        }
    }
    RenderSystem::Main().Close();
    return code;
}
