// The interface in the shipped scene: the canvas the scene builds, the demo
// panel opened from the debug console, scripted presses on its button, and
// the rule that a press on the interface never draws a ramp.
#include "GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/UIDemo.h"
#include "gameplay/RampDrawing.h"

namespace Nivra::testing {
namespace {

class GameSceneInterfaceTest : public GameRunTest {
protected:
    // Looks the component up on each call. The result is null when there is no object named UI or
    // it has no UIDemo, so the tests assert on it before going further.
    engine::ui::UIDemo* Demo() {
        auto* go = engine::GameObject::Find("UI");
        return go ? go->GetComponent<engine::ui::UIDemo>() : nullptr;
    }
    // Presses at `p` in the next frame and releases in the one after.
    void TapAt(engine::Vector2 p) {
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        // Frame numbers in a script are absolute. If the current frame is 30, the press comes at
        // 31 and the release at 32, so a caller has to run at least two frames for the whole tap
        // to happen.
        tap.Press(now + 1, p).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
    }
};

// Three presses are compared: one on the button, one on the backdrop, and one at the backdrop's
// point after closing the panel. The last one shows that this spot does draw when nothing covers
// it.
TEST_F(GameSceneInterfaceTest, TheDemoPanelFromTheConsoleTakesPressesThatNeverDrawARamp) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    // A level has to be running, otherwise a press that draws nothing would prove little about the
    // panel.
    game.StartLevel(false);
    Frames(1);
    ASSERT_NE(Demo(), nullptr);
    ASSERT_EQ(engine::ui::Canvas::ActiveCanvases().size(), 1u);

    EXPECT_EQ(engine::DebugConsole::Main().Execute("ShowUIDemo"), engine::ConsoleStatus::Ok);
    Frames(30);
    ASSERT_TRUE(Demo()->isShown());
    engine::GameObject* play = Demo()->panel()->transform()->FindDeep("Play")->gameObject();
    engine::Vector3 at = engine::ui::RectOf(play)->worldPosition();

    TapAt({at.x, at.y});
    // Collected with |= over the frames, because the drawing flag may be set for part of the press
    // only and be clear again by the end.
    bool drew = false;
    // Four frames cover the press, the release and two frames after it.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        drew |= game.Drawing().IsDrawingPlatform;
    }
    EXPECT_EQ(Demo()->clicks(), 1) << "one press, one click";
    EXPECT_FALSE(drew) << "the press was the button's";

    // The backdrop covers the screen: a press anywhere belongs to the panel.
    engine::ScriptedInput hold;
    int now = engine::Input::frameNumber();
    // Held from frame now+1 to now+4, longer than the tap, so a ramp would have time to start. The
    // five frames below run past the release.
    hold.Press(now + 1, {300, 900}).Release(now + 4);
    engine::Input::SetScript(std::move(hold));
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        drew |= game.Drawing().IsDrawingPlatform;
    }
    EXPECT_FALSE(drew);
    // Still the one click from before: the backdrop takes the press without passing it to the
    // button.
    EXPECT_EQ(Demo()->clicks(), 1);

    // Closed, the same press draws.
    engine::DebugConsole::Main().Execute("HideUIDemo");
    Frames(1);
    EXPECT_FALSE(Demo()->isShown());
    // Read again because frames have passed since the last script, and the old number would place
    // the press in the past.
    now = engine::Input::frameNumber();
    engine::ScriptedInput again;
    again.Press(now + 1, {300, 900}).Release(now + 4);
    engine::Input::SetScript(std::move(again));
    // Stops at now+3, one frame before the release, so the press is still held. Since drew was
    // false until here, a true now comes from this press.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        drew |= game.Drawing().IsDrawingPlatform;
    }
    EXPECT_TRUE(drew) << "without the panel the world takes the press";
}

TEST_F(GameSceneInterfaceTest, ATapOnThePanelDoesNotStartTheLevelFromTheStartScreen) {
    GameController& game = StartedGame();
    Frames(2);
    // Without this the later check that the level has not started would have no meaning.
    ASSERT_FALSE(game.IsLevelPlaying);
    engine::DebugConsole::Main().Execute("ShowUIDemo");
    Frames(30);
    engine::GameObject* play = Demo()->panel()->transform()->FindDeep("Play")->gameObject();
    const engine::Vector3 at = engine::ui::RectOf(play)->worldPosition();
    TapAt({at.x, at.y});
    Frames(5);
    EXPECT_EQ(Demo()->clicks(), 1);
    EXPECT_FALSE(game.IsLevelPlaying) << "the tap was the button's";
    engine::DebugConsole::Main().Execute("HideUIDemo");
    Frames(2);
    // On the start screen a tap on the world starts the level, so this second tap proves that the
    // first one was kept from the world by the panel and not lost for another reason.
    TapAt({540, 900});
    Frames(5);
    EXPECT_TRUE(game.IsLevelPlaying) << "a tap on the world starts it";
}

