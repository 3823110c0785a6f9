// The UI frame in the shipped scene: device shapes, the pop-up register,
// messages and their answers, the back button's chain and the exit
// question, popping texts from the pool, effects and the console commands.
#include <gtest/gtest.h>

#include "UIFrameTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"
#include "services/AdsManager.h"
#include "ui/DeviceType.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {
namespace {

// Checks the UI frame from its shape rule up to its console commands. The first test calls the
// shape function alone; the others run the started game and act as a player would, by tapping
// message buttons or pressing the back key, then look at the register of open pop-ups, the
// backdrop, the answers received and the save. Open pop-ups, the register and the backdrop have to
// stay in step, so several tests check them together. Screen size and time scale are set through
// static calls, and the tests that change them set them back.
TEST(DeviceTypeTest, ShapesFromTheScreenProportions) {
    struct Case {
        int w, h;
        DeviceType expected;
    };
    // The ratio is height over width: 1450 / 1080 = 1.3426. The rows close to a limit pin it from
    // one side. Landscape gives 1080 / 1920 = 0.5625, far below the first limit, and a screen
    // without a size counts as an iPhone.
    const Case cases[] = {
        {1536, 2048, DeviceType::iPad},    // 1.333
        {1080, 1450, DeviceType::iPad},    // 1.3426, just under the limit
        {1080, 1920, DeviceType::iPhone},  // 1.778
        {1080, 2207, DeviceType::iPhone},  // 2.0435, just under the tall limit
        {1125, 2436, DeviceType::iPhoneX}, // 2.165
        {1080, 2400, DeviceType::iPhoneX},
        {1920, 1080, DeviceType::iPad},    // landscape counts as wide
        {0, 0, DeviceType::iPhone},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceTypeOf(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST_F(UIFrameTest, TheShapeIsChosenAtCreationWithTheScalerAndTheTallScreenInset) {
    struct Case {
        int w, h;
        DeviceType type;
        float match, topInset;
    };
    for (const Case& c : {Case{1536, 2048, DeviceType::iPad, 1, 0}, Case{1080, 1920, DeviceType::iPhone, 0, 0},
                          Case{1125, 2436, DeviceType::iPhoneX, 0, -90}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The size has to be set before the game starts, because the shape is chosen when the
        // frame is created. For the same reason each pass stops the engine before the next size.
        engine::Screen::SetSize(c.w, c.h);
        StartedGame();
        EXPECT_EQ(UI().deviceType(), c.type);
        EXPECT_EQ(UI().GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, c.match);
        engine::Transform* topBar = UI().transform()->FindDeep("TopBar");
        ASSERT_NE(topBar, nullptr);
        // A negative value pulls the top edge down: on the tallest shape the bar begins 90 units
        // below the top.
        EXPECT_FLOAT_EQ(engine::ui::RectOf(topBar->gameObject())->offsetMax().y, c.topInset);
        StopEngine();
    }
    // The size is not part of the engine that was just stopped, so it is put back for the tests
    // that follow.
    engine::Screen::SetSize(1080, 1920);
}

TEST_F(UIFrameTest, TheRegisterKeepsEachPopUpOnceAndShownPopUpsComeLast) {
    StartedGame();
    EXPECT_FALSE(UI().IsPopupOpened());
    PopUpInfo* first = UI().ShowMessage("", "first", "Ok", "", nullptr, nullptr);
    PopUpInfo* second = UI().ShowMessage("", "second", "Ok", "", nullptr, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(UI().OpenedPopUps.size(), 2u);
    // A later sibling is drawn over an earlier one, so the higher index means on top.
    EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex());
    EXPECT_EQ(UI().OpenMessage(), second);

    UI().RegisterPopup(first);
    EXPECT_EQ(UI().OpenedPopUps.size(), 2u) << "registered twice, kept once";

    // Shown again, the first comes on top.
    first->gameObject()->SetActive(false);
    // Hiding a pop-up takes it out of the register without a call to UnRegisterPopup, and showing
    // it puts it back as the last one.
    EXPECT_EQ(UI().OpenedPopUps.size(), 1u);
    first->gameObject()->SetActive(true);
    EXPECT_GT(first->transform()->GetSiblingIndex(), second->transform()->GetSiblingIndex());
    EXPECT_EQ(UI().OpenMessage(), first);

    UI().UnRegisterPopup(first);
    // Removing a pop-up that is no longer registered has no effect; the second one is still there
    // to be removed below.
    UI().UnRegisterPopup(first);
    UI().UnRegisterPopup(second);
    EXPECT_FALSE(UI().IsPopupOpened());
}

TEST_F(UIFrameTest, EveryMessageGetsItsOwnAnswerThroughItsButtons) {
    StartedGame();
    // Both callbacks write into one list with the message's own name, so a swapped, repeated or
    // missing answer shows up, and so does a wrong order.
    std::vector<std::string> answers;
    UI().ShowMessage("Title", "older", "Yes", "No", nullptr,
                     [&](bool a) { answers.push_back(std::string("older=") + (a ? "yes" : "no")); });
    PopUpInfo* newer = UI().ShowMessage("", "newer", "Ok", "", nullptr,
                                        [&](bool a) { answers.push_back(std::string("newer=") + (a ? "yes" : "no")); });
    Frames(20);
    ASSERT_EQ(OpenMessages().size(), 2u) << "a newer message does not replace the older";
    EXPECT_FALSE(newer->DeclineButton->gameObject()->activeSelf()) << "no decline text, no decline button";
    EXPECT_FALSE(newer->TitleRoot->activeSelf()) << "no title, no ribbon";
    EXPECT_EQ(newer->AcceptButtonText->text(), "Ok");

    Tap(newer->AcceptButton.Get());
    // The answer arrives during the tap itself, while the removal of the message is checked one
    // frame later.
    EXPECT_EQ(answers, (std::vector<std::string>{"newer=yes"}));
    Frames(1);
    ASSERT_EQ(OpenMessages().size(), 1u) << "the answered message is gone";
    // Only the older message is left, so index 0 is certain to be that one.
    PopUpInfo* older = OpenMessages()[0];
    EXPECT_EQ(older->Description(), "older");
    EXPECT_TRUE(older->TitleRoot->activeSelf());
    Tap(older->DeclineButton.Get());
    EXPECT_EQ(answers, (std::vector<std::string>{"newer=yes", "older=no"}));
    Frames(1);
    EXPECT_TRUE(OpenMessages().empty());
    EXPECT_FALSE(UI().IsPopupOpened());
    // Each message holds an entry in the backdrop while it is open. An entry left behind would
    // keep the backdrop up with nothing in front of it.
    EXPECT_EQ(DarkBG::Instance()->bgs.size(), 0u) << "each message let go of the backdrop";
}

TEST_F(UIFrameTest, TheCloseCrossAnswersNoAndTheLocalisedMessageUsesKeys) {
    // Set before start-up. The expected texts are looked up by key and not written out, so a
    // change of wording does not break the test.
    SetDeviceLanguageForTests(SupportedLanguage::French);
    StartedGame();
    // Optional, so that no answer at all can be told from the answer no.
    std::optional<bool> answer;
    PopUpInfo* info = UI().ShowLocMessage("VideoFailed", "Ok", "NoThanks", [&](bool a) { answer = a; });
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Description(), LocalizationManager::Text("VideoFailed"));
    // A look-up that merely returned the key would pass the comparison above, so the text must
    // also differ from the key.
    EXPECT_NE(info->Description(), "VideoFailed");
    EXPECT_EQ(info->AcceptButtonText->text(), LocalizationManager::Text("Ok"));
    EXPECT_EQ(info->DeclineButtonText->text(), LocalizationManager::Text("NoThanks"));
    Frames(20);
    Tap(info->CloseButton.Get());
    EXPECT_EQ(answer, std::optional<bool>(false));

    PopUpInfo* bare = UI().ShowLocMessage("VideoFailed", "", "", nullptr);
    EXPECT_EQ(bare->AcceptButtonText->text(), "Yes") << "an empty accept key shows Yes as it is";
    EXPECT_FALSE(bare->DeclineButton->gameObject()->activeSelf());
}

TEST_F(UIFrameTest, TheBackButtonClosesTheLaterMessageFirstAndItsCallerHearsNo) {
    StartedGame();
    std::vector<std::string> answers;
    UI().ShowMessage("", "one", "Ok", "No", nullptr, [&](bool a) { answers.push_back(a ? "one=yes" : "one=no"); });
    UI().ShowMessage("", "two", "Ok", "No", nullptr, [&](bool a) { answers.push_back(a ? "two=yes" : "two=no"); });
    // Each key press answers one message only, the one shown last, with no; the older one stays
    // open until the next press.
    BackKey();
    EXPECT_EQ(answers, (std::vector<std::string>{"two=no"}));
    ASSERT_EQ(OpenMessages().size(), 1u);
    EXPECT_EQ(OpenMessages()[0]->Description(), "one");
    BackKey();
    EXPECT_EQ(answers, (std::vector<std::string>{"two=no", "one=no"}));
    EXPECT_FALSE(UI().IsPopupOpened());
    EXPECT_TRUE(DarkBG::Instance()->bgs.empty()) << "closed by the back button, they let go of the backdrop too";
}

TEST_F(UIFrameTest, TheExitQuestionDeclinedGoesOnAndAcceptedSavesAndQuits) {
    GameController& game = StartedGame();
    ASSERT_EQ(UI().currentScreen(), ScreenType::StartScreen);
    BackKey();
    PopUpInfo* question = UI().OpenMessage();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Description(), IdleUI::STRING_EXITMSG);
    EXPECT_NE(IdleUI::STRING_EXITMSG.find("Sorvelo"), std::string::npos);
    EXPECT_EQ(question->AcceptButtonText->text(), GameManagerBase::STRING_YES);
    EXPECT_EQ(question->DeclineButtonText->text(), GameManagerBase::STRING_NO);
    Frames(20);
    Tap(question->DeclineButton.Get());
    // Declining only closes the question: no message is left and no quit has been requested.
    EXPECT_EQ(UI().OpenMessage(), nullptr);
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    BackKey();
    question = UI().OpenMessage();
    ASSERT_NE(question, nullptr);
    // The value is changed in memory only. Finding 7 in the file afterwards therefore shows that
    // accepting the question wrote the save.
    Save().LevelIdx = 7;  // not written yet
    Frames(20);
    Tap(question->AcceptButton.Get(), 0);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":7"), std::string::npos) << "saved before quitting";
    (void)game;
}

// Which element the back key acts on, for each state of the chain.
TEST_F(UIFrameTest, TheBackButtonChainActsOnTheFirstOpenElement) {
    GameController& game = StartedGame();
    // One state of the chain: arrange opens the elements, logged is the line expected from the
    // step that acts, and exitQuestion tells whether the press should end in the question.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;  // the step's line, or nullptr
        bool exitQuestion;
    };
    std::vector<std::string> acted;
    // The position in this list is the index into names and open, and the cases below use the bare
    // numbers: open[2] is the revive offer, open[5] the chest room. A change of order has to be
    // made in all of them.
    UIController::BackStep* steps[] = {&UI().BackSteps.dailyButtons, &UI().BackSteps.newWorld,
                                       &UI().BackSteps.revive,       &UI().BackSteps.endScreen,
                                       &UI().BackSteps.endLevelSkin, &UI().BackSteps.chestRoom,
                                       &UI().BackSteps.newSkin,      &UI().BackSteps.consent};
    const char* names[] = {"daily", "newWorld", "revive", "endScreen", "endLevelSkin", "chestRoom", "newSkin", "consent"};
    bool open[8] = {};
    for (int i = 0; i < 8; ++i) {
        // Flags replace the real conditions, so a state can be set up without playing up to it.
        // The index is captured by value because the loop variable is gone when the step is
        // called.
        steps[i]->isOpen = [&open, i] { return open[i]; };
        steps[i]->close = [&acted, &open, i, n = names[i]] {
            acted.push_back(n);
            // Closing clears the flag as a real close would, so the element no longer counts as
            // open.
            open[i] = false;
        };
    }
    bool tutoVisible = false;
    UI().BackSteps.tutoVideo.isOpen = [&] { return tutoVisible; };
    UI().BackSteps.tutoVideo.close = [&] {
        acted.push_back("tuto");
        tutoVisible = false;
    };
    // Always closable here, so that the tutorial step depends on tutoVisible alone.
    UI().TutoVideoClosable = [] { return true; };
    // Brings every case back to the same start. The flags go first, then open messages are
    // answered, then the start screen is shown; acted is cleared last so that nothing recorded on
    // the way counts for the next case.
    auto reset = [&] {
        for (bool& o : open) o = false;
        tutoVisible = false;
        game.IsLevelPlaying = false;
        ShopManager::Instance()->IsOpened = false;
        // Answers no until no message is left. An exit question from the case before is thus
        // declined and does not quit.
        while (UI().AnswerMessage(false)) {}
        UI().ShowScreen(ScreenType::StartScreen, false, true);
        acted.clear();
    };
    // Where two elements are open, only the earlier one in the chain may act: revive before the
    // end screen, the new world before the new skin. During a level an open revive offer is left
    // alone, while the tutorial video still closes.
    const Case cases[] = {
        {"nothing open on the start screen", [] {}, "Try To Close Base", true},
        {"the revive offer and the end screen", [&] { open[2] = open[3] = true; }, "Try To Close Revive", false},
        {"the consent window alone", [&] { open[7] = true; }, "Try To Close GDPR PopUp", false},
        {"the new world before the new skin", [&] { open[1] = open[6] = true; }, "Try To Close NewWorld", false},
        {"the daily buttons first of all", [&] { open[0] = open[5] = true; }, nullptr, false},
        {"a level playing", [&] { game.IsLevelPlaying = true; open[2] = true; }, nullptr, false},
        {"the tutorial video during a level", [&] { game.IsLevelPlaying = true; tutoVisible = true; },
         "Try To Close Tuto PopUp", false},
        {"the shop over everything below it", [&] { ShopManager::Instance()->IsOpened = true; open[2] = true; },
         "Try To Close Shop", false},
        {"another screen with nothing open", [&] { UI().ShowScreen(ScreenType::EndScreen, false, true); }, nullptr,
         false},
    };
    // Matches cases by position, so a new case needs its entry at the same place. The shop's entry
    // is empty because its step is not one of those replaced above; its log line shows that it
    // acted.
    const std::vector<std::vector<std::string>> expectedActs = {
        {}, {"revive"}, {"consent"}, {"newWorld"}, {"daily"}, {}, {"tuto"}, {}, {}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        reset();
        c.arrange();
        engine::LogCapture log;
        UI().HandleBackButton();
        EXPECT_EQ(acted, expectedActs[i]);
        // Cases without a line are judged by the recorded acts and the exit question alone.
        if (c.logged) EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
        PopUpInfo* message = UI().OpenMessage();
        // Compares both ways, so a question that appears where none is expected fails as well. The
        // null check comes first, as most cases leave no message open.
        EXPECT_EQ(message != nullptr && message->Description() == IdleUI::STRING_EXITMSG, c.exitQuestion);
    }
    reset();
}

