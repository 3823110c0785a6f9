// Pictures of the shipped game: the four worlds' looks and a death, drawn
// headless (SORVELO_KEEP_TEST_FILES=1 keeps them and prints where).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/CharacterAnimController.h"
#include "gameplay/EnvironmentsManager.h"
#include "gameplay/Ramp.h"

using namespace Nivra;

namespace {

// Plays the real game scene and draws it in portrait format. Colour counts catch empty pictures,
// and one sampled sky pixel tells the worlds apart.
class LooksScreenshotTest : public Nivra::testing::GameRunTest {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        GameRunTest::SetUp();
        engine::Screen::SetSize(kW, kH);
        engine::BackendOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
        out_ = std::filesystem::temp_directory_path() / ("sorvelo-looks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        // The game is taken down while the renderer is still open; the render settings and the
        // screen size go back to their defaults afterwards.
        GameRunTest::TearDown();
        engine::RenderSystem::Main().Close();
        engine::RenderSettings::Reset();
        engine::Screen::ResetForTests();
        std::error_code ec;
        if (std::getenv("SORVELO_KEEP_TEST_FILES")) std::printf("kept %s\n", out_.c_str());
        else std::filesystem::remove_all(out_, ec);
    }

    // Draws a fresh frame before saving, so the picture shows the state at the call. A failed save
    // is recorded but the path is still returned; with no file there, Colours then answers 0.
    std::string Shot(const std::string& name) {
        engine::RenderSystem::Main().RenderFrame();
        const std::string file = (out_ / (name + ".png")).string();
        EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
        return file;
    }
    // Distinct colours sampled on a grid, and the colour near the top corner.
    static int Colours(const std::string& path, uint32_t* sky = nullptr) {
        SDL_Surface* s = IMG_Load(path.c_str());
        // `sky` stays untouched on this path, so callers give it a value beforehand.
        if (!s) return 0;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        // Steps by pitch from row to row, since rows may be padded. The coordinates must lie
        // inside the picture; there is no check here.
        auto at = [&](int x, int y) {
            return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4);
        };
        std::set<uint32_t> seen;
        // A 540 by 960 picture gives 78 by 138 samples, quick to read but dense enough to meet
        // larger shapes.
        for (int y = 0; y < c->h; y += 7)
            for (int x = 0; x < c->w; x += 7) seen.insert(at(x, y));
        // Taken in the middle of the width, 4 rows down: (270, 4) at this size. It has to be read
        // before the surface is freed.
        if (sky) *sky = at(c->w / 2, 4);
        SDL_FreeSurface(c);
        return static_cast<int>(seen.size());
    }
    std::filesystem::path out_;
};

TEST_F(LooksScreenshotTest, FourWorldsLookDistinctAndADeathRagdolls) {
    GameController& game = StartedGame();
    EnvironmentsManager* env = EnvironmentsManager::Instance();
    ASSERT_TRUE(env);
    ASSERT_GE(env->Sets.size(), 4u);
    std::set<uint32_t> skies;
    for (int world = 0; world < 4; ++world) {
        // The first level of a world, counting levels from 1. With five levels to a world these
        // would be 1, 6, 11 and 16.
        game.SetSaveLevel(world * game.MiniWorldSize + 1);
        game.StartLevel(false);
        Frames(30);
        EXPECT_EQ(env->CurrentIndex, world);
        uint32_t sky = 0;
        EXPECT_GT(Colours(Shot("world" + std::to_string(world)), &sky), 40) << "world " << world;
        skies.insert(sky);
    }
    // The set merges equal values, so four entries mean that no two worlds share the sampled
    // colour.
    EXPECT_EQ(skies.size(), 4u) << "each world has its own sky";

    // A decorated ramp ahead of a character wearing a hat.
    int king = -1;
    // Looked up by name, so the skin's place in the shop may change. Without a match the index
    // stays -1 and the check below ends the test.
    for (size_t i = 0; i < game.ShopItems.CharacterSkins.size(); ++i)
        if (game.ShopItems.CharacterSkins[i]->Name == "King") king = static_cast<int>(i);
    ASSERT_GE(king, 0);
    game.SetCharacterSkin(king, true);
    std::shared_ptr<RampSkin> garden;
    for (auto& r : game.ShopItems.RampSkins)
        if (r->Name == "Garden") garden = r->Skin;
    ASSERT_TRUE(garden && !garden->SprinklePrefabs.empty());
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(player && player->AnimController);
    const engine::Vector3 at = player->transform()->position();
    auto* rampObject = engine::GameObject::Create("ShotRamp");
    Ramp* ramp = rampObject->AddComponent<Ramp>();
    ramp->Init(garden, 0, false, false, false, true, false);
    // The ramp starts 2 units ahead of the character and 2.5 above it, and rises by 1 over a run
    // of 10. Its ends are set before the decorations are spawned because their number depends on
    // the slope.
    ramp->StartPos = at + engine::Vector3(2, 2.5f, 0);
    ramp->EndPos = at + engine::Vector3(12, 3.5f, 0);
    ramp->Refresh();
    ramp->SpawnSprinkles();
    EXPECT_FALSE(ramp->_sprinkles.empty());
    Frames(40);
    EXPECT_GT(Colours(Shot("ramp")), 40);

    // Read again because 40 frames of play have passed since the pointer was taken.
    player = game.playerReference.Get();
    ASSERT_TRUE(player && player->AnimController);
    player->Die();
    // Gives the ragdoll time to fall, so the picture shows more than the first moment of the
    // death.
    Frames(45);
    EXPECT_TRUE(player->AnimController->RagdollActive());
    EXPECT_GT(Colours(Shot("death")), 40);
}

}  // namespace
