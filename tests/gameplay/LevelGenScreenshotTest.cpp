// Generated levels drawn headless from the side, the whole course in slices,
// for a look (SORVELO_KEEP_TEST_FILES=1 keeps the pictures and prints where).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "LevelGenTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace levelgentest {
namespace {

// Runs on the level generator fixture with a headless renderer opened on top. A picture is judged
// by its number of distinct colours alone, which tells a drawn level from an empty background but
// says nothing about whether it looks right.
class LevelGenScreenshotTest : public LevelGenTest {
protected:
    // 1500 pixels over 150 world units gives 10 pixels per unit, so a picture is 60 units high.
    static constexpr int kW = 1500, kH = 600;
    // World units across one picture.
    static constexpr float kSliceWidth = 150;

    void SetUp() override {
        LevelGenTest::SetUp();
        engine::Screen::SetSize(kW, kH);
        engine::BackendOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
        // The process id in the name keeps test processes that run at the same time out of each
        // other's pictures.
        out_ = std::filesystem::temp_directory_path() / ("sorvelo-levelshots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        // The base class empties the scene first, while the renderer is still open; closing and
        // resetting the render state comes after.
        LevelGenTest::TearDown();
        engine::RenderSystem::Main().Close();
        engine::RenderSettings::Reset();
        engine::Screen::ResetForTests();
        std::error_code ec;
        if (std::getenv("SORVELO_KEEP_TEST_FILES")) std::printf("kept %s\n", out_.c_str());
        else std::filesystem::remove_all(out_, ec);
    }

    // Distinct colours in a picture, sampled on a grid: a blank one has one.
    static int Colours(const std::string& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        // An unreadable picture counts as 0 colours, so the caller's lower bound fails instead of
        // the test crashing.
        if (!s) return 0;
        // RGBA32 has four bytes per pixel whatever the file held, which the x * 4 offset and the
        // 32-bit read below depend on.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        std::set<uint32_t> seen;
        for (int y = 0; y < c->h; y += 7)
            for (int x = 0; x < c->w; x += 7)
                seen.insert(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4));
        SDL_FreeSurface(c);
        return static_cast<int>(seen.size());
    }

    std::filesystem::path out_;
};

TEST_F(LevelGenScreenshotTest, LevelsOneFiveTwentyAndOneTwentyFromTheSide) {
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // Half the visible height: 150 * 600 / 1500 / 2 = 30 units. kSliceWidth is a float and comes
    // first, so no step is an integer division.
    cam->orthographicSize = kSliceWidth * kH / kW / 2;
    cam->backgroundColor = engine::Color(0.62f, 0.8f, 0.95f, 1);
    // A constant 30 keeps the running time of the test out of the generated levels.
    builder->SecondsSinceStart = [] { return 30.0; };
    for (int level : {1, 5, 20, 120}) {
        const Difficulty d = DifficultyFor(builder->Tuning(), level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, builder->Tuning().HardcoreMode, d.chunks);
        Nivra::LevelGrid grid = Generate(ctx, d.chunks, d.floors);
        ASSERT_EQ(grid.size(), static_cast<size_t>(d.floors));
        const float top = builder->FloorHeight * static_cast<float>(d.floors - 1);
        int slice = 0;
        // Slices start 10 units before the origin and go on until 10 past the end line. With the
        // end line at 300 they start at -10, 140 and 290, three pictures.
        for (float x0 = -10; x0 < builder->EndLinePosX() + 10; x0 += kSliceWidth, ++slice) {
            // The camera sits in the middle of its slice: for x0 = -10 it stands at x = 65 and
            // sees -10 to 140, so neighbouring pictures meet without overlap.
            camObject->transform()->SetPosition({x0 + kSliceWidth / 2, top / 2 + 2, -100});
            engine::RenderSystem::Main().RenderFrame();
            const std::string file =
                (out_ / ("level" + std::to_string(level) + "_" + std::to_string(slice) + ".png")).string();
            ASSERT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
            EXPECT_GT(Colours(file), 8) << file << " shows the level";
        }
    }
}

}  // namespace
}  // namespace levelgentest
