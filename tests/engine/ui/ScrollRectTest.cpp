/*
 * Drives a ScrollRect with simulated pointer, wheel and code input, and reads the result from the
 * content's anchored x, the page index and the recorded page events. The fixture builds a row of
 * five button pages behind a mask. Drag plays a whole gesture and then advances the tween manager,
 * so a test sees the page at rest. The free-scrolling test turns page snapping off and steps the
 * ScrollRect itself through Tick.
 */
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A viewport 800 x 400 in the middle of the screen, five pages of 800 in a row.
class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas(0, false);
        // One canvas unit is a pixel here, so the viewport covers x 140 to 940 and y 760 to 1160,
        // and the gestures that start at (540, 960) begin inside it.
        Image* view = Box("Viewport", canvas->transform(), {0, 0}, {800, 400});
        view->gameObject()->AddComponent<Mask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->pageSnap = true;
        GameObject* content = CreateUIObject("Content", view->transform());
        // Anchoring and pivoting at the top left makes the anchored x read 0 on page 0 and -800
        // more for each page after it. The expected positions in the tests depend on this.
        RectOf(content)->SetAnchors({0, 1}, {0, 1});
        RectOf(content)->SetPivot({0, 1});
        RectOf(content)->SetSizeDelta({800, 400});
        content->AddComponent<HorizontalLayoutGroup>();
        // The fitter widens the content from 800 to the 4000 its five pages ask for; that width is
        // what gives the scroller something to page through.
        content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 5; ++i) {
            Image* page = Box("Page" + std::to_string(i), content->transform(), {0, 0}, {800, 400});
            // The field ends up holding the last page's button, but the pages share one counter,
            // so a click on whichever page is showing is counted.
            button = page->gameObject()->AddComponent<Button>();
            button->onClick.Add([this] { ++clicks; });
        }
        scroll->content = RectOf(content);
        scroll->onPageChanged.Add([this](int p) { pages.push_back(p); });
        canvas->Refresh();
    }
    // Drags from the centre by `dx` over `frames` frames, releases and lets the page tween finish.
    void Drag(float dx, int frames) {
        Gesture({540, 960}, {540 + dx, 960}, frames);
        // Frame() does not call the tween manager, so the snap has to be advanced here before the
        // content comes to rest.
        TweenManager::Main().Advance(1, 1);
        canvas->Refresh();
    }
    float ContentX() const { return scroll->content->anchoredPosition().x; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<int> pages;
};

TEST_F(ScrollRectTest, DragsEndOnAPageByDistanceAndSpeed) {
    ASSERT_EQ(scroll->pageCount(), 5);
    struct Case {
        const char* what;
        float dx;
        int frames;
        int page;  // after the drag, from the page before
    };
    // The rows form one sequence, each starting on the page where the previous one ended, so
    // reordering them changes the results. The -1700 drag starts on page 1 at -800 and reaches
    // -2500, nearest to page 3 at -2400. The flick of -150 covers 50 pixels a frame and turns a
    // page, while the same distance at 5 pixels a frame springs back.
    const Case cases[] = {
        {"short slow drag springs back", -150, 30, 0},
        {"slow drag past half a page", -450, 30, 1},
        {"quick flick of a short distance", -150, 3, 2},
        {"quick flick back", 150, 3, 1},
        {"long slow drag across two pages", -1700, 40, 3},
        {"flick past the last page stays on it", -600, 3, 4},
        {"flick forward at the end", -200, 2, 4},
        {"slow drag back past half", 500, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(c.dx, c.frames);
        EXPECT_EQ(scroll->pageIndex(), c.page);
        EXPECT_NEAR(ContentX(), -800.0f * c.page, 0.5f) << "the tween ends on the page";
    }
    // Eight drags give six events: the first and the seventh stay on their page, and the jump from
    // page 1 to 3 reports just its end.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 3, 4, 3})) << "one event per page change, none for staying";
    EXPECT_EQ(clicks, 0) << "drags that start on a button inside the content click nothing";
}

TEST_F(ScrollRectTest, ATapOnAnItemStillClicksAndCodeAndTheWheelTurnPages) {
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    scroll->GoToPage(3, false);
    canvas->Refresh();
    EXPECT_EQ(scroll->pageIndex(), 3);
    // The scroll range is 4000 - 800 = 3200, and page 3 lies 2400 into it, which is 0.75.
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.75f, 1e-3f);
    scroll->GoToPage(99, false);
    EXPECT_EQ(scroll->pageIndex(), 4) << "clamped";
    scroll->GoToPage(1, true);
    TweenManager::Main().Advance(0.1f, 0.1f);
    // After a tenth of a second the content must be strictly between page 4 at -3200 and page 1 at
    // -800, which shows that the turn is animated.
    EXPECT_GT(ContentX(), -3200 + 1) << "moving";
    EXPECT_LT(ContentX(), -800 - 1);
    TweenManager::Main().Advance(1, 1);
    EXPECT_NEAR(ContentX(), -800, 0.5f);
    // The pointer rests over the viewport without a press, so that the wheel has a target under
    // it.
    Input::FeedPointer(false, {540, 960});
    Input::FeedScroll({0, -1});  // wheel towards the user: next page
    Frame();
    TweenManager::Main().Advance(1, 1);
    EXPECT_EQ(scroll->pageIndex(), 2);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentX(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, AFreeListKeepsItsInertiaAndSpringsBackFromItsEdges) {
    scroll->pageSnap = false;
    Gesture({540, 960}, {300, 960}, 3);  // a flick to the left
    const float released = ContentX();
    EXPECT_LT(scroll->velocity().x, -1000);
    // Ticking directly moves the content with no pointer input, so the further 50 units can come
    // from inertia alone.
    for (int i = 0; i < 10; ++i) scroll->Tick(1.0f / 60.0f);
    EXPECT_LT(ContentX(), released - 50) << "keeps gliding after the release";
    // Dragged past the left edge it stretches less than the finger and comes back.
    scroll->SetNormalizedPosition({0, 0});
    Input::FeedPointer(true, {540, 960});
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::FeedPointer(true, {540.0f + 30 * i, 960});
        Frame();
    }
    // The finger has moved 300 pixels to the right from the left end; the content must follow, but
    // by less than that.
    EXPECT_GT(ContentX(), 0);
    EXPECT_LT(ContentX(), 300) << "rubber band";
    Input::FeedPointer(false, {840, 960});
    Frame();
    for (int i = 0; i < 120; ++i) scroll->Tick(1.0f / 60.0f);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
}

}  // namespace
}  // namespace uitest
