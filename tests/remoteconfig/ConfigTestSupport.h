#pragma once
// Shared pieces of the configuration tests: a registered fixture type whose
// static fields patches set ("Tuning.Chunks = 5"), a clean parsed state and
// alias table per test, and a capture of the engine log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "frame/GameTypes.h"
#include "frame/HugeNumber.h"
#include "remoteconfig/ConfigManager.h"
#include "remoteconfig/ReflectionPatcher.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace cfgtest {

struct Tuning {
    static inline int32_t Chunks = 0;
    static inline float Speed = 0;
    static inline std::string Label;
    static inline Nivra::HugeNumber Coins;
    static inline std::vector<std::string> Calls;

    static void Reset() {
        Chunks = 0;
        Speed = 0;
        Label.clear();
        Coins = Nivra::HugeNumber();
        Calls.clear();
    }
};

inline void RegisterFixtures() {
    static bool done = false;
    if (done) return;
    done = true;
    Nivra::RegisterGameTypes();
    engine::reflect::RegisterStatic("CfgFixture.Tuning")
        .Field("Chunks", &Tuning::Chunks)
        .Field("Speed", &Tuning::Speed)
        .Field("Label", &Tuning::Label)
        .Field("Coins", &Tuning::Coins)
        .StaticMethod("Note", +[](std::string text) { Tuning::Calls.push_back(std::move(text)); });
    WexScript::ScriptContext::AddUsing("CfgFixture.Tuning");
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtures();
        Tuning::Reset();
        Nivra::ConfigManager::ParseConfig("");
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        Nivra::ConfigManager::ParseConfig("");
        log_.reset();
    }

    // Lines at `level`, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : log_->Lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
    // The client's own error lines (the interpreter adds its own per failing node).
    std::vector<std::string> CfgErrors() const {
        std::vector<std::string> out;
        for (const std::string& line : Errors())
            if (line.rfind("CFG> ", 0) == 0) out.push_back(line);
        return out;
    }
    std::vector<std::string> Warnings() const { return Lines(engine::LogLevel::Warning); }
    engine::LogCapture& Log() { return *log_; }

private:
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace cfgtest