TEST_F(UIFrameTest, TheBackButtonDoesNothingWhileAnAdShows) {
    StartedGame();
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->SetInAdForTests(true);
    BackKey();
    EXPECT_EQ(UI().OpenMessage(), nullptr);
    ads->SetInAdForTests(false);
    BackKey();
    // The same key works once the ad is gone, which shows that the ad was what held it back
    // before.
    EXPECT_NE(UI().OpenMessage(), nullptr);
}

TEST_F(UIFrameTest, TheBackButtonIsInertBeforeStartUpEnds) {
    // The hook has to be set before StartEngine. With loading switched off the configuration does
    // not arrive, so initialisation stays unfinished for as long as the test needs.
    afterBuild = [] { ConfigManager::Instance()->LoadOnStart = false; };
    StartEngine();
    Frames(2);
    ASSERT_FALSE(GameManagerBase::IsGameInitialized());
    BackKey();
    EXPECT_EQ(UI().OpenMessage(), nullptr);
    EXPECT_TRUE(UI().LoadingBGImage->gameObject()->activeInHierarchy()) << "the loading screen covers the frame";
}

TEST_F(UIFrameTest, PoppingTextsComeFromThePoolAndGoBackToIt) {
    StartedGame();
    Pool<engine::Handle<engine::GameObject>>* pool = UI().PoppingTextPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ObjectCount(), 50);
    EXPECT_EQ(static_cast<int>(pool->Stack().size()), 50);
    // The top of the stack is the object handed out next. It is kept here to check that the same
    // one comes back and is used again.
    const engine::GameObject* next = pool->Stack().top().Get();

    UI().PopText("+10", {300, 900, 0}, engine::Color::white(), engine::Color::black(), false);
    EXPECT_EQ(pool->Stack().size(), 49u);
    ASSERT_TRUE(next->activeSelf());
    const auto* text = next->GetComponentInChildren<engine::ui::Text>(true);
    EXPECT_EQ(text->text(), "+10");
    EXPECT_FLOAT_EQ(next->transform()->position().x, 300);
    // Game time stopped: the text rises and fades on real time all the same.
    engine::Time::SetTimeScale(0);
    Frames(45);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(pool->Stack().size(), 50u) << "back in the pool after about half a second";
    EXPECT_FALSE(next->activeSelf());
    // The child that moved is back at its origin, so the next text does not start where the last
    // one ended.
    EXPECT_EQ(engine::ui::RectOf(next->transform()->GetChild(0)->gameObject())->anchoredPosition(),
              engine::Vector2(0, 0));

    UI().PopText("+20", {0, 0, 0}, engine::Color::white(), engine::Color::black(), false);
    EXPECT_EQ(pool->Stack().size(), 49u);
    EXPECT_TRUE(next->activeSelf()) << "the same object is used again";
    EXPECT_EQ(pool->ObjectCount(), 50) << "nothing new was made";

    EXPECT_EQ(engine::DebugConsole::Main().Execute("TogglePopping false"), engine::ConsoleStatus::Ok);
    UI().PopText("+30", {0, 0, 0}, engine::Color::white(), engine::Color::black(), false);
    // The count is 49 because "+20" is still out; "+30" would have made it 48.
    EXPECT_EQ(pool->Stack().size(), 49u) << "switched off: nothing taken";
}