TEST_F(GameSceneInterfaceTest, TheDemoPanelFitsTallAndWideWindows) {
    StartedGame();
    engine::DebugConsole::Main().Execute("ShowUIDemo");
    Frames(30);
    ASSERT_TRUE(Demo() && Demo()->isShown());
    // The heights are 1.78, 1.33 and 2.22 times the widths, so the layout is tried at a common
    // phone shape, a squarer one and a very tall one.
    for (engine::Vector2 size : {engine::Vector2(540, 960), engine::Vector2(1200, 1600), engine::Vector2(1080, 2400)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // No frame runs between the resize and the measurements, so the canvases are brought to
        // the new size by hand. Otherwise the rectangles would be those of the previous window.
        engine::ui::Canvas::RefreshAll();
        // Every element of the panel is on screen, and the panel's parts stay inside it.
        engine::GameObject* panel = Demo()->panel()->transform()->FindDeep("Panel")->gameObject();
        engine::Rect outer = engine::ui::RectOf(panel)->WorldRect();
        for (auto* rt : Demo()->panel()->GetComponentsInChildren<engine::ui::RectTransform>()) {
            engine::Rect r = rt->WorldRect();
            // Half a pixel of tolerance absorbs rounding at the screen edge. The comparison with
            // the panel's own rectangle further down has none.
            EXPECT_GE(r.xMin(), -0.5f) << rt->name();
            EXPECT_GE(r.yMin(), -0.5f) << rt->name();
            EXPECT_LE(r.xMax(), size.x + 0.5f) << rt->name();
            EXPECT_LE(r.yMax(), size.y + 0.5f) << rt->name();
        }
        for (const char* inner : {"Play", "Clicks", "Body", "Ring", "Icons"}) {
            engine::Rect r = engine::ui::RectOf(panel->transform()->FindDeep(inner)->gameObject())->WorldRect();
            EXPECT_GE(r.xMin(), outer.xMin()) << inner;
            EXPECT_LE(r.xMax(), outer.xMax()) << inner;
            EXPECT_GE(r.yMin(), outer.yMin()) << inner;
            EXPECT_LE(r.yMax(), outer.yMax()) << inner;
        }
        // Play and the texts above it do not overlap.
        engine::Rect play = engine::ui::RectOf(panel->transform()->FindDeep("Play")->gameObject())->WorldRect();
        engine::Rect clicks = engine::ui::RectOf(panel->transform()->FindDeep("Clicks")->gameObject())->WorldRect();
        EXPECT_FALSE(play.Overlaps(clicks));
    }
    // The screen size is static state and would carry over into the tests that follow.
    engine::Screen::ResetForTests();
}

TEST_F(GameSceneInterfaceTest, TheShopDemoPagesWithScriptedDragsAndPlaysItsClip) {
    StartedGame();
    EXPECT_EQ(engine::DebugConsole::Main().Execute("ShowUIShopDemo"), engine::ConsoleStatus::Ok);
    Frames(2);
    ASSERT_TRUE(Demo()->shop());
    engine::Transform* shop = Demo()->shop()->transform();
    auto* scroll = shop->FindDeep("Viewport")->gameObject()->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Four full pages hold 36 items and the remaining 4 need a fifth page.
    EXPECT_EQ(scroll->pageCount(), 5) << "40 items, 9 a page";
    EXPECT_EQ(shop->FindDeep("Pages")->childCount(), 5);
    int items = 0;
    // Adding up the children of the pages shows that no item was dropped or placed twice in the
    // split.
    for (engine::Transform* page : shop->FindDeep("Pages")->children()) items += page->childCount();
    EXPECT_EQ(items, engine::ui::UIDemo::kShopItems);

    auto* player = shop->FindDeep("Screen")->gameObject()->GetComponent<engine::ui::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    Frames(20);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());

    // A quick swipe to the left, then another: two pages on.
    const engine::Vector3 c = engine::ui::RectOf(scroll)->worldPosition();
    for (int swipe = 0; swipe < 2; ++swipe) {
        engine::ScriptedInput drag;
        const int now = engine::Input::frameNumber();
        // Moves 300 units to the left from one side of the viewport's centre to the other, over
        // frames now+1 to now+6, and lets go one frame later.
        drag.Drag(now + 1, now + 6, {c.x + 150, c.y}, {c.x - 150, c.y}).Release(now + 7);
        engine::Input::SetScript(std::move(drag));
        // Runs well past the release at now+7, which leaves the page time to settle before the
        // next swipe takes its own frame number.
        Frames(40);
    }
    EXPECT_EQ(scroll->pageIndex(), 2);
    // The change counter must agree with the index: one change for each swipe, with no extra
    // notice while a page settles.
    EXPECT_EQ(Demo()->shopPageChanges(), 2);
    engine::DebugConsole::Main().Execute("HideUIShopDemo");
    Frames(1);
    EXPECT_FALSE(Demo()->shop());
}

}  // namespace
}  // namespace Nivra::testing
