// The shop's two tabs and the new-skin pop-up drawn by the shipped scene at
// three screen sizes, checked on a few pixels (SORVELO_KEEP_TEST_FILES keeps
// the pictures to look at).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "../../../engine/render/RenderTestSupport.h"
#include "../../../frame/SizedScreenshotTest.h"
#include "ShopTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "ui/meta/shop/ShopPictos.h"

namespace Nivra::testing {
namespace {

using ::rendertest::Near;
using ::rendertest::Png;

// For each screen size the test starts the engine, sets up one save, photographs both tabs and two
// pop-ups, and shuts everything down again. Colours are sampled at a point found from the live
// widget and scaled by its width, so the same spot is hit at each resolution. The picture helpers
// come from the sized base class, and the shop helpers from ShopSceneTest beneath it.
class ShopScreenshotTest : public SizedScreenshotTest<ShopSceneTest> {
protected:
    ShopScreenshotTest() : SizedScreenshotTest("shop") {}
    std::string Shot(const std::string& name) { return ShotAfter(40, name); }
};

TEST_F(ShopScreenshotTest, BothTabsAndANewSkinAtThreeSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1200, 1600}}) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(tag);
        StartSized(size.w, size.h);
        Own({"Base", "Polar"}, {"Ice"});
        // One balance serves both tabs: 6000 covers the 5000 character price but not the 7000 ramp
        // price, so the button is green on the first tab and grey on the second.
        SetCoins(6000);
        Shop().Open(0, 0, true);
        // Every skin's picture is filmed in the first frames of the first opening.
        EXPECT_TRUE(FramesUntil([] { return ShopPictos::Instance()->Pending() == 0; }, 300));
        Png characters(Shot("characters_" + tag + ".png"));
        ASSERT_TRUE(characters.ok());
        int x, y;
        PixelOf(Shop().UnlockRandomSkinButton->gameObject(), x, y);
        // The sample lies 200/540, about 37 percent, of the button's width to the left of its
        // PixelOf point. A button 270 wide gives a unit of 0.5 and an offset of 100.
        const float unit = engine::ui::RectOf(Shop().UnlockRandomSkinButton.Get())->WorldRect().width / 540;
        EXPECT_TRUE(Near(characters.at(x - static_cast<int>(200 * unit), y), engine::ui::Palette::Success, 14))
            << "the affordable buy button is green";
        // The lookup goes through the panel on display, so it relies on Polar being on the first
        // character panel.
        SkinButton* polar = Shop().CurrentPanelObject()->GetButtonForObject(ShopManager::GetSkinWithName("Polar").get());
        EXPECT_TRUE(ShopPictos::Instance()->IsFilmed(*polar->CurrentSkinObject()));

        Tap(Shop().Tabs()[1]->gameObject(), 2);
        Png ramps(Shot("ramps_" + tag + ".png"));
        ASSERT_TRUE(ramps.ok());
        PixelOf(Shop().UnlockRandomSkinButton->gameObject(), x, y);
        EXPECT_TRUE(Near(ramps.at(x - static_cast<int>(200 * unit), y), engine::ui::Palette::Locked, 14))
            << "6000 coins buy no ramp: the button is greyed";

        NewSkin().Show(ShopManager::GetSkinWithName("King"), nullptr);
        Png popup(Shot("newskin_" + tag + ".png"));
        ASSERT_TRUE(popup.ok());
        PixelOf(NewSkin().YesButton->gameObject(), x, y);
        const float yesUnit = engine::ui::RectOf(NewSkin().YesButton.Get())->WorldRect().width / 560;
        EXPECT_TRUE(Near(popup.at(x - static_cast<int>(200 * yesUnit), y), engine::ui::Palette::Success, 14));
        // The pop-up must be answered before the next Show, because a skin shown while another is
        // up is queued and the picture would still hold King.
        NewSkin().OnNoButtonClicked();
        NewSkin().Show(ShopManager::GetSkinWithName("Gold"), nullptr);
        Png ramp(Shot("newramp_" + tag + ".png"));
        EXPECT_TRUE(ramp.ok());
        NewSkin().OnNoButtonClicked();
        // The engine and the render system are both shut down here, because the next size starts
        // its own.
        StopEngine();
        engine::RenderSystem::Main().Close();
    }
}

}  // namespace
}  // namespace Nivra::testing
