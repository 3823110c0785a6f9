// The message, rating and settings pop-ups drawn by the shipped scene at three
// screen sizes, checked on a few pixels (SORVELO_KEEP_TEST_FILES keeps the
// pictures to look at).
#include <gtest/gtest.h>

#include "../engine/render/RenderTestSupport.h"
#include "../frame/SizedScreenshotTest.h"
#include "UIFrameTestSupport.h"
#include "engine/ui/Palette.h"

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;

// Draws the message, rating and settings pop-ups in a freshly started engine for each screen size
// and compares chosen pixels with the palette. Sample points start from a control's centre and
// move by offsets scaled to its drawn width, so the same numbers work at every size. Each pass
// closes one pop-up before it opens the next, and shuts the engine and the renderer down at its
// end.
class PopUpScreenshotTest : public SizedScreenshotTest<UIFrameTest> {
protected:
    PopUpScreenshotTest() : SizedScreenshotTest("popups") {}
    std::string Shot(const std::string& name) { return ShotAfter(25, name); }
};

TEST_F(PopUpScreenshotTest, MessageRatingAndSettingsAtThreeSizes) {
    struct Size {
        int w, h;
    };
    // Two sizes share the 9:16 shape at full and half resolution; the third is a wider 3:4, which
    // changes the layout's proportions.
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        StartSized(size.w, size.h);
        ASSERT_EQ(engine::Screen::width(), size.w);
        // Taken before any pop-up opens, as the reference for how much the backdrop darkens the
        // corner.
        Png before(Shot("start_" + tag + ".png"));

        PopUpInfo* message = UI().ShowMessage("Ice run", "Do you want to exit Sorvelo?", "Yes", "No", nullptr, nullptr);
        ASSERT_NE(message, nullptr);
        Png shot(Shot("message_" + tag + ".png"));
        ASSERT_TRUE(shot.ok() && before.ok());
        // The backdrop dims the corner; the panel is white; the buttons are in their colours.
        EXPECT_LT(shot.at(4, 4).r + shot.at(4, 4).g + shot.at(4, 4).b,
                  before.at(4, 4).r + before.at(4, 4).g + before.at(4, 4).b - 60);
        int x, y;
        PixelOf(message->BG.Get(), x, y);
        // Sampled a fifth of the screen's width left of the panel's centre, 216 pixels at 1080.
        EXPECT_TRUE(Near(shot.at(x - engine::Screen::width() / 5, y), engine::ui::Palette::Panel, 6));
        PixelOf(message->AcceptButton->gameObject(), x, y);
        // Scale of the drawn button, 1 when it is 360 wide. Drawn 180 wide it gives 0.5, and the
        // offset of 120 becomes 60 pixels, still inside the button's half width of 90.
        const float unit = engine::ui::RectOf(message->AcceptButton.Get())->WorldRect().width / 360;
        EXPECT_TRUE(Near(shot.at(x - static_cast<int>(120 * unit), y), engine::ui::Palette::Success, 12));
        PixelOf(message->CloseButton->gameObject(), x, y);
        EXPECT_TRUE(Near(shot.at(x + static_cast<int>(40 * unit), y), engine::ui::Palette::Danger, 12));
        // Declines and so dismisses the message, which leaves the screen free for the rating
        // question.
        UI().AnswerMessage(false);

        UI().ShowRatingMessage("", "Do you like Sorvelo?", "Yes", "No", nullptr, nullptr);
        Png rating(Shot("rating_" + tag + ".png"));
        EXPECT_TRUE(rating.ok());
        UI().AnswerMessage(false);

        GameController::Instance()->GetSave()->SoundActive = true;  // the previous size turned it off
        UI().OpenPopUpSettings();
        Png settings(Shot("settings_" + tag + ".png"));
        ASSERT_TRUE(settings.ok());
        PixelOf(UI().PopUpSettings->SoundButton->gameObject(), x, y);
        const float scale = engine::ui::RectOf(UI().PopUpSettings->SoundButton.Get())->WorldRect().width / 220;
        // Half the button is 110 in these units, so 85 stays 25 inside the rim. Rows count
        // downwards, so subtracting moves up.
        const int below = y - static_cast<int>(85 * scale);  // inside the round switch, above its icon
        EXPECT_TRUE(Near(settings.at(x, below), engine::ui::Palette::Primary, 12))
            << x << "," << below << ": " << settings.at(x, below).r << " " << settings.at(x, below).g << " "
            << settings.at(x, below).b;
        UI().PopUpSettings->OnSoundButtonClicked();
        Png off(Shot("settings_off_" + tag + ".png"));
        // Reads the same pixel as before the click, so the change in colour comes from the switch
        // and not from another sample point.
        EXPECT_TRUE(Near(off.at(x, below), engine::ui::Palette::Locked, 12)) << "sound off shows grey";
        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
