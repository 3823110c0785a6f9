/*
 * Checks where layout groups put their children and when they recompute. The fixture builds a
 * canvas with one 600 by 400 group, the test sets the group's fields, and canvas->Refresh() must
 * run before positions are read, because that is when the layout is applied. Positions are then
 * compared in coordinates measured from the group's upper-left corner. The table tests reset the
 * scene after each case, while the fitter test deliberately carries its state from one change to
 * the next.
 */
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

class LayoutGroupTest : public UITest {
protected:
    // A 600 x 400 group at the canvas centre, children of the given sizes.
    template <class G>
    G* Group(const std::vector<Vector2>& sizes) {
        // Kept in the fixture because Placed() searches it, so Group() has to be called first.
        canvas = MakeCanvas(0, false);
        GameObject* go = CreateUIObject("Group", canvas->transform());
        RectOf(go)->SetSizeDelta({600, 400});
        G* g = go->AddComponent<G>();
        // Creation order is sibling order, which is also the order in which the group lays its
        // children out.
        for (size_t i = 0; i < sizes.size(); ++i) Box("C" + std::to_string(i), go->transform(), {0, 0}, sizes[i]);
        return g;
    }
    // A child's rectangle from the group's upper-left corner: x right, y down.
    Rect Placed(int index) const {
        GameObject* group = canvas->transform()->Find("Group")->gameObject();
        Rect g = RectOf(group)->WorldRect();
        Rect c = RectOf(group->transform()->GetChild(index)->gameObject())->WorldRect();
        // World y points up, so the distance down from the top is the group's top edge minus the
        // child's. With tops at 400 and 370 the child lies at y 30.
        return Rect(c.x - g.x, g.yMax() - c.yMax(), c.width, c.height);
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* what;
        bool vertical;
        TextAnchor align;
        // For the middle-centre row, padding leaves 570 by 330. The children and the gap take 305
        // of the width, so x starts at 10 + 265 / 2 = 142.5 and the second child follows at 142.5
        // + 100 + 5 = 247.5. Each child is centred vertically by itself: 30 + (330 - 50) / 2 = 170
        // and 30 + (330 - 80) / 2 = 155.
        std::vector<Rect> expected;  // x, y from the upper-left, w, h
    };
    // Children 100x50 and 200x80, padding l10 r20 t30 b40, spacing 5.
    const Case cases[] = {
        {"row, upper left", false, TextAnchor::UpperLeft, {{10, 30, 100, 50}, {115, 30, 200, 80}}},
        {"row, middle centre", false, TextAnchor::MiddleCenter, {{142.5f, 170, 100, 50}, {247.5f, 155, 200, 80}}},
        {"row, lower right", false, TextAnchor::LowerRight, {{275, 310, 100, 50}, {380, 280, 200, 80}}},
        {"column, upper left", true, TextAnchor::UpperLeft, {{10, 30, 100, 50}, {10, 85, 200, 80}}},
        {"column, upper centre", true, TextAnchor::UpperCenter, {{245, 30, 100, 50}, {195, 85, 200, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two branches give different pointer types, so one is cast to the shared base to let
        // the conditional expression compile.
        HorizontalOrVerticalLayoutGroup* g =
            c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(Group<VerticalLayoutGroup>({{100, 50}, {200, 80}}))
                       : Group<HorizontalLayoutGroup>({{100, 50}, {200, 80}});
        g->padding = {10, 20, 30, 40};
        g->spacing = 5;
        g->childAlignment = c.align;
        canvas->Refresh();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Rect r = Placed(static_cast<int>(i));
            EXPECT_NEAR(r.x, c.expected[i].x, 0.01f) << i;
            EXPECT_NEAR(r.y, c.expected[i].y, 0.01f) << i;
            EXPECT_NEAR(r.width, c.expected[i].width, 0.01f) << i;
        }
        // Along the layout direction the sizes and the gap add up; across it only the largest
        // child counts. The row wants 335 by 150 and the column 230 by 205, whatever the
        // alignment.
        const Vector2 pref = g->PreferredSize();
        EXPECT_NEAR(pref.x, c.vertical ? 10 + 200 + 20 : 10 + 100 + 5 + 200 + 20, 0.01f);
        EXPECT_NEAR(pref.y, c.vertical ? 30 + 50 + 5 + 80 + 40 : 30 + 80 + 40, 0.01f);
        // Clears this case's canvas and group so that the next case starts from an empty scene.
        SceneManager::ResetForTests();
    }
}

TEST_F(LayoutGroupTest, GridsFillCellsFromTheirStartCornerAndAxis) {
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        GridLayoutGroup::Constraint constraint;
        // The flexible case ignores this value: it fits as many columns as the width allows. Five
        // need 5 * 100 + 4 * 10 = 540 of the 590 available, and a sixth would need 650.
        int count;
        Vector2 third;  // where child 2 lands (x, y from the upper-left)
    };
    // Cells 100x60, spacing 10x20, padding 5 all round; five children.
    const Case cases[] = {
        {"flexible, upper left: five columns fit", GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal, GridLayoutGroup::Constraint::Flexible, 2, {225, 5}},
        {"two columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2, {5, 85}},
        {"two columns from the upper right", GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::StartAxis::Horizontal, GridLayoutGroup::Constraint::FixedColumnCount, 2, {115, 85}},
        {"two rows, down first", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount, 2, {115, 5}},
        {"two columns from the lower left", GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::StartAxis::Horizontal, GridLayoutGroup::Constraint::FixedColumnCount, 2, {5, 85}},
    };
    // Child 2 is the telling one, since with two columns it opens the second row, at y 5 + 60 + 20
    // = 85. From the upper right it takes the right-hand column, x 5 + 100 + 10 = 115. From the
    // lower left it is still at 85, because five children make three rows and the second is the
    // middle one from either end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The children start at 1 by 1, so a final size of 100 by 60 can only come from the grid's
        // cell size.
        auto* g = Group<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
        g->cellSize = {100, 60};
        g->spacing = {10, 20};
        g->padding = {5, 5, 5, 5};
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        canvas->Refresh();
        Rect r = Placed(2);
        EXPECT_NEAR(r.x, c.third.x, 0.01f);
        EXPECT_NEAR(r.y, c.third.y, 0.01f);
        EXPECT_NEAR(r.width, 100, 0.01f) << "children take the cell size";
        EXPECT_NEAR(r.height, 60, 0.01f);
        SceneManager::ResetForTests();
    }
}

TEST_F(LayoutGroupTest, AFitterSizesContentToItsGroupAndRelayoutHappensOnlyOnChange) {
    auto* g = Group<VerticalLayoutGroup>({{100, 50}, {100, 50}});
    g->spacing = 10;
    auto* fitter = g->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    canvas->Refresh();
    RectTransform* rt = RectOf(g->gameObject());
    // Two children of 50 and one gap of 10 replace the original height of 400.
    EXPECT_NEAR(rt->size().y, 110, 0.01f);
    EXPECT_NEAR(rt->size().x, 600, 0.01f) << "unconstrained axis untouched";
    // Read after the first refresh, which does the initial layout; the count must then stay still
    // however often the canvas refreshes.
    const uint64_t settled = g->rebuilds();
    for (int i = 0; i < 5; ++i) canvas->Refresh();
    EXPECT_EQ(g->rebuilds(), settled) << "nothing changed, nothing recomputed";

    struct Change {
        const char* what;
        std::function<void()> apply;
        // The changes build on one another, so their order matters. Three children give 150 + 20 =
        // 170, hiding one gives 110, and showing it again 170. Growing child 1 to 150 gives 250 +
        // 20 = 270, and taking child 2 out leaves 50 + 10 + 150 = 210.
        float height;
    };
    Transform* t = g->transform();
    const Change changes[] = {
        {"child added", [&] { Box("C2", t, {0, 0}, {100, 50}); }, 170},
        {"child deactivated", [&] { t->GetChild(0)->gameObject()->SetActive(false); }, 110},
        {"child activated", [&] { t->GetChild(0)->gameObject()->SetActive(true); }, 170},
        {"child resized", [&] { RectOf(t->GetChild(1)->gameObject())->SetSizeDelta({100, 150}); }, 270},
        {"child removed", [&] { t->GetChild(2)->SetParent(canvas->transform()); }, 210},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const uint64_t before = g->rebuilds();
        c.apply();
        canvas->Refresh();
        // Any increase is accepted, since one change may take more than one pass. The second
        // refresh below must add none, which shows that the layout has settled.
        EXPECT_GT(g->rebuilds(), before);
        EXPECT_NEAR(rt->size().y, c.height, 0.01f);
        const uint64_t after = g->rebuilds();
        canvas->Refresh();
        EXPECT_EQ(g->rebuilds(), after);
    }
    // Child 1 (150 tall) follows child 0 (50) and the spacing.
    EXPECT_NEAR(Placed(1).y, 60, 0.01f);
}

}  // namespace
}  // namespace uitest
