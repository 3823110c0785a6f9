/*
 * Builds interface objects from JSON layouts and checks the resulting objects, their parts and
 * their named references. A layout is parsed or loaded once and can then be instantiated many
 * times; the UIInstance that comes back finds objects by their "ref". The tests also cover damaged
 * input, layouts that use other layouts, and copies of built panels. The fixture points the
 * application at the real content folder and empties the layout cache before each test.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UILayout.h"

namespace uitest {
namespace {

class UILayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Application::ConfigureForTests(::testing::TempDir(), SORVELO_CONTENT_DIR);
        // Another test loads from a temporary content folder, so cached layouts are dropped once
        // the folder is set.
        UILayout::ClearCache();
    }
};

TEST_F(UILayoutTest, ALayoutBuildsItsObjectsWithPartsAndNamedReferences) {
    // A part can be an object of settings or a short form: "image" takes a bare sprite name for
    // the button here. The sizes and colours given as words are looked up among the named type
    // sizes and palette colours, while "#FF000080" spells out red with its alpha.
    auto layout = UILayout::Parse(R"({
        "name": "Popup", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [600, 400], "pos": [0, -50],
        "image": {"sprite": "panel", "color": "PanelTint"},
        "children": [
          {"name": "Title", "ref": "Title", "stretch": true, "text": {"text": "Hello", "size": "Title", "color": "Primary"}},
          {"name": "Ok", "ref": "Ok", "size": [200, 80], "image": "pill", "button": {"pressedScale": 0.9}, "outline": {}},
          {"name": "Hidden", "ref": "Hidden", "active": false, "image": {"color": "#FF000080"}}
        ]})",
                                  "test");
    ASSERT_TRUE(layout);
    Canvas* canvas = MakeCanvas(0, false);
    UIInstance a = layout->Instantiate(canvas->transform());
    UIInstance b = layout->Instantiate(canvas->transform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.root, b.root) << "each instance is its own copy";
    canvas->Refresh();
    RectTransform* rt = RectOf(a.root);
    // Anchor and pivot are both at the top centre, so the position of -50 puts the panel's top
    // edge at 1920 - 50 = 1870.
    EXPECT_NEAR(rt->WorldRect().yMax(), 1920 - 50, 0.01f);
    EXPECT_EQ(a.root->GetComponent<Image>()->type, ImageType::Sliced) << "a sprite with borders slices by default";
    EXPECT_EQ(a.root->GetComponent<Image>()->color().r, Palette::PanelTint.r);
    auto* title = a.Get<Text>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_FLOAT_EQ(title->fontSize, TypeScale::Title);
    // "Title" has no size of its own; stretching gives it the 600 of its parent.
    EXPECT_FLOAT_EQ(RectOf(title)->size().x, 600);
    auto* ok = a.Get<Button>("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->pressedScale, 0.9f);
    EXPECT_NE(ok->GetComponent<Outline>(), nullptr);
    // An inactive object is still built and can be found by its reference, so code can switch it
    // on later.
    GameObject* hidden = a.Object("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // Alpha 80 in hex is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(hidden->GetComponent<Image>()->color().a, 0.5f, 0.01f);
    EXPECT_EQ(a.Object("Missing"), nullptr);
}

TEST_F(UILayoutTest, BrokenLayoutsAreLoggedAndBuildWhatTheyCan) {
    // Text that is not JSON, a root that is not an object, and a path with no file all give an
    // empty result instead of throwing.
    EXPECT_FALSE(UILayout::Parse("{ not json", "bad"));
    EXPECT_FALSE(UILayout::Parse("[1, 2]", "list"));
    EXPECT_FALSE(UILayout::Load("ui/layouts/NoSuchLayout.json"));
    // Nearly every value here has the wrong type or an unknown name, yet the root must still be
    // built. Of the two children the number 5 is passed over, which leaves a child count of 1.
    auto layout = UILayout::Parse(R"({"name": "Odd", "size": "big", "wobble": 3,
        "image": {"color": "NoSuchColour", "sprite": 7}, "text": {"size": "Huge"},
        "children": [{"name": "Fine", "size": [10, 10]}, 5]})",
                                  "odd");
    ASSERT_TRUE(layout);
    Canvas* canvas = MakeCanvas(0, false);
    UIInstance inst = layout->Instantiate(canvas->transform());
    ASSERT_TRUE(inst);
    EXPECT_NE(inst.root->GetComponent<Image>(), nullptr);
    EXPECT_EQ(inst.root->transform()->childCount(), 1);
}

TEST_F(UILayoutTest, ANodeCanUseAnotherLayoutAndACircleOfUsesStops) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path content = fs::path(::testing::TempDir()) / ("ui-use-" + std::to_string(::getpid()));
    fs::create_directories(content / "ui");
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // a layout is loaded from it.
    auto write = [&](const char* name, const char* text) { std::ofstream(content / "ui" / name) << text; };
    write("Button.json", R"({"name": "Button", "size": [300, 120], "image": "pill", "button": {},
        "children": [{"name": "Label", "ref": "Label", "stretch": true, "text": "OK"}]})");
    // Both nodes use one layout but set their own name, reference and position. What they leave
    // out, such as the size of 300 x 120, comes from the used layout.
    write("Popup.json", R"({"name": "Popup", "size": [800, 600], "children": [
        {"use": "ui/Button.json", "name": "Yes", "ref": "Yes", "pos": [-200, -200]},
        {"use": "ui/Button.json", "name": "No", "ref": "No", "pos": [200, -200], "group": {"alpha": 0.5}}]})");
    // This layout uses itself, so building it would not end without a depth limit.
    write("Loop.json", R"({"name": "Loop", "children": [{"use": "ui/Loop.json"}]})");
    Application::ConfigureForTests(::testing::TempDir(), content.string());
    UILayout::ClearCache();
    Canvas* canvas = MakeCanvas(0, false);
    UIInstance popup = UILayout::Load("ui/Popup.json")->Instantiate(canvas->transform());
    ASSERT_TRUE(popup);
    ASSERT_NE(popup.Get<Button>("Yes"), nullptr);
    ASSERT_NE(popup.Get<Button>("No"), nullptr);
    EXPECT_EQ(popup.Object("Yes")->name(), "Yes");
    EXPECT_NEAR(RectOf(popup.Object("No"))->anchoredPosition().x, 200, 1e-3f);
    EXPECT_FLOAT_EQ(RectOf(popup.Object("No"))->sizeDelta().x, 300) << "the used layout's own size stays";
    EXPECT_NE(popup.Object("No")->GetComponent<CanvasGroup>(), nullptr) << "the node's parts are added";
    // A reference inside a used layout is reached through the using node's reference and a dot.
    // This keeps the two labels apart although both are called "Label" in their file.
    ASSERT_NE(popup.Get<Text>("Yes.Label"), nullptr);
    EXPECT_NE(popup.Get<Text>("Yes.Label"), popup.Get<Text>("No.Label"));
    UIInstance loop = UILayout::Load("ui/Loop.json")->Instantiate(canvas->transform());
    EXPECT_TRUE(loop) << "built as deep as allowed, then logged";
    // Passing an error code makes the removal report failure there instead of throwing, so
    // leftover files do not fail the test.
    std::error_code ec;
    fs::remove_all(content, ec);
}

TEST_F(UILayoutTest, ACopyOfABuiltPanelIsItsOwnPanel) {
    auto layout = UILayout::Load(UIDemo::kLayout);
    ASSERT_TRUE(layout);
    Canvas* canvas = MakeCanvas(0, false);
    UIInstance inst = layout->Instantiate(canvas->transform());
    GameObject* copy = GameObject::Instantiate(inst.root, canvas->transform());
    ASSERT_NE(copy, nullptr);
    auto* original = inst.Get<Button>("Play");
    // The instance's references still lead to the original objects, so the copy's button has to be
    // searched for by name under the copy's root.
    auto* cloned = copy->transform()->FindDeep("Play")->gameObject()->GetComponent<Button>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, original);
    // The copy's button tints its own picture, and clicks only itself.
    Input::FeedPointer(false, {540, 960});
    Frame();
    EXPECT_EQ(cloned->targetGraphic.Get(), cloned->GetComponent<Graphic>());
    int a = 0, b = 0;
    original->onClick.Add([&] { ++a; });
    cloned->onClick.Add([&] { ++b; });
    // The two panels lie in the same place. Hiding the copy lets the tap reach the original, and
    // the copy's counter then shows that the click was not passed on.
    copy->SetActive(false);
    const Vector3 at = RectOf(original)->worldPosition();
    Tap({at.x, at.y});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(RectOf(cloned)->anchoredPosition().y, RectOf(original)->anchoredPosition().y);
}

TEST_F(UILayoutTest, TheDemoPanelFromContentHasWhatTheCodeBindsTo) {
    auto layout = UILayout::Load(UIDemo::kLayout);
    ASSERT_TRUE(layout);
    Canvas* canvas = MakeCanvas();
    UIInstance inst = layout->Instantiate(canvas->transform());
    // These references are what ties the content file to code; renaming one in the file makes this
    // line fail and names it.
    for (const char* ref : {"Panel", "Play", "Close", "Clicks", "Ring"}) EXPECT_NE(inst.Object(ref), nullptr) << ref;
    EXPECT_NE(inst.Get<Button>("Play"), nullptr);
    EXPECT_NE(inst.Get<Text>("Clicks"), nullptr);
}

}  // namespace
}  // namespace uitest