TEST_F(UIFrameTest, AnEffectLivesItsLifetimeInGameSecondsAtAnyTimeScale) {
    StartedGame();
    engine::GameObject* fx = engine::ui::CreateUIObject("Sparkle", UI().transform());
    // The model is inactive, and each SpawnFX call gives an object of its own under the layer
    // chosen by the third argument: false for the front, true for the back.
    fx->SetActive(false);
    engine::GameObject* front = UI().SpawnFX(fx, {120, -40, 0}, false, 0.5f);
    engine::GameObject* back = UI().SpawnFX(fx, {0, 0, 0}, true, 0);
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->transform()->parent(), UI().FXFront.Get());
    EXPECT_EQ(back->transform()->parent(), UI().FXBack.Get());
    EXPECT_EQ(engine::ui::RectOf(front)->anchoredPosition(), engine::Vector2(120, -40));
    // The handle turns null once the object is destroyed, which a plain pointer could not tell.
    engine::Handle<engine::GameObject> alive(front);
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NE(alive.Get(), nullptr) << "stopped time keeps the effect (it was destroyed at once before)";
    engine::Time::SetTimeScale(1);
    // Forty frames at normal speed outlast the lifetime of 0.5 s, of which nothing was used up
    // while time stood still.
    Frames(40);
    EXPECT_EQ(alive.Get(), nullptr);
    Frames(60);
    EXPECT_NE(engine::Handle<engine::GameObject>(back).Get(), nullptr) << "no lifetime: stays";
}

