/*
 * Draws small scenes off screen and turns the result into numbers a test can check. The fixture
 * opens the main render system before a test, MakeCamera and MakeMesh fill the active scene, and
 * Shot renders one frame into a PNG in the test's own directory. Png then decodes that file, and
 * Near compares a pixel with an engine colour. Scene manager, render settings, shader globals and
 * screen size are process-wide, so SetUp puts them into a known state before the system opens.
 */
#pragma once
// Shared helpers of the drawing tests: a clean scene and a small headless
// surface per test, objects with a mesh, and pixels read back from a PNG.
// Set SORVELO_KEEP_TEST_FILES=1 to keep the written screenshots for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A PNG read back into memory, RGBA; empty when it cannot be read.
class Png {
public:
    // A failed load or conversion returns early with w_ still 0, which is what ok() tests.
    explicit Png(const std::string& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return;
        // RGBA32 is red, green, blue, alpha in byte order on any platform, so at() can read the
        // channels as p[0] to p[3].
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) return;
        w_ = c->w;
        h_ = c->h;
        data_.resize(static_cast<size_t>(w_) * h_ * 4);
        // Copied row by row because a surface's pitch may exceed width * 4; data_ is packed, 864
        // bytes a row at width 216.
        for (int y = 0; y < h_; ++y)
            std::memcpy(&data_[static_cast<size_t>(y) * w_ * 4], static_cast<const uint8_t*>(c->pixels) + y * c->pitch,
                        static_cast<size_t>(w_) * 4);
        SDL_FreeSurface(c);
    }
    bool ok() const { return w_ > 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    // (x, y from the top); transparent black outside.
    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
        // At width 216, pixel (3, 1) starts at byte (1 * 216 + 3) * 4 = 876.
        const uint8_t* p = &data_[(static_cast<size_t>(y) * w_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> data_;
};

// Alpha is left out of the comparison. The tolerance is per channel, in steps of 255.
inline bool Near(const Rgba& p, engine::Color c, int tol = 3) {
    return std::abs(p.r - c.R8()) <= tol && std::abs(p.g - c.G8()) <= tol && std::abs(p.b - c.B8()) <= tol;
}

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kW = 216, kH = 384;  // a small portrait surface keeps tests fast

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvelo-render-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, hence the mutable string.
        char* made = ::mkdtemp(pattern.data());
        dir_ = made ? made : pattern;
        engine::Application::ConfigureForTests(dir_, dir_);
        engine::SceneManager::ResetForTests();
        engine::RenderSettings::Reset();
        engine::Shader::ClearGlobals();
        engine::Screen::SetSize(kW, kH);
        engine::BackendOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
    }
    void TearDown() override {
        engine::SceneManager::ResetForTests();
        engine::RenderSystem::Main().Close();
        engine::RenderSettings::Reset();
        engine::Screen::ResetForTests();
        if (std::getenv("SORVELO_KEEP_TEST_FILES")) {
            std::printf("kept %s\n", dir_.c_str());
        } else {
            // The error_code overload reports a failed removal through ec instead of throwing out
            // of TearDown.
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    engine::Scene& scene() { return engine::Scene::Active(); }
    std::string File(const std::string& name) const { return dir_ + "/" + name; }

    engine::Camera* MakeCamera(engine::Vector3 at, engine::Color background) {
        auto* go = engine::GameObject::Create("Main Camera");
        // The tag marks it as the main camera, which PixelOf looks up through Camera::main().
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    static std::shared_ptr<engine::Material> Unlit(engine::Color c) {
        auto m = std::make_shared<engine::Material>("Unlit/Color");
        m->SetColor(c);
        return m;
    }

    engine::MeshRenderer* MakeMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // Draws one frame and writes it; returns the file.
    std::string Shot(const std::string& name) {
        engine::RenderSystem::Main().RenderFrame();
        std::string path = File(name);
        // EXPECT, as a fatal assertion cannot be used in a function that returns a value. On
        // failure the path is still returned, and reading a missing file leaves Png empty.
        EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(path));
        return path;
    }

    // Screen point (y up) of a world point through the main camera, as PNG pixel.
    static void PixelOf(engine::Vector3 world, int& x, int& y) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        x = static_cast<int>(s.x);
        // Flips y up to rows counted from the top: screen y 0 becomes row 383, and 192 becomes
        // 191.
        y = kH - 1 - static_cast<int>(s.y);
    }

    std::string dir_;
};

}  // namespace rendertest
