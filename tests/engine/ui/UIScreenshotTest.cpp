// The sample panel drawn headless, checked on a few pixel probes (not a
// byte-exact file). SORVELO_KEEP_TEST_FILES=1 keeps the picture for a look.
#include "../render/RenderTestSupport.h"
#include "engine/app/Input.h"
#include "engine/render/TextRasterizer.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderPreview.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UILayout.h"

namespace {

using namespace engine;
using namespace engine::ui;
using rendertest::Png;
using rendertest::Rgba;

// Builds on the render tests' fixture rather than UITest, so it resets the layout cache and the
// event system itself. The tests render a scene to a PNG and compare single pixels within a
// tolerance.
class UIScreenshotTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
        UILayout::ClearCache();
        EventSystem::Reset();
    }
    // PNG pixel of a canvas point (canvas units, y up); the canvas scale is kW / 1080.
    static Rgba At(const Png& png, float cx, float cy) {
        const float s = kW / 1080.0f;
        // PNG rows count down from the top while canvas y counts up, hence the subtraction. A
        // canvas y of 0 would give row kH, one past the last, so probes need a y above 0.
        return png.at(static_cast<int>(cx * s), static_cast<int>(kH - cy * s));
    }
    // Blends a translucent colour over an opaque one, channel by channel: a top value of 0 with
    // alpha 0.5 over 0.8 gives 0.4. The result is opaque, as the rendered picture is.
    static Color Over(Color top, Color below) {
        return Color(top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                     top.b * top.a + below.b * (1 - top.a), 1);
    }
};

TEST_F(UIScreenshotTest, TheSamplePanelShowsItsPanelButtonRingAndText) {
    const Color sky(0.62f, 0.8f, 0.95f, 1);
    MakeCamera({0, 0, -10}, sky);
    auto* go = GameObject::Create("UI");
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    auto* demo = go->AddComponent<UIDemo>();
    demo->Show();
    ASSERT_TRUE(demo->isShown());
    // A full second is advanced at once, so the picture shows the panel at its final size and not
    // part-way through its entrance.
    TweenManager::Main().Advance(1, 1);  // the pop-in is over
    Png png(Shot("panel.png"));
    ASSERT_TRUE(png.ok());

    // This probe is a raw pixel by the picture's corner, outside the panel, where just the
    // backdrop lies over the sky.
    EXPECT_TRUE(rendertest::Near(png.at(2, 2), Over(Palette::Backdrop, sky), 8)) << "backdrop darkens the world";
    EXPECT_TRUE(rendertest::Near(At(png, 150, 1000), Palette::Panel, 6)) << "panel face";
    // The probe points are canvas units chosen to fit the content layout, so moving or resizing
    // parts of the panel means moving the probes too.
    EXPECT_TRUE(rendertest::Near(At(png, 300, 560), Palette::Success, 8)) << "play button";
    EXPECT_TRUE(rendertest::Near(At(png, 950, 1405), Palette::Danger, 10)) << "close button";
    // The ring is filled three quarters clockwise from the top: the upper-left quarter stays empty.
    EXPECT_TRUE(rendertest::Near(At(png, 540 + 88, 1040), Palette::Accent, 12)) << "ring, right side";
    // The offset of 62 both ways is 62 x 1.414, about 88 from the ring's centre: the same radius
    // as the probe on the right side. The two therefore differ in angle alone.
    EXPECT_TRUE(rendertest::Near(At(png, 540 - 62, 1040 + 62), Palette::Panel, 12)) << "ring gap";
    // Nine-sliced corners: the panel's very corner is rounded off, a little inside is panel.
    EXPECT_FALSE(rendertest::Near(At(png, 111, 461), Palette::Panel, 20)) << "rounded corner";
    EXPECT_TRUE(rendertest::Near(At(png, 160, 520), Palette::Panel, 6));

    // Without a font no letters can be drawn, so the text check is skipped and the shape checks
    // above still count.
    if (TextRasterizer::Main().HasFont()) {
        // White title letters on the blue ribbon.
        int white = 0, blue = 0;
        // Steps of 5 give 96 x 16 = 1536 samples across the title. More than 10 of each colour is
        // enough, because the exact letter shapes depend on the font.
        for (float x = 300; x < 780; x += 5)
            for (float y = 1420; y < 1500; y += 5) {
                Rgba p = At(png, x, y);
                if (p.r > 235 && p.g > 235 && p.b > 235) ++white;
                if (rendertest::Near(p, Palette::Primary, 10)) ++blue;
            }
        EXPECT_GT(white, 10);
        EXPECT_GT(blue, 10);
    }
}

TEST_F(UIScreenshotTest, AScriptedPressOnTheButtonClicksItOnceAndAHiddenCanvasDrawsNothing) {
    const Color sky(0.62f, 0.8f, 0.95f, 1);
    MakeCamera({0, 0, -10}, sky);
    auto* go = GameObject::Create("UI");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    auto* demo = go->AddComponent<UIDemo>();
    demo->Show();
    TweenManager::Main().Advance(1, 1);
    // The button's world position is up to date only after a refresh, and the tap below is aimed
    // at it.
    Canvas::RefreshAll();
    GameObject* play = demo->panel()->transform()->FindDeep("Play")->gameObject();
    Vector3 p = RectOf(play)->worldPosition();
    ScriptedInput script;
    script.Tap(1, {p.x, p.y});
    Input::SetScript(std::move(script));
    // The script is played by frame number: the tap is set for frame 1, and the frames after it
    // give a second, unwanted click the chance to show up in the count.
    for (int f = 0; f < 4; ++f) {
        Input::BeginFrame(f);
        Canvas::RefreshAll();
        EventSystem::Process();
    }
    EXPECT_EQ(demo->clicks(), 1);

    // With the canvas disabled even the backdrop must be gone, so the middle of the picture shows
    // the plain sky colour.
    canvas->SetEnabled(false);
    Png png(Shot("hidden.png"));
    EXPECT_TRUE(rendertest::Near(png.at(kW / 2, kH / 2), sky, 4));
}

