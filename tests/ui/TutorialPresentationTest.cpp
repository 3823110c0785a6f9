// The tutorial's presentation pieces as the shipped scene builds them: the
// minimap, the clip pop-up, the capture hand and the flip-book.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VideoPlayer.h"
#include "ui/tutorial/MiniMap.h"
#include "ui/tutorial/SpriteBook.h"
#include "ui/tutorial/TutoPopUp.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/UAHandScript.h"

using namespace Nivra;

namespace {

// Starts the game's scene and drives the tutorial widgets through their own calls, then reads back
// the state they expose. StartedGame comes before any look-up of a scene widget, and Frames lets
// time pass. The minimap test feeds progress by hand before a ridden level feeds it. The pop-up
// test counts close callbacks over two showings, the hand test goes through the console and a fed
// pointer, and the flip-book test builds its own object.
class TutorialPresentationTest : public Nivra::testing::GameRunTest {};

TEST_F(TutorialPresentationTest, TheMinimapNeverMovesBackWithinALevelAndStartsOverAtTheNext) {
    GameController& game = StartedGame();
    MiniMap* map = game.MiniMap.Get();
    ASSERT_TRUE(map);
    Frames(1);
    // With a half length of zero the start, middle and end of the bar would coincide and the
    // position checks would prove nothing.
    ASSERT_GT(map->barHalfLength, 0);
    const float half = map->barHalfLength;
    map->Refresh(0.5f);
    EXPECT_FLOAT_EQ(map->Fill(), 0.5f);
    // The bar runs from -half to half, so a fill of 0.5 puts the marker at -half + 0.5 * 2 * half
    // = 0.
    EXPECT_NEAR(map->RunningMan->anchoredPosition().x, 0, 1e-3);
    map->Refresh(0.2f);  // a respawn further back
    EXPECT_FLOAT_EQ(map->Fill(), 0.5f);
    map->Refresh(1.4f);  // past the end: the marker stays at the end
    EXPECT_NEAR(map->RunningMan->anchoredPosition().x, half, 1e-3);
    EXPECT_FLOAT_EQ(map->RunningMan->anchoredPosition().y, map->runningManOffsetY);
    game.SetSaveLevel(1);
    game.StartLevel(false);
    // Starting a level is what clears the fill; Refresh alone kept the higher value above.
    EXPECT_FLOAT_EQ(map->Fill(), 0);
    EXPECT_NEAR(map->RunningMan->anchoredPosition().x, -half, 1e-3);
    // Riding moves it forward.
    ASSERT_TRUE(FramesUntil([&] { return map->Fill() > 0.02f; }, 600));
}

TEST_F(TutorialPresentationTest, PreparingAClipWhileThePopUpShowsHidesItAndAnUnknownClipClosesIt) {
    StartedGame();
    TutoPopUp* popUp = TutorialManager::Instance()->TutoPopUp.Get();
    ASSERT_TRUE(popUp);
    popUp->PrepareVideo("DrawRamp");
    int called = 0;
    popUp->ShowVideo(false, [&] { ++called; });
    EXPECT_TRUE(popUp->IsActive);
    popUp->PrepareVideo("JumpGap");
    EXPECT_FALSE(popUp->IsActive);
    EXPECT_EQ(called, 0) << "hiding to prepare is no close";
    EXPECT_EQ(popUp->Player->clipName(), "JumpGap");

    engine::LogCapture log;
    popUp->ShowVideo(false, [&] { ++called; });
    popUp->PrepareVideo("NoSuchClip");
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tuto video error with message : "));
    EXPECT_FALSE(popUp->IsActive) << "an error closes an available pop-up";
    // The count was still 0 after the first showing was hidden, so 1 means that only the second
    // callback ran, and only once.
    EXPECT_EQ(called, 1);
}

TEST_F(TutorialPresentationTest, TheCaptureHandFollowsThePointerOnlyWhenForced) {
    StartedGame();
    UAHandScript* hand = UAHandScript::Instance();
    ASSERT_TRUE(hand);
    Frames(1);
    EXPECT_FALSE(hand->gameObject()->activeSelf()) << "hidden before the console asks";
    engine::DebugConsole::Main().Execute("ShowUAHand on");
    EXPECT_TRUE(hand->ForceShow);
    engine::Input::FeedPointer(false, {300, 700});
    Frames(30);
    const engine::Vector3 at = hand->UAHandRoot->transform()->position();
    EXPECT_NEAR(at.x, 300, 2);
    EXPECT_GT(hand->UAHand->color().a, 0.9f);
}

TEST_F(TutorialPresentationTest, FlipBookNamesStayInsideTheContentFolder) {
    // Empty, parent folder, both kinds of separator and a whole address are refused; letters,
    // digits, underscore and hyphen pass below.
    for (const char* bad : {"", "../secret", "a/b", "a\\b", "..", "http://host/x"})
        EXPECT_FALSE(SpriteBook::IsSafeName(bad)) << bad;
    for (const char* good : {"DrawRamp", "jump_gap-2"}) EXPECT_TRUE(SpriteBook::IsSafeName(good)) << good;
    StartedGame();
    auto* go = engine::GameObject::Create("Book");
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* book = go->AddComponent<SpriteBook>();
    book->Image = image;
    book->ShowTuto();  // nothing loaded yet: loads, then shows
    ASSERT_TRUE(book->tex);
    EXPECT_EQ(book->tex->width(), 1024);
    EXPECT_TRUE(book->Playing());
    EXPECT_EQ(book->ShownFrame(), 0);
    // Three delays make 0.15 s. Frames count from 0, so frame 3 is the fourth picture.
    book->DelayBewteenSprites = 0.05f;
    Frames(10);  // past three delays: the last frame
    EXPECT_EQ(book->ShownFrame(), 3);
    book->PrepareTuto("../../etc/passwd");
    // The refused name is still remembered as the current one; only its loading is refused.
    EXPECT_EQ(book->_currentTuto, "../../etc/passwd");
    EXPECT_EQ(book->tex->width(), 1024) << "a refused name leaves the blank strip";
    book->DestroyTexture();
    EXPECT_FALSE(book->tex);
    EXPECT_FALSE(book->Playing());
}

}  // namespace
