// The chest room drawn by the shipped scene with two chests open (a coin
// prize and the skin) at three screen sizes, checked on a few pixels
// (SORVELO_KEEP_TEST_FILES keeps the pictures to look at).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "../../../frame/SizedScreenshotTest.h"
#include "../../../engine/render/RenderTestSupport.h"
#include "../../UIFrameTestSupport.h"
#include "engine/ui/Palette.h"
#include "ui/meta/chestroom/ChestCell.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/shop/NewSkinPopUp.h"

// Mesa's software GL driver keeps a few small blocks of its own past exit,
// depending on its threads' timing; the leak checker still watches ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;

class ChestRoomScreenshotTest : public SizedScreenshotTest<UIFrameTest> {
protected:
    ChestRoomScreenshotTest() : SizedScreenshotTest("chestroom") {}
    static void PixelOf(const engine::GameObject* go, int& x, int& y) {
        engine::Vector3 at = engine::ui::RectOf(go)->worldPosition();
        x = static_cast<int>(at.x);
        y = engine::Screen::height() - 1 - static_cast<int>(at.y);
    }
};

TEST_F(ChestRoomScreenshotTest, TwoChestsOpenAtThreeSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        StartSized(size.w, size.h);
        Save().KeyAmount = 3;
        UI().ShowScreen(ScreenType::ChestRoom, true, false);
        ChestRoom& room = *UI().ChestRoomRoot.Get();
        if (!room.IsShown()) room.Show();
        ASSERT_TRUE(room.IsShown());
        // A coin prize in the top-left chest, the skin in the centre one.
        int draws = 0;
        room.DrawValue = [&draws] { return draws++ == 0 ? 0.9f : 0.0f; };
        room.DrawIndex = [](int) { return 0; };
        Frames(5);
        engine::Transform* grid = room.ChestGrid.Get();
        ASSERT_EQ(grid->childCount(), 9);
        ChestCell* corner = grid->GetChild(0)->gameObject()->GetComponent<ChestCell>();
        ChestCell* centre = grid->GetChild(4)->gameObject()->GetComponent<ChestCell>();
        room.OnGetRandomBoxClicked(corner);
        Frames(20);
        room.OnGetRandomBoxClicked(centre);
        Frames(40);  // both reveals done (0.5 s)
        ASSERT_EQ(room.ClosedCount(), 7);
        // The skin won asks whether to wear it; answered "later", the room shows again.
        NewSkinPopUp* newSkin = NewSkinPopUp::Instance();
        ASSERT_TRUE(newSkin && newSkin->IsShown());
        newSkin->OnNoButtonClicked();
        Frames(40);
        ASSERT_FALSE(newSkin->IsShown());
        const std::string file = (out_ / ("chestroom_" + tag + ".png")).string();
        ASSERT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
        Png shot(file);
        ASSERT_TRUE(shot.ok());

        int x, y;
        // A closed chest's tile is the light tint; the main button is green.
        PixelOf(grid->GetChild(8)->gameObject(), x, y);
        const float unit = engine::ui::RectOf(grid->GetChild(8)->gameObject())->WorldRect().width / 220;
        EXPECT_TRUE(Near(shot.at(x - static_cast<int>(95 * unit), y), engine::ui::Palette::PanelTint, 14));
        PixelOf(room.ButtonRoot.Get(), x, y);
        EXPECT_TRUE(Near(shot.at(x - static_cast<int>(300 * unit), y - static_cast<int>(60 * unit)), engine::ui::Palette::Success, 14));
        // The whole room is on screen: the title above, the button inside the bottom edge.
        const engine::Rect button = engine::ui::RectOf(room.ButtonRoot.Get())->WorldRect();
        EXPECT_GT(button.y, 0.0f);
        EXPECT_LT(button.y + button.height, static_cast<float>(engine::Screen::height()));

        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
