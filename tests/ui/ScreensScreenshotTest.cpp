// The start screen (daily buttons folded and unfolded), the game screen's
// header, the new-world card and the end screen's way on, drawn by the
// shipped scene at three screen sizes and checked on a few pixels
// (SORVELO_KEEP_TEST_FILES keeps the pictures to look at).
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "../frame/SizedScreenshotTest.h"
#include "../engine/render/RenderTestSupport.h"
#include "ScreensTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/widgets/CollectButton.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;

class ScreensScreenshotTest : public SizedScreenshotTest<ScreensTest> {
protected:
    ScreensScreenshotTest() : SizedScreenshotTest("screens") {}
    Png Shot(const std::string& name) {
        Frames(40);  // slides and pop-ins have settled
        const std::string file = (out_ / name).string();
        EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
        return Png(file);
    }
    // The picture's pixel at the centre of a component's rectangle (pictures count rows from the top).
    static engine::Color ColorAt(const Png& png, const engine::Component* c, engine::Vector2 offset = {}) {
        const engine::Vector2 at = engine::ui::RectOf(c)->WorldRect().center() + offset;
        const auto p = png.at(static_cast<int>(at.x), engine::Screen::height() - 1 - static_cast<int>(at.y));
        return engine::Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1);
    }
    static bool Close(engine::Color a, engine::Color b, float tol = 0.08f) {
        return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
    }
};

TEST_F(ScreensScreenshotTest, TheScreensAtThreeSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        dir.Write("save.json", R"({"GameSave":{"LevelIdx":12,"LastLevelWorldUnlocked":10,"CurrencyAmount":350,"KeyAmount":2}})");
        StartSized(size.w, size.h);
        GameController& game = *GameController::Instance();
        // An earlier pass left a mission to claim, which the first start screen
        // opens: answered as a player would before the start screen is pictured.
        if (DailyMissionPopup* missions = UI().DailyMissionPopup.Get(); missions && missions->IsShown()) {
            missions->Hide();
            Frames(10);
        }
        Png start = Shot("start_" + tag + ".png");
        ASSERT_TRUE(start.ok());
        const float unit = engine::ui::RectOf(UI().PlayButton.Get())->WorldRect().width / 520;
        EXPECT_TRUE(Close(ColorAt(start, UI().PlayButton.Get(), {120 * unit, 0}), engine::ui::Palette::Success));
        const auto& dots = UI().WorldMap->LayoutFor5Levels->LevelsImages;
        EXPECT_TRUE(Close(ColorAt(start, dots[2].Get()), engine::ui::Palette::Primary)) << "the current level's dot";
        EXPECT_TRUE(Close(ColorAt(start, dots[0].Get()), engine::ui::Palette::Success)) << "a passed level's dot";
        EXPECT_TRUE(Close(ColorAt(start, UI().KeyImages[0].Get(), {0, 0}), engine::ui::Palette::Gold, 0.25f) ||
                    Close(ColorAt(start, UI().KeyImages[0].Get(), {-10 * unit, 10 * unit}), engine::ui::Palette::Gold, 0.25f))
            << "a held key in colour";

        UI().OnDailyButtonClicked();
        Png daily = Shot("start_daily_" + tag + ".png");
        EXPECT_TRUE(Shown(UI().DailyButtonsRoot));
        const engine::ui::RectTransform* panel = engine::ui::RectOf(UI().DailyButtonsRoot.Get());
        EXPECT_GE(panel->WorldRect().xMin(), 0);
        EXPECT_LE(panel->WorldRect().xMax(), size.w + 0.5f) << "the unfolded pair is on screen";
        UI().OnDailyButtonQuitClicked();
        Frames(40);

        UI().OnStartScreenClicked(false);
        ASSERT_TRUE(game.IsLevelPlaying);
        Png hud = Shot("hud_" + tag + ".png");
        EXPECT_TRUE(hud.ok());
        for (const engine::GameObject* box : {UI().IceRoot.Get(), UI().LevelText->gameObject(), UI().BoostBarRoot.Get()}) {
            const engine::Rect r = engine::ui::RectOf(box)->WorldRect();
            EXPECT_GE(r.xMin(), 0) << box->name();
            EXPECT_LE(r.xMax(), size.w + 0.5f) << box->name();
            EXPECT_LE(r.yMax(), size.h + 0.5f) << box->name();
        }
        game.LevelComplete(1);
        CustomButton* collect = EndScreenControl();
        ASSERT_NE(collect, nullptr);
        Png end = Shot("end_" + tag + ".png");
        EXPECT_FALSE(Shown(UI().StartScreen)) << "the start screen stays under the end screen";
        EXPECT_FALSE(UI().Header->gameObject()->activeInHierarchy()) << "no HUD header over the end screen";
        if (collect == UI().CollectButton.Get() && UI().CollectButton->Type == CollectButtonType::Classic)
            EXPECT_TRUE(Close(ColorAt(end, UI().CollectButton.Get(), {150 * unit, 0}),
                              engine::ui::Palette::Success));
        Press(collect, 4);
        ASSERT_TRUE(UntilStartScreen());
        // Today's missions open after the first win; answered, so the next start screen needs not wait for them.
        Frames(10);
        for (int i = 0; i < 5 && UI().NextButtonToPress() && UI().NextButtonToPress() != UI().PlayButton.Get(); ++i)
            Press(UI().NextButtonToPress(), 40);

        if (DailyMissionPopup* missions = UI().DailyMissionPopup.Get(); missions && missions->IsShown()) {
            missions->Hide();
            Frames(10);
        }
        game.SetSaveLevel(15);
        UI().ShowScreen(ScreenType::StartScreen, false, true);
        Png world = Shot("newworld_" + tag + ".png");
        ASSERT_TRUE(Shown(UI().NewWorldScreen));
        EXPECT_TRUE(Close(ColorAt(world, UI().NewWorldContinueButton.Get(), {150 * unit, 0}), engine::ui::Palette::Success));
        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