TEST_F(UIScreenshotTest, NestedMasksClipToTheirIntersection) {
    MakeCamera({0, 0, -10}, Color::black());
    auto* go = GameObject::Create("UI");
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    // Outer mask: the left half of the canvas; inner mask: a centred square 600 wide.
    GameObject* outer = CreateUIObject("Outer", go->transform());
    // Anchors from 0 to 0.5 across with a zero size delta make the mask cover exactly x 0 to 540
    // at full height.
    RectOf(outer)->SetAnchors({0, 0}, {0.5f, 1});
    RectOf(outer)->SetSizeDelta({0, 0});
    outer->AddComponent<Mask>();
    GameObject* inner = CreateUIObject("Inner", outer->transform());
    // The inner mask is anchored to the middle of the outer one's right edge, at (540, 960). It
    // spans x 240 to 840 and y 660 to 1260, so the two overlap from x 240 to 540.
    RectOf(inner)->SetAnchors({1, 0.5f}, {1, 0.5f});
    RectOf(inner)->SetSizeDelta({600, 600});
    inner->AddComponent<Mask>();
    GameObject* fill = CreateUIObject("Fill", inner->transform());
    // The fill is larger than both masks, so where red ends is decided by the clipping and not by
    // the fill's own edge.
    RectOf(fill)->SetSizeDelta({2000, 3000});
    fill->AddComponent<Image>()->SetColor(Color::red());
    // A sibling after the masks is not clipped.
    GameObject* after = CreateUIObject("After", go->transform());
    // Anchored to the lower-right corner and moved by (-100, 100), the box is centred on (980,
    // 100). That is outside both masks, so a clip left over from them would remove it.
    RectOf(after)->SetAnchors({1, 0}, {1, 0});
    RectOf(after)->SetSizeDelta({200, 200});
    RectOf(after)->SetAnchoredPosition({-100, 100});
    after->AddComponent<Image>()->SetColor(Color::green());
    Png png(Shot("masks.png"));
    // The four probes around the overlap tell an intersection from the other outcomes: x 600 would
    // be red if the inner mask replaced the outer one, and x 100 if the inner one were ignored.
    EXPECT_TRUE(rendertest::Near(At(png, 400, 960), Color::red(), 4)) << "inside both";
    EXPECT_TRUE(rendertest::Near(At(png, 600, 960), Color::black(), 4)) << "inside the inner only";
    EXPECT_TRUE(rendertest::Near(At(png, 100, 960), Color::black(), 4)) << "inside the outer only";
    EXPECT_TRUE(rendertest::Near(At(png, 400, 1400), Color::black(), 4)) << "above the inner";
    EXPECT_TRUE(rendertest::Near(At(png, 980, 100), Color::green(), 4)) << "no clip after the masks";
}

TEST_F(UIScreenshotTest, ARenderTexturePreviewOfA3DObjectShowsInARawImage) {
    const Color sky(0.62f, 0.8f, 0.95f, 1);
    Camera* main = MakeCamera({0, 0, -10}, sky);
    // Clearing the layer's bit keeps the previewed cube out of the main camera's picture, so its
    // colour can reach the screen through the texture alone.
    main->cullingMask = ~(1 << RenderPreview::kDefaultLayer);
    // The previewed object sits far from the main camera's view, on the preview layer.
    auto* stage = GameObject::Create("Stage");
    stage->transform()->SetPosition({500, 0, 0});
    auto* cube = MakeMesh("Skin", PrimitiveMesh::Cube(2), Unlit(Color(0.9f, 0.2f, 0.6f, 1)), {500, 0, 0});
    cube->gameObject()->SetLayer(RenderPreview::kDefaultLayer);
    auto* ui = GameObject::Create("UI");
    ui->AddComponent<Canvas>();
    ui->AddComponent<CanvasScaler>();
    GameObject* frame = CreateUIObject("Preview", ui->transform());
    RectOf(frame)->SetSizeDelta({600, 600});
    auto* preview = frame->AddComponent<RenderPreview>();
    preview->Setup(stage->transform(), RenderPreview::kDefaultLayer, 128, 128, {0, 0, -6}, Color(1, 1, 1, 1));
    // The frame was given just a RenderPreview, so the RawImage has to come from that component.
    ASSERT_NE(frame->GetComponent<RawImage>(), nullptr);
    Png png(Shot("preview.png"));
    EXPECT_TRUE(rendertest::Near(At(png, 540, 960), Color(0.9f, 0.2f, 0.6f, 1), 6)) << "the cube, through the texture";
    // The frame reaches 300 units from its centre, so 280 is just inside its upper-left corner,
    // beside the cube.
    EXPECT_TRUE(rendertest::Near(At(png, 540 - 280, 960 + 280), Color::white(), 6)) << "the preview's background";
    EXPECT_TRUE(rendertest::Near(At(png, 60, 60), sky, 6)) << "the main camera does not see the preview layer";
}

}  // namespace
