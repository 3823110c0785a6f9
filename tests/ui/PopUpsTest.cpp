// The shared backdrop's stack and the settings pop-up in the shipped scene.
#include <gtest/gtest.h>

#include "UIFrameTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "services/AndroidTriggerHaptics.h"
#include "services/SoundManager.h"

namespace Nivra::testing {
namespace {

// Checks which pop-up the shared backdrop sits under as owners subscribe and unsubscribe, and that
// the settings pop-up releases it, saves and shows the saved switches. The backdrop is moved in
// the hierarchy, so its parent tells who owns it at the moment. The helpers dereference singletons
// and handles of the running scene, so StartedGame() has to come first in each test. Input goes
// through taps and the back key where the path from the press matters, and through direct calls
// elsewhere.
class PopUpsTest : public UIFrameTest {
protected:
    DarkBG& Backdrop() { return *DarkBG::Instance(); }
    // Asks for activeInHierarchy, so a visual that is switched on under a hidden parent does not
    // count as dimming.
    bool Dimming() { return Backdrop().DarkBGVisual->activeInHierarchy(); }
    engine::GameObject* Under() { return Backdrop().transform()->parent()->gameObject(); }
    PopUpSettings& Settings() { return *UI().PopUpSettings.Get(); }
    // A bare, full-size object under the pop-up root that serves as a subscriber without any
    // pop-up logic of its own.
    engine::GameObject* Pane(const char* name) {
        auto* go = engine::ui::CreateUIObject(name, UI().PopUpRoot.Get());
        engine::ui::RectOf(go)->Stretch();
        return go;
    }
};

TEST_F(PopUpsTest, TheBackdropFollowsTheLatestSubscriberAndReturnsToThePrevious) {
    StartedGame();
    ASSERT_NE(DarkBG::Instance(), nullptr);
    EXPECT_EQ(Under(), UI().gameObject()) << "nobody asked: under the screen controller";
    EXPECT_FALSE(Dimming());
    engine::GameObject* a = Pane("A");
    engine::GameObject* b = Pane("B");

    // One action and the state expected after it. The rows share one backdrop and run in order, so
    // each starts from what the row before left behind.
    struct Step {
        const char* what;
        std::function<void()> act;
        engine::GameObject* under;
        bool dim;
        size_t entries;
    };
    // The order carries the meaning: B on top of A gives way to A again, a stranger's unsubscribe
    // changes nothing, and a repeated one is harmless. Subscribing A twice and leaving once keeps
    // one entry, so subscriptions are counted, and Reset then drops the one left over.
    const Step steps[] = {
        {"subscribe A", [&] { Backdrop().Subscribe(a); }, a, true, 1},
        {"subscribe B", [&] { Backdrop().Subscribe(b); }, b, true, 2},
        {"unsubscribe someone else", [&] { Backdrop().Unsubscribe(UI().gameObject()); }, b, true, 2},
        {"unsubscribe B", [&] { Backdrop().Unsubscribe(b); }, a, true, 1},
        {"unsubscribe A", [&] { Backdrop().Unsubscribe(a); }, UI().gameObject(), false, 0},
        {"unsubscribe A again", [&] { Backdrop().Unsubscribe(a); }, UI().gameObject(), false, 0},
        {"A twice, then once out", [&] { Backdrop().Subscribe(a); Backdrop().Subscribe(a); Backdrop().Unsubscribe(a); },
         a, true, 1},
        {"reset", [&] { Backdrop().Reset(); }, UI().gameObject(), false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        Frames(1);
        EXPECT_EQ(Under(), s.under);
        EXPECT_EQ(Dimming(), s.dim);
        EXPECT_EQ(Backdrop().bgs.size(), s.entries);
        // The position among siblings matters just under a pop-up, where the first child is drawn
        // first and so lies behind the rest.
        if (s.under != UI().gameObject()) {
            EXPECT_EQ(Backdrop().transform()->GetSiblingIndex(), 0) << "drawn behind the pop-up's content";
        }
    }
}

TEST_F(PopUpsTest, AHandleOwnerMakesTheBackdropABlockerTheBackButtonLeavesAlone) {
    StartedGame();
    engine::GameObject* waiting = Pane("Waiting");
    // Tagged before subscribing, so the backdrop already finds the tag when it takes this owner.
    waiting->SetTag(DarkBG::kHandleTag);
    Backdrop().Subscribe(waiting);
    Frames(1);
    EXPECT_TRUE(Backdrop().AsyncRoot->activeInHierarchy());
    // False means the press was not handled here, so a waiting owner cannot be dismissed with the
    // back button.
    EXPECT_FALSE(Backdrop().OnBackButtonClicked());
    Backdrop().Unsubscribe(waiting);
    Frames(1);
    // Looks at the object's own flag, since a hidden parent would make activeInHierarchy false
    // even if the blocker had been left on.
    EXPECT_FALSE(Backdrop().AsyncRoot->activeSelf());
}

TEST_F(PopUpsTest, EveryWayOutOfTheSettingsLetsGoOfTheBackdrop) {
    StartedGame();
    ASSERT_NE(UI().PopUpSettings.Get(), nullptr);
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    // Ways to close, from a real tap and the back key down to direct calls. Each must leave the
    // same state behind, or the next row would open on top of a stale subscription.
    const Case cases[] = {
        {"the cross", [&] { Tap(Settings().CrossButton.Get()); }},
        {"the cross twice over", [&] { Settings().OnCloseButtonClicked(); }},
        {"the back button", [&] { BackKey(); }},
        {"Close", [&] { Settings().Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().Show();
        // Gives the opening animation time to finish; the cross has to be on screen before it can
        // be tapped.
        Frames(30);
        ASSERT_TRUE(Settings().isActiveAndEnabled());
        EXPECT_TRUE(UI().IsPopupOpened());
        EXPECT_EQ(Under(), Settings().gameObject());
        EXPECT_TRUE(Dimming());
        c.close();
        Frames(1);
        EXPECT_FALSE(Settings().gameObject()->activeSelf());
        // Counts this owner's entries, so a second subscription left behind would show up even if
        // the backdrop had moved away.
        EXPECT_EQ(Backdrop().Count(Settings().gameObject()), 0);
        EXPECT_EQ(Under(), UI().gameObject());
        EXPECT_FALSE(UI().IsPopupOpened());
    }
}

TEST_F(PopUpsTest, TheBackButtonClosesTheSettingsThroughTheBackdropAndSaves) {
    StartedGame();
    UI().OpenPopUpSettings();
    Frames(30);
    // Changed in memory alone, so finding it in save.json afterwards proves that closing the
    // settings wrote the file.
    Save().LevelIdx = 4;  // not written yet
    engine::LogCapture log;
    BackKey();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Try to close Settingser PopUp"));
    EXPECT_FALSE(Settings().gameObject()->activeSelf());
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":4"), std::string::npos);
    // One press must be used up by the settings; if it went further, it would also open the exit
    // question.
    EXPECT_EQ(UI().OpenMessage(), nullptr) << "no exit question on the same press";
}

TEST_F(PopUpsTest, TheSwitchesFlipTheSavedSettingsAndShowThem) {
    GameController& game = StartedGame();
    ASSERT_TRUE(UI().SettingsButton->gameObject()->activeInHierarchy()) << "on the start screen";
    Tap(UI().SettingsButton.Get(), 30);
    ASSERT_TRUE(Settings().isActiveAndEnabled()) << "the cog opens the settings";
    GenericSaveBase& g = *game.GetSave();
    // Each switch is tapped once below and expected to be off, which holds only if all three start
    // on.
    ASSERT_TRUE(g.SoundActive && g.MusicActive && Save().HapticsActive);
    auto colour = [](const engine::Handle<CustomButton>& b) { return b->ButtonImage->color(); };
    EXPECT_EQ(colour(Settings().SoundButton), Settings().ActiveColor);

    struct Case {
        const char* what;
        engine::Handle<CustomButton> button;
        std::function<bool()> value;
        const char* saved;
    };
    const Case cases[] = {
        {"sound", Settings().SoundButton, [&] { return g.SoundActive; }, "\"SoundActive\":false"},
        {"music", Settings().MusicButton, [&] { return g.MusicActive; }, "\"MusicActive\":false"},
        {"vibration", Settings().HapticsButton, [&] { return Save().HapticsActive; }, "\"HapticsActive\":false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(c.button.Get(), 15);
        EXPECT_FALSE(c.value());
        // Reads the file right after the tap, while the settings are still open, so the write
        // cannot come from closing them.
        EXPECT_NE(dir.Read("save.json").find(c.saved), std::string::npos) << "saved at once";
        EXPECT_EQ(colour(c.button), Settings().UnactiveColor);
    }
    EXPECT_TRUE(SoundManager::Instance()->IsSoundMuted());
    EXPECT_TRUE(SoundManager::Instance()->IsMusicMuted());

    // Closed and opened again, the switches show the save.
    Settings().OnCloseButtonClicked();
    Settings().Show();
    // No frame has run since Show(), so the colour must be set by Show() itself and not by a later
    // update.
    EXPECT_EQ(colour(Settings().MusicButton), Settings().UnactiveColor);
    Tap(Settings().SoundButton.Get(), 15);
    EXPECT_TRUE(g.SoundActive);
    EXPECT_EQ(colour(Settings().SoundButton), Settings().ActiveColor);
    EXPECT_FALSE(SoundManager::Instance()->IsSoundMuted());
}

TEST_F(PopUpsTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
    StartedGame();
    Settings().Show();
    // Cleared after Show(), so feedback recorded while opening cannot be mistaken for the click's.
    AndroidTriggerHaptics::ClearRecorded();
    Settings().OnSoundButtonClicked();
    EXPECT_TRUE(AndroidTriggerHaptics::Recorded().empty()) << "off: no click feedback";
    // The second click turns the sound back on, and the feedback follows the new state: silent
    // when it becomes off, recorded when it becomes on.
    Settings().OnSoundButtonClicked();
    EXPECT_FALSE(AndroidTriggerHaptics::Recorded().empty()) << "on: the click feedback";
}

TEST_F(PopUpsTest, TheVersionLineAndTheLegalLinks) {
    GameController& game = StartedGame();
    game.GetSave()->ABTestPanel = "Cool";
    struct Case {
        const char* privacy;
        const char* terms;
        bool shown;
    };
    // The links appear when both addresses are set; one without the other keeps the whole line
    // hidden.
    for (const Case& c : {Case{"", "", false}, Case{"https://p.example", "", false}, Case{"", "https://t.example", false},
                          Case{"https://p.example", "https://t.example", true}}) {
        // Assigned before Show(), which decides on the line each time the settings open.
        game.PrivacyURL = c.privacy;
        game.TermsOfUseURL = c.terms;
        Settings().Show();
        EXPECT_EQ(Settings().BottomText->activeSelf(), c.shown) << c.privacy << " / " << c.terms;
        Settings().Close();
    }
    EXPECT_EQ(Settings().VersionInfo->text(), "v" + engine::Application::version() + "Cool");
    Settings().Show();
    // Checked before any frame has run, while the title is still waiting for its entrance; 12
    // frames later, 0.2 s at 60 a second, it must be there.
    EXPECT_FALSE(Settings().TitleText->activeSelf()) << "the title pops in a moment later";
    Frames(12);
    EXPECT_TRUE(Settings().TitleText->activeSelf());
    EXPECT_TRUE(Settings().CrossButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Nivra::testing
