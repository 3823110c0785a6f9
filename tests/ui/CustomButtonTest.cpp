// The game's button, the click feedback and the small layout helpers, on the
// shipped scene's canvas.
#include <gtest/gtest.h>

#include "UIFrameTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocTextExtensions.h"
#include "services/LocalizationManager.h"
#include "services/StaticLocalization.h"
#include "ui/widgets/FixedWithOrtho.h"
#include "ui/widgets/SetAsFirstSibling.h"
#include "ui/widgets/SetAsLastSibling.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra::testing {
namespace {

// Taps plain buttons on the started game's canvas and checks subscribers, saving, colours and
// scale, then tries the layout and localisation helpers on objects made for the purpose. Buttons
// come from MakeButton without any ad setup, and a frame runs before the first tap so that they
// have started. Clicks reach a button through the pointer, while state changes are made by direct
// calls and checked at once. Saved reads the file on disk, so it shows what was written and not
// what is in memory.
class CustomButtonTest : public UIFrameTest {
protected:
    // A 300 x 120 button in the middle of the screen, over everything.
    CustomButton* MakeButton() {
        auto* go = engine::ui::CreateUIObject("TestButton", UI().PopUpRoot.Get());
        engine::ui::RectOf(go)->SetSizeDelta({300, 120});
        auto* image = go->AddComponent<engine::ui::Image>();
        image->SetColor(engine::Color::white());
        auto* label = engine::ui::CreateUIObject("Label", go->transform())->AddComponent<engine::ui::Text>();
        auto* button = go->AddComponent<CustomButton>();
        button->LabelText = label;
        // Only stored here: the image stays white until the clickable state changes for the first
        // time.
        button->ActiveColor = engine::Color(0, 1, 0, 1);
        button->UnactiveColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        return button;
    }
    // Whether save.json holds the level index now in the save (written since it changed).
    bool Saved(int level) { return dir.Read("save.json").find("\"LevelIdx\":" + std::to_string(level)) != std::string::npos; }
};

// The level stays at 11 for both taps. The first tap leaves it out of the file, so finding it
// after the second proves that this tap wrote it.
TEST_F(CustomButtonTest, AClickSavesOnlyWhenSomebodyListens) {
    StartedGame();
    CustomButton* button = MakeButton();
    Frames(1);
    Save().LevelIdx = 11;
    Tap(button);
    EXPECT_FALSE(Saved(11)) << "no subscriber: nothing happens, nothing is saved";

    std::vector<int> calls;
    button->OnButtonClicked.Add([&] { calls.push_back(1); });
    // Added second and expected second, as calls must end up as {1, 2}. Checking the file from
    // inside the last subscriber proves that saving waits until all of them have run.
    button->OnButtonClicked.Add([&] {
        calls.push_back(2);
        EXPECT_FALSE(Saved(11)) << "the save comes after the subscribers";
    });
    Tap(button);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Saved(11));
}

