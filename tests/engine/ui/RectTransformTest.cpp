/*
 * Places rectangles by anchors, pivot, size delta and anchored position, then compares where the
 * engine puts them with positions worked out in canvas units and scaled to pixels. The tests with
 * a canvas build it through the UITest fixture, set the fields, and call Refresh before they read
 * world positions. Conversions are checked in both directions: from a screen point to a local
 * point, and from the interface into the 3D world. The last test hands screen sizes straight to a
 * CanvasScaler, with no canvas around it.
 */
#include <cmath>

#include "UITestSupport.h"
#include "engine/render/Camera.h"

namespace uitest {
namespace {

// Holds inputs only; the test derives the expected numbers from them, so a new row needs no
// results of its own.
struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
};

// The size delta is added to the span between the anchors, so a negative one insets. "stretched,
// inset" gives 1080 - 100 = 980 by 1920 - 200 = 1720, and "top bar" gives 1080 + 0 by 0 + 150,
// with its top edge at 1920 - 20 = 1900.
const RectCase kRectCases[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {30, 40}},
    {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {30, 40}},
    {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-30, -40}},
    {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, -20}},
    {"off-centre point, top-left pivot", {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 1}, {120, 80}, {10, -10}},
};

class RectTransformTest : public UITest {};

TEST_F(RectTransformTest, PlacementAndConversionsAtSeveralAnchorsAndPivotsUnderTwoWindowSizes) {
    // Both windows have the reference shape, so the canvas stays 1080 x 1920 units and just the
    // scale changes, from 1 to 0.5. The size must be set before MakeCanvas, which refreshes the
    // canvas against the current screen.
    for (Vector2 screen : {Vector2(1080, 1920), Vector2(540, 960)}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Canvas* canvas = MakeCanvas();
        const float s = screen.x / 1080.0f;
        ASSERT_NEAR(canvas->scaleFactor(), s, 1e-5f);
        const Vector2 C = canvas->size();
        ASSERT_NEAR(C.x, 1080, 1e-3f);
        ASSERT_NEAR(C.y, 1920, 1e-3f);
        for (const RectCase& c : kRectCases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(static_cast<int>(screen.x)));
            GameObject* go = CreateUIObject(c.what, canvas->transform());
            RectTransform* rt = RectOf(go);
            rt->SetAnchors(c.anchorMin, c.anchorMax);
            rt->SetPivot(c.pivot);
            rt->SetSizeDelta(c.sizeDelta);
            rt->SetAnchoredPosition(c.anchored);
            canvas->Refresh();

            // Where the two anchors coincide the span is zero and the size is the size delta
            // alone, as in the 120 x 80 of the off-centre case.
            const Vector2 size(C.x * (c.anchorMax.x - c.anchorMin.x) + c.sizeDelta.x,
                               C.y * (c.anchorMax.y - c.anchorMin.y) + c.sizeDelta.y);
            EXPECT_NEAR(rt->size().x, size.x, 1e-3f);
            EXPECT_NEAR(rt->size().y, size.y, 1e-3f);
            // The pivot in canvas units from the canvas's lower-left corner, then on screen.
            const Vector2 lo(c.anchorMin.x * C.x, c.anchorMin.y * C.y), hi(c.anchorMax.x * C.x, c.anchorMax.y * C.y);
            // The pivot's reference point lies between the anchors at the pivot's own fraction.
            // For the off-centre case both anchors are at (270, 1440), so the pivot lands on (280,
            // 1430), or (140, 715) in pixels in the half-size window.
            const Vector2 pivotCanvas(lo.x + (hi.x - lo.x) * c.pivot.x + c.anchored.x,
                                      lo.y + (hi.y - lo.y) * c.pivot.y + c.anchored.y);
            Vector3 world = rt->worldPosition();
            EXPECT_NEAR(world.x, pivotCanvas.x * s, 0.01f);
            EXPECT_NEAR(world.y, pivotCanvas.y * s, 0.01f);
            EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3f);
            EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3f);

            Vector3 corners[4];
            rt->GetWorldCorners(corners);
            // Corner 0 is the lower left and corner 2 the upper right. With the top-left pivot (0,
            // 1) and a height of 80, the lower-left corner is (280, 1430 - 80) = (280, 1350) in
            // canvas units.
            const Vector2 bl((pivotCanvas.x - c.pivot.x * size.x) * s, (pivotCanvas.y - c.pivot.y * size.y) * s);
            EXPECT_NEAR(corners[0].x, bl.x, 0.01f);
            EXPECT_NEAR(corners[0].y, bl.y, 0.01f);
            EXPECT_NEAR(corners[2].x, bl.x + size.x * s, 0.01f);
            EXPECT_NEAR(corners[2].y, bl.y + size.y * s, 0.01f);

            // Screen point -> local point: the corners come back as the rectangle's own.
            Vector2 local;
            // Local points are measured from the pivot: a centred 200 x 100 rectangle has its
            // lower-left corner at (-100, -50), whatever its anchored position. The camera is null
            // because world positions on this canvas are already pixels.
            ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, bl, nullptr, local));
            EXPECT_NEAR(local.x, rt->rect().xMin(), 0.01f);
            EXPECT_NEAR(local.y, rt->rect().yMin(), 0.01f);
            // With a corner pivot this point is the rectangle's own corner, so points on the edge
            // have to count as inside.
            EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {world.x, world.y}));
            EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {bl.x - 2, bl.y - 2}));
        }
        SceneManager::ResetForTests();
    }
}

