// The end screen (a won level with its gift progress) and the revive offer
// drawn by the shipped scene at three screen sizes, checked on a few pixels
// (SORVELO_KEEP_TEST_FILES keeps the pictures to look at).
#include <gtest/gtest.h>

#include "../../frame/SizedScreenshotTest.h"
#include "ui/meta/daily/DailyMissionPopup.h"

#include <unistd.h>

#include <filesystem>

#include "../../engine/render/RenderTestSupport.h"
#include "EndScreenTestSupport.h"
#include "engine/ui/Palette.h"

// The software GL driver keeps a few blocks of its own (shader variants) past
// the context's end; the leak checker still sees every block of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;
using ::rendertest::Rgba;

class EndScreenScreenshotTest : public SizedScreenshotTest<EndScreenTest> {
protected:
    EndScreenScreenshotTest() : SizedScreenshotTest("endscreen") {}
    std::string Shot(const std::string& name) {
        const std::string file = (out_ / name).string();
        EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
        return file;
    }
    // The picture's pixel at a share of a widget's rectangle (0..1 from its lower left).
    static Rgba PixelAt(const Png& png, const engine::GameObject* go, float fx = 0.5f, float fy = 0.5f) {
        engine::Vector3 c[4];
        engine::ui::RectOf(go)->GetWorldCorners(c);
        const float x = c[0].x + (c[2].x - c[0].x) * fx, y = c[0].y + (c[2].y - c[0].y) * fy;
        return png.at(static_cast<int>(x), engine::Screen::height() - 1 - static_cast<int>(y));
    }
};

TEST_F(EndScreenScreenshotTest, WonEndScreenAndReviveOfferAtThreeSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        StartSized(size.w, size.h);
        GameController* game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(FramesUntil([] { return AdsManager::Instance()->IsRewardedAdAvailable(); }, 180));
        // Today's missions were seen (an earlier pass may have left one claimable,
        // which the first start screen opens): none stays over the pictures.
        Save().FirstTimeDailyMissionsShownToday = engine::DateTime::Now();
        if (DailyMissionPopup* missions = Ui().DailyMissionPopup.Get(); missions && missions->IsShown()) missions->Hide();
        Save().LevelIdx = 6;
        Save().HighScore = 150;
        Save().GiftRatio = 2;
        Save().RVMultCooldown = 1;
        game->GenerateNextLevel(6);
        Win(*game, 260);
        ASSERT_TRUE(UntilCollectChoice());
        Seconds(0.4f);  // the button's pop-in has settled
        Png won(Shot("won_" + tag + ".png"));
        ASSERT_TRUE(won.ok());
        EXPECT_EQ(TextOf(Ui().GiftText), "60%");
        EXPECT_TRUE(Near(PixelAt(won, Ui().CollectButton->AdRoot.Get(), 0.5f, 0.85f), engine::ui::Palette::Accent, 12))
            << "the video offer's yellow pill";
        EXPECT_TRUE(Near(PixelAt(won, Ui().GiftFill->gameObject(), 0.4f, 0.5f), engine::ui::Palette::Success, 12))
            << "the gift bar filled to 60%";
        EXPECT_FALSE(Near(PixelAt(won, Ui().GiftFill->gameObject(), 0.8f, 0.5f), engine::ui::Palette::Success, 40));
        EXPECT_TRUE(Near(PixelAt(won, Ui().CoinRewardRoot.Get()), engine::ui::Palette::Panel, 30))
            << "the white coin panel";
        Ui().OnNoThanksButtonClickedForRVMultiply();
        ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
        // A mission to claim opens its pop-up on the start screen: closed, as a player would.
        Seconds(0.2f);
        if (DailyMissionPopup* missions = Ui().DailyMissionPopup.Get(); missions && missions->IsShown()) missions->Hide();

        // A level without a new obstacle's clip, so nothing covers the offer.
        Save().LevelIdx = 1;
        game->GenerateNextLevel(1);
        Ui().OnStartScreenClicked(false);
        Seconds(0.5f);
        game->LevelFailed();
        Seconds(3);  // the refusal has faded in
        Png revive(Shot("revive_" + tag + ".png"));
        ASSERT_TRUE(revive.ok());
        EXPECT_TRUE(Near(PixelAt(revive, Ui().ReviveButton.Get(), 0.5f, 0.12f), engine::ui::Palette::Success, 12))
            << "the green revive button inside its ring";
        Ui().OnNoThanksButtonClicked(true);
        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
