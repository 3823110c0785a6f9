#pragma once
// A shipped-scene test that starts the game drawn headless at a chosen screen
// size and saves pictures into a folder of its own (SORVELO_KEEP_TEST_FILES
// keeps the folder to look at).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/app/Screen.h"

namespace Nivra::testing {

template <class Base>
class SizedScreenshotTest : public Base {
protected:
    // Names the pictures' folder: "sorvelo-<name>-<pid>".
    explicit SizedScreenshotTest(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        Base::SetUp();
        out_ = std::filesystem::temp_directory_path() / ("sorvelo-" + name_ + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        Base::TearDown();
        engine::Screen::SetSize(1080, 1920);
        std::error_code ec;
        if (std::getenv("SORVELO_KEEP_TEST_FILES"))
            std::printf("kept %s\n", out_.c_str());
        else
            std::filesystem::remove_all(out_, ec);
    }
    void StartSized(int w, int h) {
        this->AcceptConsentUnlessRecorded();
        engine::BackendOptions backend;
        backend.headless = true;
        backend.width = w;
        backend.height = h;
        ASSERT_TRUE(engine::RenderSystem::Main().Open(backend));
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        options.dataDir = this->dir.path();
        options.windowWidth = w;
        options.windowHeight = h;
        this->engine_ = std::make_unique<engine::Engine>(options);
        this->engine_->Start();
        this->Frames(1);
    }
    // Runs `settleFrames` (tweens end, pictures are filmed), then saves the frame.
    std::string ShotAfter(int settleFrames, const std::string& name) {
        this->Frames(settleFrames);
        const std::string file = (out_ / name).string();
        EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
        return file;
    }
    // Screen point of a widget's centre, from the top (as the picture is).
    static void PixelOf(const engine::GameObject* go, int& x, int& y) {
        engine::Vector3 at = engine::ui::RectOf(go)->worldPosition();
        x = static_cast<int>(at.x);
        y = engine::Screen::height() - 1 - static_cast<int>(at.y);
    }
    std::filesystem::path out_;

private:
    std::string name_;
};

}  // namespace Nivra::testing
