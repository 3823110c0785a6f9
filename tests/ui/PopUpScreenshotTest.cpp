// The message, rating and settings pop-ups drawn by the shipped scene at three
// screen sizes, checked on a few pixels (SORVELO_KEEP_TEST_FILES keeps the
// pictures to look at).
#include <gtest/gtest.h>

#include "../engine/render/RenderTestSupport.h"
#include "UIFrameTestSupport.h"
#include "engine/ui/Palette.h"

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;

class PopUpScreenshotTest : public UIFrameTest {
protected:
    void SetUp() override {
        UIFrameTest::SetUp();
        out_ = std::filesystem::temp_directory_path() / ("sorvelo-popups-" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        UIFrameTest::TearDown();
        engine::Screen::SetSize(1080, 1920);
        std::error_code ec;
        if (std::getenv("SORVELO_KEEP_TEST_FILES"))
            std::printf("kept %s\n", out_.c_str());
        else
            std::filesystem::remove_all(out_, ec);
    }
    void StartSized(int w, int h) {
        AcceptConsentUnlessRecorded();
        engine::BackendOptions backend;
        backend.headless = true;
        backend.width = w;
        backend.height = h;
        ASSERT_TRUE(engine::RenderSystem::Main().Open(backend));
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        options.dataDir = dir.path();
        options.windowWidth = w;
        options.windowHeight = h;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        Frames(1);
    }
    std::string Shot(const std::string& name) {
        Frames(25);  // the pop-ins have settled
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
};

TEST_F(PopUpScreenshotTest, MessageRatingAndSettingsAtThreeSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        StartSized(size.w, size.h);
        ASSERT_EQ(engine::Screen::width(), size.w);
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
        EXPECT_TRUE(Near(shot.at(x - engine::Screen::width() / 5, y), engine::ui::Palette::Panel, 6));
        PixelOf(message->AcceptButton->gameObject(), x, y);
        const float unit = engine::ui::RectOf(message->AcceptButton.Get())->WorldRect().width / 360;
        EXPECT_TRUE(Near(shot.at(x - static_cast<int>(120 * unit), y), engine::ui::Palette::Success, 12));
        PixelOf(message->CloseButton->gameObject(), x, y);
        EXPECT_TRUE(Near(shot.at(x + static_cast<int>(40 * unit), y), engine::ui::Palette::Danger, 12));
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
        const int below = y - static_cast<int>(85 * scale);  // inside the round switch, above its icon
        EXPECT_TRUE(Near(settings.at(x, below), engine::ui::Palette::Primary, 12))
            << x << "," << below << ": " << settings.at(x, below).r << " " << settings.at(x, below).g << " "
            << settings.at(x, below).b;
        UI().PopUpSettings->OnSoundButtonClicked();
        Png off(Shot("settings_off_" + tag + ".png"));
        EXPECT_TRUE(Near(off.at(x, below), engine::ui::Palette::Locked, 12)) << "sound off shows grey";
        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