TEST_F(UIFrameTest, ToggleUIHidesTheCanvasOnlyWhenForced) {
    StartedGame();
    auto* canvas = UI().GetComponent<engine::ui::Canvas>();
    // The first argument is the wanted state and the second forces it: without force the command
    // is accepted but the canvas stays enabled.
    EXPECT_EQ(engine::DebugConsole::Main().Execute("ToggleUI false false"), engine::ConsoleStatus::Ok);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(engine::DebugConsole::Main().Execute("ToggleUI false true"), engine::ConsoleStatus::Ok);
    EXPECT_FALSE(canvas->enabled());
    engine::DebugConsole::Main().Execute("ToggleUI true true");
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(UIFrameTest, TheRatingMessageFallsBackToTheGenericTemplate) {
    StartedGame();
    EXPECT_EQ(UI().ShowRatingMessage("", "Like it?", "Yes", "No", nullptr, nullptr)->name(), "PopUpRating");
    UI().AnswerMessage(false);
    // Without its own template the rating message is built from the generic one, which the
    // object's name shows.
    UI().CustomRatingPopUp = nullptr;
    EXPECT_EQ(UI().ShowRatingMessage("", "Like it?", "Yes", "No", nullptr, nullptr)->name(), "PopUpInfo");
    // With no root to hold it a message cannot be created: the caller gets null and a warning is
    // logged, so callers have to allow for a null result.
    UI().PopUpRoot = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(UI().ShowMessage("", "lost", "Ok", "", nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not shown"));
}

TEST_F(UIFrameTest, TheDemonstrationHookAnswersWithASecondMessage) {
    StartedGame();
    UI().OnPopUpInfoButtonClicked("Demo", "Try it", "Yes", "No", nullptr, false);
    // AnswerMessage returns true only if a message was open to answer. The no given here is what
    // brings up the second message, which has a single button.
    ASSERT_TRUE(UI().AnswerMessage(false));
    Frames(1);
    PopUpInfo* response = UI().OpenMessage();
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->Description(), "Popup was rejected.");
    EXPECT_EQ(response->TitleText->text(), "Response");
    EXPECT_FALSE(response->DeclineButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Nivra::testing
