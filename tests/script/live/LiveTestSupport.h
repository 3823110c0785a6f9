#pragma once
// Shared helpers of the live-scripting tests: a clean scene and frame driver
// per test with the game's types registered, scripts run in the global
// context with their failure text, and a capture of the engine log.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "frame/GameTypes.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/hooks/ScriptEvent.h"
#include "script/interpreter/values/ScriptException.h"
#include "ProcessTempDir.h"

namespace livetest {

// Runs `text` as a statement list in the global context. Returns "" on
// success, else the failure with its inner failures (" ---> " between).
inline std::string RunScript(const std::string& text) {
    try {
        WexScript::Script script(text);
        script.Run();
        return "";
    } catch (...) {
        return WexScript::DescribeFailure(std::current_exception());
    }
}

inline int CountLines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const engine::LogLine& line : log.Lines()) n += line.text == text ? 1 : 0;
    return n;
}

inline bool HasLineContaining(const engine::LogCapture& log, engine::LogLevel level, const std::string& part) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

inline void ResetWorld() {
    engine::SceneManager::ResetForTests();
    engine::FrameHooks::ClearForTests();
    engine::TweenManager::Main().Clear();
    engine::DelayedCalls::Main().Clear();
}

class LiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Nivra::RegisterGameTypes();
        ResetWorld();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("script-live-test"), SORVELO_CONTENT_DIR);
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        engine_.reset();
        ResetWorld();
        log_.reset();
    }

    // The headless frame driver, started on first use.
    engine::Engine& Driver() {
        if (!engine_) {
            engine::EngineOptions o;
            o.headless = true;
            o.frames = 1000;
            o.headlessDelta = 0.02f;  // one fixed step per frame
            engine_ = std::make_unique<engine::Engine>(o);
            engine_->Start();
        }
        return *engine_;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Driver().RunFrame();
    }
    const engine::LogCapture& Log() const { return *log_; }
    int Count(const std::string& line) const { return CountLines(*log_, line); }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace livetest