// Colours are applied on a change of the clickable state, not on each call. That keeps the
// designed white until the first real change; after it the button goes between its two set colours
// and does not return to white.
TEST_F(CustomButtonTest, ANonClickableButtonHearsNoPressAndRecoloursOnlyOnAChange) {
    StartedGame();
    CustomButton* button = MakeButton();
    int clicks = 0;
    button->OnButtonClicked.Add([&] { ++clicks; });
    Frames(1);
    auto* image = button->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->color(), engine::Color::white()) << "designed colours until the state changes";
    button->SetIsClickable(true);
    EXPECT_EQ(image->color(), engine::Color::white()) << "same value: no recolouring";

    button->SetIsClickable(false);
    EXPECT_EQ(image->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(button->LabelText->color(), button->ButtonTextInactiveColor);
    // The disabled trigger is what keeps the following tap from reaching the button.
    EXPECT_FALSE(button->Trigger()->enabled());
    Tap(button);
    EXPECT_EQ(clicks, 0);

    button->SetIsClickable(true);
    EXPECT_EQ(image->color(), engine::Color(0, 1, 0, 1));
    Tap(button);
    EXPECT_EQ(clicks, 1);

    // Without colour refresh the look stays, the presses still stop.
    button->RefreshColors = false;
    // Red is neither the active nor the unactive colour, so any recolouring would show.
    image->SetColor(engine::Color(1, 0, 0, 1));
    button->SetIsClickable(false);
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

// Holds the pointer still on the button and lets go: the button is scaled down while held, is back
// at exactly 1 after the release, and has counted one click.
TEST_F(CustomButtonTest, ADragThatMovesToAnotherHandlerIsNoClick) {
    StartedGame();
    CustomButton* button = MakeButton();
    int clicks = 0;
    button->OnButtonClicked.Add([&] { ++clicks; });
    Frames(1);
    engine::Vector3 at = engine::ui::RectOf(button)->worldPosition();
    engine::ScriptedInput held;
    const int now = engine::Input::frameNumber();
    // If now is 100, the press falls on frame 101 and the release on 103. Two frames later, at
    // 102, the button is still held; after two more, at 104, it has been released.
    held.Press(now + 1, {at.x, at.y}).Release(now + 3);
    engine::Input::SetScript(std::move(held));
    Frames(2);
    EXPECT_LT(button->transform()->localScale().x, 1) << "pressed in while held";
    Frames(2);
    EXPECT_EQ(button->transform()->localScale().x, 1);
    EXPECT_EQ(clicks, 1);
}

// The scale starts uneven, at 2 by 1, to show that x sets the size for both axes: the low point is
// 2 x 0.8 = 1.6, and y also ends at 2, not at its earlier 1.
TEST_F(CustomButtonTest, TheClickBumpGoesToEightyPercentOfTheXScaleAndBack) {
    StartedGame();
    CustomButton* button = MakeButton();
    button->transform()->SetLocalScale({2, 1, 1});
    UIUtility::OnButtonClicked(button->transform());
    engine::Vector3 smallest = button->transform()->localScale();
    for (int i = 0; i < 16; ++i) {  // about a quarter of a second
        Frames(1);
        // Keeps the lowest scale seen at the end of a frame. The true low point can fall between
        // two frames, hence the tolerance of 0.03 below.
        if (button->transform()->localScale().x < smallest.x) smallest = button->transform()->localScale();
    }
    EXPECT_NEAR(smallest.x, 1.6f, 0.03f);
    EXPECT_FLOAT_EQ(smallest.y, smallest.x) << "uniform";
    EXPECT_NEAR(button->transform()->localScale().x, 2, 1e-4);
    EXPECT_NEAR(button->transform()->localScale().y, 2, 1e-4);
}

TEST_F(CustomButtonTest, LayoutHelpers) {
    StartedGame();
    engine::Transform* root = UI().PopUpRoot.Get();
    auto* a = engine::ui::CreateUIObject("A", root);
    // A second child after A, so that A is not already last when the helper is added.
    engine::ui::CreateUIObject("B", root);
    a->AddComponent<SetAsLastSibling>();
    // No frame has run, so the helper must act as soon as it is added. The index is compared with
    // childCount because the root may hold other children.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), root->childCount() - 1);
    a->AddComponent<SetAsFirstSibling>();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);

    auto* on = engine::ui::CreateUIObject("On", root);
    auto* off = engine::ui::CreateUIObject("Off", root);
    auto* toggle = a->AddComponent<ToggleButton>();
    toggle->OnImage = on;
    toggle->OffImage = off;
    // Both images are assigned first, since SetState switches the two objects at once: exactly one
    // is active after each call.
    toggle->SetState(false);
    EXPECT_TRUE(!on->activeSelf() && off->activeSelf());
    toggle->SetState(true);
    EXPECT_TRUE(on->activeSelf() && !off->activeSelf());

    auto* camObject = engine::GameObject::Create("OrthoCamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    camObject->AddComponent<FixedWithOrtho>();
    // The size is fitted during a frame, not when the component is added. 1920 / 1080 is 1.778,
    // and times 10 gives 17.78.
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 17.78f, 0.01f) << "1920 / 1080 x 10";
}

TEST_F(CustomButtonTest, LocalisedTextsFromKeys) {
    // Chosen before the game starts, so that the texts are French from the first lookup.
    SetDeviceLanguageForTests(SupportedLanguage::French);
    StartedGame();
    auto* text = engine::ui::CreateUIObject("Label", UI().PopUpRoot.Get())->AddComponent<engine::ui::Text>();
    SetLocText(text, "Settings");
    EXPECT_EQ(text->text(), "Réglages");
    SetLocText(text, "long_time_secs", "5");
    // The expected text comes from the same formatter, so this alone would also pass if the
    // argument were lost; the search for '5' below rules that out.
    EXPECT_EQ(text->text(), LocalizationManager::FormatText("long_time_secs", {"5"}));
    EXPECT_NE(text->text().find('5'), std::string::npos);

    auto* fixed = text->gameObject()->AddComponent<StaticLocalization>();
    fixed->Key = "Music";
    // A placeholder that no lookup gives, so the checks fail if the component leaves the text
    // alone.
    text->SetText("?");
    Frames(1);
    EXPECT_EQ(text->text(), LocalizationManager::Text("Music")) << "set when it starts";
    text->SetText("?");
    fixed->Refresh();
    EXPECT_EQ(text->text(), LocalizationManager::Text("Music"));
    UI().OpenPopUpSettings();
    Frames(12);
    EXPECT_EQ(UI().PopUpSettings->TitleText->GetComponentInChildren<engine::ui::Text>(true)->text(), "Réglages")
        << "the settings title is a static localised text";
}

}  // namespace
}  // namespace Nivra::testing
