/*
 * Checks how interface graphics turn into draw calls, pixels and laid-out text, without opening a
 * window. The drawing tests build a canvas, change one property, draw into a fresh UIPainter made
 * with a null argument and count its draw calls, so a count reflects a single pass. Text tests
 * read the layout that a Text component computes from its size, wrap and fit settings, and skip
 * themselves where no font is available. The tween test moves time by hand through the shared
 * TweenManager, so its results don't depend on real time.
 */
#include <cmath>

#include "UITestSupport.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UITweens.h"

namespace uitest {
namespace {

class GraphicsTest : public UITest {};

TEST_F(GraphicsTest, RadialFillCoversTheRightShareFromItsOrigin) {
    struct Case {
        float amount;
        RadialOrigin origin;
        bool clockwise;
        // The origin of this space is the lower-left corner with y pointing up, so {0.5, 0.1} is
        // near the middle of the bottom edge.
        Vector2 point;  // share of the rectangle
        bool inside;
    };
    const Case cases[] = {
        {0, RadialOrigin::Bottom, true, {0.5f, 0.1f}, false},
        {0.25f, RadialOrigin::Bottom, true, {0.2f, 0.3f}, true},    // clockwise from the bottom: lower-left quarter
        {0.25f, RadialOrigin::Bottom, true, {0.8f, 0.3f}, false},
        {0.25f, RadialOrigin::Bottom, true, {0.2f, 0.7f}, false},
        {0.25f, RadialOrigin::Bottom, false, {0.8f, 0.3f}, true},   // anticlockwise: lower-right
        {0.25f, RadialOrigin::Top, true, {0.8f, 0.7f}, true},       // from the top, clockwise: upper-right
        {0.25f, RadialOrigin::Top, true, {0.2f, 0.7f}, false},
        {0.5f, RadialOrigin::Left, true, {0.5f, 0.9f}, true},       // the upper half
        {0.5f, RadialOrigin::Left, true, {0.5f, 0.1f}, false},
        {1, RadialOrigin::Right, true, {0.9f, 0.49f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RadialFillContains(c.point, c.amount, c.origin, c.clockwise), c.inside)
            << "amount " << c.amount << " origin " << static_cast<int>(c.origin) << " at " << c.point.x << ","
            << c.point.y;
}

TEST_F(GraphicsTest, FillAmountsDrawTheirShareAndEmptyFillsDrawNothing) {
    Canvas* canvas = MakeCanvas(0, false);
    Image* bar = Box("Bar", canvas->transform(), {0, 0}, {400, 40});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Radial360;
    // A new painter is made on each call because drawCalls() adds up over a painter's life;
    // reusing one would mix the counts of successive fill amounts.
    auto drawn = [&] {
        UIPainter p(nullptr);
        canvas->Draw(p);
        return p.drawCalls();
    };
    struct Case {
        float amount;
        // Without a sprite each triangle of the fan costs one draw call. A quarter runs from the
        // middle of the bottom edge to the lower-left corner and on to the middle of the left
        // edge: two outer edges, so 2 triangles. A whole turn splits the bottom edge at its middle
        // and adds the other three sides, giving 5.
        size_t triangles;  // the fan of a flat radial fill, corners included
    };
    // From the bottom, clockwise: a quarter passes the lower-left corner, the whole turn all four.
    for (Case c : {Case{0, 0}, Case{0.25f, 2}, Case{1, 5}}) {
        bar->SetFillAmount(c.amount);
        EXPECT_EQ(drawn(), c.triangles) << c.amount;
    }
    // Amounts outside 0 to 1 are clamped when they are set. NaN needs its own case, since it fails
    // ordinary comparisons and could slip through a plain min/max clamp; it must end up as 0, an
    // empty fill.
    bar->SetFillAmount(2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(NAN);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);

    // A sprite's radial fill is cut out of its pixels.
    bar->SetSprite(ArtKit::Get("circle"));
    bar->SetFillAmount(0.25f);
    // One call instead of two triangles: the cut picture is drawn as a single image, and at amount
    // 0 that call is dropped too.
    EXPECT_EQ(drawn(), 1u);
    bar->SetFillAmount(0);
    EXPECT_EQ(drawn(), 0u);
}

TEST_F(GraphicsTest, SlicedImagesKeepTheirCornersAndShrinkThemOnlyWhenTooSmall) {
    Canvas* canvas = MakeCanvas(0, false);
    Image* panel = Box("Panel", canvas->transform(), {0, 0}, {600, 300});
    panel->SetSprite(ArtKit::Get("panel"));
    panel->type = ImageType::Sliced;
    UIPainter p(nullptr);
    canvas->Draw(p);
    // The border cuts the sprite into a 3 by 3 grid, one draw call per patch. Turning fillCenter
    // off removes just the middle patch, which leaves 8.
    EXPECT_EQ(p.drawCalls(), 9u);
    panel->fillCenter = false;
    UIPainter q(nullptr);
    canvas->Draw(q);
    EXPECT_EQ(q.drawCalls(), 8u);
    // Slicing depends on the art having a border. The panel art carries one, while the coin has
    // none and so has no fixed corners to keep.
    EXPECT_GT(ArtKit::Get("panel").border.x, 0);
    EXPECT_EQ(ArtKit::Get("coin").border.x, 0);
}

TEST_F(GraphicsTest, EveryArtKitNameDrawsAPictureWithSomethingInIt) {
    for (const std::string& name : ArtKit::Names()) {
        const ArtSprite& a = ArtKit::Get(name);
        ASSERT_TRUE(a.sprite) << name;
        // The cast gives null for any other kind of texture, so the assertion below has to come
        // before the pixels are read.
        auto* tex = dynamic_cast<const Texture2D*>(a.sprite->texture().get());
        ASSERT_NE(tex, nullptr) << name;
        int opaque = 0, clear = 0;
        // Sampling every fourth pixel in both directions reads about a sixteenth of the picture,
        // enough to tell a drawn shape from an empty or solid square. A pixel counts as opaque
        // above half alpha.
        for (int y = 0; y < tex->height(); y += 4)
            for (int x = 0; x < tex->width(); x += 4) (tex->GetPixel(x, y).a > 0.5f ? opaque : clear)++;
        EXPECT_GT(opaque, 0) << name << " is empty";
        // These three pictures may cover their whole square, so only the check for opaque pixels
        // applies to them.
        if (name != "gradient" && name != "panel" && name != "pill") {
            EXPECT_GT(clear, 0) << name << " fills its square";
        }
    }
    const ArtSprite& unknown = ArtKit::Get("no such icon");
    EXPECT_TRUE(unknown.sprite) << "a typo gives a stand-in, not a crash";
}

TEST_F(GraphicsTest, RichTextTagsSplitRunsAndUnknownTagsStayAsWritten) {
    auto runs = ParseRichText("<size=220>3</size> left <color=#FF0000>hot</color> <b>x</b> <i>y</i> <size=oops>z",
                              40, FontStyle::Normal, true);
    // The string gives six runs: "3", " left ", "hot", a single space, "x" and the tail. The space
    // between the color and bold tags is a run of its own, which is why "x" is at index 4.
    // Asserting the size first keeps the indexing below in range.
    ASSERT_GE(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "3");
    EXPECT_FLOAT_EQ(runs[0].size, 220);
    EXPECT_EQ(runs[1].text, " left ");
    EXPECT_FLOAT_EQ(runs[1].size, 40);
    EXPECT_EQ(runs[2].text, "hot");
    ASSERT_TRUE(runs[2].color.has_value());
    EXPECT_FLOAT_EQ(runs[2].color->r, 1);
    EXPECT_EQ(runs[4].text, "x");
    EXPECT_EQ(runs[4].style, FontStyle::Bold);
    // Neither the unsupported i tag nor a size that isn't a number starts a new run, so both stay
    // in the text and join the plain characters around them.
    EXPECT_EQ(runs.back().text, " <i>y</i> <size=oops>z");
    // With the last argument false no tag is parsed, and even a valid one comes back as literal
    // text in one run.
    auto plain = ParseRichText("<size=9>a</size>", 40, FontStyle::Normal, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<size=9>a</size>");
}

TEST_F(GraphicsTest, TextWrapsAtItsWidthAndBestFitPicksTheLargestSizeThatFits) {
    if (!TextRasterizer::Main().HasFont()) GTEST_SKIP() << "no font on this machine";
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* go = CreateUIObject("Label", canvas->transform());
    RectOf(go)->SetSizeDelta({400, 200});
    auto* text = go->AddComponent<Text>();
    text->SetText("Draw ice ramps with one finger and ride them to the finish");
    text->fontSize = 40;
    EXPECT_GT(text->Layout().lines.size(), 1u);
    // The half unit of slack allows for rounding in the measured widths; the box itself is 400
    // wide.
    for (const TextLine& line : text->Layout().lines) EXPECT_LE(line.width, 400.5f);
    // wrap is a plain field, so Layout() has to notice a direct write and not return the earlier
    // wrapped result.
    text->wrap = false;
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    EXPECT_GT(text->Layout().size.x, 400);

    text->wrap = true;
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 120;
    const float fit = text->ResolvedFontSize();
    EXPECT_GE(fit, 10);
    // Staying strictly below maxSize shows that the 400 by 200 box limited the size, not the end
    // of the range.
    EXPECT_LT(fit, 120);
    EXPECT_LE(text->Layout().size.y, 200.5f);
    // One size more would not fit.
    TextLayoutSettings bigger;
    // Repeats the layout by hand one size larger, with the same style and width. Overflow in
    // either direction proves that the fit was the largest whole step, since a larger size may add
    // a line or push a long word past the edge.
    bigger.fontSize = fit + 1;
    bigger.style = text->fontStyle;
    bigger.wrapWidth = 400;
    TextBlock over = LayoutText(text->text(), bigger);
    EXPECT_TRUE(over.size.y > 200.5f || over.size.x > 400.5f);
    // A short text reaches the top of the range.
    text->SetText("Go!");
    EXPECT_FLOAT_EQ(text->ResolvedFontSize(), 120);
}

TEST_F(GraphicsTest, TextRasterisesAtItsScreenSizeSoItStaysSharpOnASmallWindow) {
    if (!TextRasterizer::Main().HasFont()) GTEST_SKIP() << "no font on this machine";
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    GameObject* go = CreateUIObject("Label", canvas->transform());
    RectOf(go)->SetSizeDelta({600, 200});
    auto* text = go->AddComponent<Text>();
    text->SetText("Level 12");
    text->fontSize = 80;
    canvas->Refresh();
    ASSERT_FALSE(text->Layout().lines.empty());
    // The window is half the size at which the canvas runs 1:1, so a font size of 80 covers 40
    // real pixels. Rasterising at 40 avoids shrinking larger glyphs when they are drawn.
    EXPECT_EQ(text->Layout().lines[0].pieces[0].pixelSize, 40);
}

TEST_F(GraphicsTest, ACanvasGroupFadeTweensTheWholePanelAndDrawsNothingAtZero) {
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* panel = CreateUIObject("Panel", canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    Box("A", panel->transform(), {0, 0}, {100, 100});
    Box("B", panel->transform(), {200, 0}, {100, 100});
    DOFade(group, 0, 0.5f).SetEase(Ease::Linear);
    auto& tweens = TweenManager::Main();
    // Halfway through a linear 0.5 second fade alpha is 0.5. The later step of 0.3 brings the
    // total to 0.55, past the end, so the tween must stop exactly on 0 and not overshoot.
    tweens.Advance(0.25f, 0.25f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    // The child has no group of its own; its alpha comes from the panel above it.
    EXPECT_NEAR(CanvasGroup::AlphaAt(panel->transform()->GetChild(0)->gameObject()), 0.5f, 1e-4f);
    UIPainter half(nullptr);
    canvas->Draw(half);
    EXPECT_EQ(half.drawCalls(), 2u);
    tweens.Advance(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    UIPainter none(nullptr);
    canvas->Draw(none);
    // At zero alpha the boxes are skipped altogether, not drawn transparent.
    EXPECT_EQ(none.drawCalls(), 0u);

    // The other interface tweens: size, fill and anchored position.
    Image* bar = Box("Bar", canvas->transform(), {0, 0}, {100, 20});
    DOSizeDelta(bar->rectTransform(), {300, 20}, 1);
    DOFillAmount(bar, 0, 1);
    engine::DOAnchorPos(bar->rectTransform(), Vector2(50, 60), 1);
    engine::DOFade(bar, 0.0f, 1);
    // One step covers the full duration of all four tweens, so each must land on its target value.
    tweens.Advance(1, 1);
    EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(bar->rectTransform()->anchoredPosition().y, 60);
    EXPECT_FLOAT_EQ(bar->color().a, 0);
}

TEST_F(GraphicsTest, NestedClipsIntersectAndAnEmptyOneHidesEverything) {
    UIPainter p(nullptr);
    p.PushClip(Rect(0, 0, 100, 100));
    // This clip spans 50 to 150 and the outer one 0 to 100, so what remains is 50 to 100 on both
    // axes: a 50 by 50 rectangle.
    p.PushClip(Rect(50, 50, 100, 100));
    ASSERT_TRUE(p.clip().has_value());
    EXPECT_EQ(*p.clip(), Rect(50, 50, 50, 50));
    // No overlap with the current clip leaves an empty area. The clip stays on the stack, so it
    // still needs its own pop.
    p.PushClip(Rect(500, 500, 10, 10));
    EXPECT_FALSE(p.visible());
    p.PopClip();
    EXPECT_TRUE(p.visible());
    p.PopClip();
    EXPECT_EQ(*p.clip(), Rect(0, 0, 100, 100));
    // Popping the last clip returns to no clip at all, which is different from an empty clip that
    // hides everything.
    p.PopClip();
    EXPECT_FALSE(p.clip().has_value());
}

}  // namespace
}  // namespace uitest