TEST_F(RectTransformTest, AnchoredPlacesHoldWhenTheWindowChangesShape) {
    Canvas* canvas = MakeCanvas();
    GameObject* top = CreateUIObject("Top", canvas->transform());
    RectOf(top)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(top)->SetAnchoredPosition({0, -100});
    GameObject* fill = CreateUIObject("Fill", canvas->transform());
    RectOf(fill)->Stretch();
    // Offsets run from the anchor corners, the minimum from the lower left and the maximum from
    // the upper right, so an inset needs a positive minimum and a negative maximum.
    RectOf(fill)->SetOffsetMin({20, 30});
    RectOf(fill)->SetOffsetMax({-20, -30});
    canvas->Refresh();
    EXPECT_NEAR(RectOf(top)->worldPosition().y, 1820, 0.01f);

    Screen::SetSize(1200, 1600);  // wider than the reference: the width decides, the canvas gets shorter
    canvas->Refresh();
    // The scale is about 1.111, which makes the canvas 1440 units high. "Top" then sits 111.1
    // pixels below the top edge, at about 1488.9, while its anchored position still reads -100.
    const float s = 1200.0f / 1080.0f;
    EXPECT_NEAR(canvas->size().y, 1600 / s, 0.01f);
    EXPECT_NEAR(RectOf(top)->worldPosition().y, 1600 - 100 * s, 0.01f);
    EXPECT_NEAR(RectOf(top)->anchoredPosition().y, -100, 1e-3f);
    Rect r = RectOf(fill)->WorldRect();
    EXPECT_NEAR(r.xMin(), 20 * s, 0.01f);
    EXPECT_NEAR(r.yMax(), 1600 - 30 * s, 0.01f);
    EXPECT_NEAR(RectOf(fill)->offsetMin().x, 20, 1e-3f);
    EXPECT_NEAR(RectOf(fill)->offsetMax().y, -30, 1e-3f);
}

TEST_F(RectTransformTest, ScaleRotationAndMovingToAnotherParentKeepTheAnchoredPosition) {
    // Without a scaler a canvas unit is one pixel, so the numbers below need no factor.
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* a = CreateUIObject("A", canvas->transform());
    RectOf(a)->SetAnchors({0, 0}, {0, 0});
    RectOf(a)->SetSizeDelta({400, 400});
    RectOf(a)->SetAnchoredPosition({300, 300});
    GameObject* child = CreateUIObject("Child", a->transform());
    RectOf(child)->SetSizeDelta({100, 50});
    child->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalEulerAngles({0, 0, 90});
    canvas->Refresh();
    Rect r = RectOf(child)->WorldRect();  // 100 x 50 doubled and turned: 100 wide, 200 tall
    EXPECT_NEAR(r.width, 100, 0.01f);
    EXPECT_NEAR(r.height, 200, 0.01f);
    EXPECT_NEAR(r.center().x, 300, 0.01f);

    RectOf(child)->SetAnchoredPosition({10, 20});
    // Passing false keeps the local placement rather than the place in the world. The anchored x
    // of 10 was counted from A's centre at 300 and is now counted from the canvas centre at 540,
    // so the child moves on screen.
    child->transform()->SetParent(canvas->transform(), false);
    canvas->Refresh();
    EXPECT_NEAR(RectOf(child)->anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(RectOf(child)->worldPosition().x, 540 + 10, 0.01f);
}

TEST_F(RectTransformTest, InterfaceOverA3DObjectAndA3DObjectFlownToAnInterfaceTarget) {
    Canvas* canvas = MakeCanvas();
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    const Vector3 thing(2, 1, 5);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, thing);
    GameObject* marker = CreateUIObject("Marker", canvas->transform());
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->rectTransform(), screen, nullptr,
                                                                          local));
    // The converted point counts from the canvas's pivot and the anchored position from the
    // marker's anchors. The marker lands on the pixel because both are the canvas centre here;
    // other anchors would need an offset.
    RectOf(marker)->SetAnchoredPosition(local);
    canvas->Refresh();
    EXPECT_NEAR(RectOf(marker)->worldPosition().x, screen.x, 0.05f);
    EXPECT_NEAR(RectOf(marker)->worldPosition().y, screen.y, 0.05f);

    // The other way: where in the world, 8 units in front of the camera, the marker shows.
    Vector3 target = RectTransformUtility::RectToWorldPoint(*RectOf(marker), *cam, 8);
    // Projecting the world point back has to give the same pixel, and z returns the distance in
    // front of the camera that was asked for.
    Vector3 back = cam->WorldToScreenPoint(target);
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
    EXPECT_NEAR(back.z, 8, 0.01f);
}

struct ScalerCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST_F(RectTransformTest, ScalerFactorsMatchWidthHeightOrABlend) {
    // Match 0 follows the width (540 / 1080 = 0.5) and match 1 the height (1600 / 1920 = 0.833).
    // The blend multiplies rather than averages: factors of 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    const ScalerCase cases[] = {
        {{1080, 1920}, 0, 1},       {{540, 960}, 0, 0.5f},     {{1200, 1600}, 0, 1200.0f / 1080},
        {{1200, 1600}, 1, 1600.0f / 1920}, {{2160, 960}, 0.5f, 1},  // twice as wide, half as tall
        {{1536, 2048}, 1, 2048.0f / 1920},
    };
    CanvasScaler scaler;
    for (const ScalerCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " m" << c.match;
    }
    // In this mode the given screen size plays no part: 100 x 100 returns the set factor of 2, and
    // a factor of 0 falls back to 1.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({100, 100}), 2);
    scaler.scaleFactor = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({100, 100}), 1) << "a zero scale would divide by zero";
}

}  // namespace
}  // namespace uitest
