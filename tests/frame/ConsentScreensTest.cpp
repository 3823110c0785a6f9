// The consent windows in the shipped scenes: the loading scene shows them over
// a fresh or unaccepted record, scripted presses on their real buttons walk
// them, and the game scene follows only after an acceptance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptedInput.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/LoadingScene.h"
#include "gameplay/ConsentPilot.h"
#include "services/PersistentData.h"
#include "services/ToggleController.h"
#include "services/ToggleControllerAnalytics.h"
#include "services/ToggleControllerPersonalisedAds.h"

namespace Nivra::testing {
namespace {

// Compared with the file byte for byte, so key order and the missing spaces count as much as the
// values do.
constexpr const char* kDefaults = R"({"hasAccepted":false,"personalisedAds":true,"analyticsOn":true})";

// Fixture for cases that launch the game on a chosen consent record and answer the windows.
// Restart gives a case its own launch, Press works a button by name through scripted input, and
// ActiveIndex, OpenWindow and Record read back the scene, the window and the file. ProviderEvents
// and the recorded Corvane calls show whether anything was handed on too early.
class ConsentScreensTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        acceptConsent = false;
        // Static members outlive both the scene objects and an engine stop, so a value left by an
        // earlier test would still be here. The three are set back to zero before each test.
        ToggleController::t = 0;
        ToggleControllerAnalytics::t = 0;
        ToggleControllerPersonalisedAds::t = 0;
    }
    void TearDown() override {
        // Runs after every test, although only one installs the pilot. Here it also happens when
        // an ASSERT leaves that test early; otherwise the pilot would go on pressing in the tests
        // that follow.
        ConsentPilot::Uninstall();
        GameRunTest::TearDown();
    }
    // Quits and starts over with the next case's record.
    void Restart(const char* record) {
        // The order matters: stop the engine, clear the state that lives outside it, put the
        // record in place, then start. The launch reads the record, so writing it after
        // StartEngine would be too late for this run.
        StopEngine();
        GDPRManager::ResetForTests();
        Corvane::Instance()->ResetForTests();
        SocialAppEvents::ResetForTests(false);
        GameAnalytics::ResetForTests();
        // A static flag that a case with refused analytics leaves false. It starts from true
        // again, so a false at the end of a case comes from that case's own launch.
        TrackingManager::UseAnalytics = true;
        engine::Input::Reset();
        // Removing a file that isn't there is not an error, so the first Restart of a test passes
        // too. A null record then means a launch with no file at all, while other text is written
        // as it stands, valid JSON or not.
        std::filesystem::remove(dir.File(PlayerData::kFileName));
        if (record) dir.Write(PlayerData::kFileName, record);
        StartEngine();
        Frames(1);
    }
    // Looks the manager up on each call, because Restart tears the engine down and a reference
    // taken before it must not be used afterwards.
    static GDPRManager& Consent() {
        GDPRManager* m = GDPRManager::Instance();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    // 1..4 for the one open window, 0 for none, -1 for several.
    static int OpenWindow() {
        GDPRManager& m = Consent();
        engine::GameObject* windows[] = {m.firstWindow, m.secondWindow, m.thirdWindow, m.fourthWindow};
        // Each open window found after the first turns the result into -1, and it stays there
        // because -1 also counts as true. With windows 2 and 4 open, open goes 0, 2, 2, -1.
        int open = 0;
        for (int i = 0; i < 4; ++i)
            if (windows[i]->activeSelf()) open = open ? -1 : i + 1;
        return open;
    }
    // "Window1/AgeSwitch" and the like: a node of a window.
    static engine::GameObject* Node(const std::string& path) {
        // Splits at the first slash: "Window1/AgeSwitch" looks for Window1 directly under
        // windowsRoot, then for AgeSwitch at any depth inside it. Inactive nodes are found as
        // well, which the checks on hidden buttons need.
        const size_t slash = path.find('/');
        engine::GameObject* window = Consent().windowsRoot->transform()->Find(path.substr(0, slash))->gameObject();
        engine::Transform* node = window->transform()->FindDeep(path.substr(slash + 1));
        // ASSERT can't be used in a function that returns a value, so a missing node is reported
        // here and passed on as null, for Press to stop at.
        EXPECT_NE(node, nullptr) << path;
        return node ? node->gameObject() : nullptr;
    }
    // A press and release on the element where it shows on screen, then
    // frames enough for a switch to finish its slide.
    void Press(const std::string& path) {
        engine::GameObject* go = Node(path);
        // Ends only this helper. The test that called Press runs on with the element unpressed,
        // and its later checks fail in turn.
        ASSERT_NE(go, nullptr);
        const engine::Vector3 at = engine::ui::RectOf(go)->worldPosition();
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        // Script frames are absolute numbers, so they are counted from the current frame. At frame
        // 40 the press lands on 41 and the release on 42, and the 12 frames run below leave ten
        // after the release for the slide and its effects.
        tap.Press(now + 1, {at.x, at.y}).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
        Frames(12);
    }
    std::string Record() const { return dir.Read(PlayerData::kFileName); }
    // The names sent to either provider so far.
    static size_t ProviderEvents() { return SocialAppEvents::Recorded().size() + GameAnalytics::Recorded().size(); }
};

// Each row of the table is a launch of its own through Restart, so a row depends on nothing the
// rows before it did. A row gives the record to start from, the presses, and the scene, window and
// record they must end in.
TEST_F(ConsentScreensTest, TheWindowsLeadToTheGameOnlyAfterAnAcceptance) {
    struct Case {
        const char* name;
        const char* record;  // before the launch; none when null
        std::vector<std::string> presses;
        // 0 is the loading scene and 1 the game.
        int scene;       // active build index at the end
        int window;      // open window at the end (0: none)
        const char* after;  // the record at the end
    };
    const char* accepted = R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":true})";
    const char* acceptedNoAds = R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":true})";
    const char* acceptedNoAnalytics = R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":false})";
    // Trace of "refused analytics, acknowledged": the age switch confirms, MoreInfo opens window
    // 2, Settings window 3, and the switch turns analytics off. Play then opens the warning in
    // window 4 and writes nothing; Understand stores analyticsOn false with the acceptance and
    // loads scene 1. Without the age switch the same path still stores the choice, but hasAccepted
    // stays false and window 1 comes back.
    const Case cases[] = {
        {"first launch", nullptr, {}, 0, 1, kDefaults},
        {"play is locked without the age confirmation", R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})",
         {"Window1/Play"}, 0, 1, R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})"},
        {"accept", nullptr, {"Window1/AgeSwitch", "Window1/Play"}, 1, 0, accepted},
        {"back from more info", nullptr, {"Window1/MoreInfo", "Window2/Back"}, 0, 1, kDefaults},
        {"refused analytics warns first and writes nothing", nullptr,
         {"Window1/AgeSwitch", "Window1/MoreInfo", "Window2/Settings", "Window3/AnalyticsSwitch", "Window3/Play"}, 0, 4,
         kDefaults},
        {"the warning leads back to the settings", nullptr,
         {"Window1/MoreInfo", "Window2/Settings", "Window3/AnalyticsSwitch", "Window3/Play", "Window4/Fix"}, 0, 3,
         kDefaults},
        {"refused analytics, acknowledged", nullptr,
         {"Window1/AgeSwitch", "Window1/MoreInfo", "Window2/Settings", "Window3/AnalyticsSwitch", "Window3/Play",
          "Window4/Understand"},
         1, 0, acceptedNoAnalytics},
        {"acknowledged without the age confirmation", nullptr,
         {"Window1/MoreInfo", "Window2/Settings", "Window3/AnalyticsSwitch", "Window3/Play", "Window4/Understand"}, 0,
         1, R"({"hasAccepted":false,"personalisedAds":true,"analyticsOn":false})"},
        {"settings played without the age confirmation", nullptr,
         {"Window1/MoreInfo", "Window2/Settings", "Window3/AdsSwitch", "Window3/Play"}, 0, 1,
         R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})"},
        {"no personalised ads", nullptr,
         {"Window1/AgeSwitch", "Window1/MoreInfo", "Window2/Settings", "Window3/AdsSwitch", "Window3/Play"}, 1, 0,
         acceptedNoAds},
        {"a later launch after acceptance", acceptedNoAds, {}, 1, 0, acceptedNoAds},
        {"a corrupt record shows the windows", "{not json", {}, 0, 1, "{not json"},
        {"a corrupt record is rewritten by the next save", "{not json",
         {"Window1/MoreInfo", "Window2/Settings", "Window3/Play"}, 0, 1, kDefaults},
        {"an unaccepted record with choices", R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":false})",
         {"Window1/AgeSwitch", "Window1/Play"}, 1, 0,
         R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.record);
        // Only a missing file is filled with the defaults at launch. A corrupt one stays untouched
        // until something saves, as the two "{not json" rows show, so it isn't checked here.
        if (!c.record) EXPECT_EQ(Record(), kDefaults) << "written before any window is shown";
        for (const std::string& press : c.presses) {
            // The presses aim at windows of the loading scene, so only the last one may lead into
            // the game. If an earlier one does, the whole test ends here, not just this row.
            ASSERT_EQ(ActiveIndex(), LoadingScene::kBuildIndex) << "before " << press;
            Press(press);
        }
        // Gives the scene change asked for by the last press time to happen before the active
        // scene is read.
        Frames(2);
        EXPECT_EQ(ActiveIndex(), c.scene);
        EXPECT_EQ(OpenWindow(), c.window);
        EXPECT_EQ(Record(), c.after);
        // The blocker must be up exactly while a window is open: on for windows 1 to 4, off for 0.
        EXPECT_EQ(Consent().Blocker->activeSelf(), c.window != 0);
        // In the loading scene nothing may have started or been sent; in the game the stored
        // choices must have been handed on. Restart cleared the recorded calls and events, so what
        // is found here belongs to this launch.
        if (c.scene == LoadingScene::kBuildIndex) {
            EXPECT_EQ(GameController::Instance(), nullptr);
            EXPECT_TRUE(Corvane::Instance()->Calls().empty()) << "no consent handed on before the game";
            EXPECT_EQ(ProviderEvents(), 0u) << "nothing sent before acceptance";
        } else {
            ASSERT_NE(GameController::Instance(), nullptr);
            EXPECT_TRUE(GameManagerBase::IsGameInitialized());
            // Start-up hands the stored flags on.
            auto data = JSONUtils::FromJson<PlayerData>(c.after);
            // The checks below dereference data, so a record that doesn't parse has to end the
            // test here.
            ASSERT_TRUE(data.has_value());
            const auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
            // Compares the full list, so a repeated, missing or reordered call fails. The record
            // without personalised ads gives Terms=true, TailoredAds=false, Analytics=true. The
            // extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(Corvane::Instance()->Calls(),
                      (std::vector<std::string>{"Terms=" + flag(data->hasAccepted),
                                                "TailoredAds=" + flag(data->personalisedAds),
                                                "Analytics=" + flag(data->analyticsOn)}));
            EXPECT_EQ(TrackingManager::UseAnalytics, data->analyticsOn);
            EXPECT_FALSE(Consent().canvas->enabled()) << "the consent canvas rests during the game";
            EXPECT_EQ(engine::ui::Canvas::ActiveCanvases().size(), 1u);
        }
    }
}

// Steps through the slide in small batches of frames, because Press runs 12 at once and would jump
// over the moment when the button is unlocked but the flag isn't set yet.
TEST_F(ConsentScreensTest, PlayStaysLockedUntilTheAgeSwitchIsOnAndTheFlagWaitsForTheSlide) {
    Restart(nullptr);
    GDPRManager& m = Consent();
    auto* play = Node("Window1/Play")->GetComponent<engine::ui::Button>();
    EXPECT_FALSE(play->interactable());
    EXPECT_FALSE(m.persistentData->consentOn);
    // Its handler without the confirmation writes the choices and goes nowhere.
    m.persistentData->personalisedAds = false;
    // Called directly because the button is locked and a press wouldn't reach the handler. The
    // handler must therefore check the confirmation itself and not rely on the button's state.
    m.ClickedPlayFirstWindow();
    Frames(2);
    EXPECT_EQ(Record(), R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})");
    EXPECT_EQ(ActiveIndex(), LoadingScene::kBuildIndex);
    EXPECT_EQ(OpenWindow(), 1);
    // Starts the slide without scripted input, so the frames below count from its very start:
    // after 3 the button is free and the flag still off, after 11 the flag is on.
    m.toggleControllerAge->Switching();
    Frames(3);
    EXPECT_TRUE(play->interactable()) << "unlocked as the slide starts towards on";
    EXPECT_FALSE(m.persistentData->consentOn) << "the flag waits for the end of the slide";
    Frames(8);
    EXPECT_TRUE(m.persistentData->consentOn);
    // Off again locks Play again.
    Press("Window1/AgeSwitch");
    // Press has run the slide to its end by now, so the button and the flag are both back to off.
    EXPECT_FALSE(play->interactable());
    EXPECT_FALSE(m.persistentData->consentOn);
}

TEST_F(ConsentScreensTest, TheSettingsWindowReopensFromTheGameSavesAndCloses) {
    Restart(R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":true})");
    // With an accepted record the single frame run by Restart is enough to be in the game; no
    // window needs an answer.
    ASSERT_EQ(ActiveIndex(), GameScene::kBuildIndex);
    GDPRManager* m = GDPRManager::Instance();
    ASSERT_NE(m, nullptr) << "the consent objects survived the load";
    EXPECT_EQ(OpenWindow(), 0);

    // Opens the same window 3 as the settings step in the loading scene, but with Save in place of
    // Play and without the loading background.
    m->ClickOnSettings();
    Frames(1);
    EXPECT_TRUE(m->OpenedFromGame);
    EXPECT_TRUE(m->SettingsOpenFromGame());
    EXPECT_EQ(OpenWindow(), 3);
    EXPECT_TRUE(m->canvas->enabled());
    EXPECT_TRUE(m->Blocker->activeSelf());
    EXPECT_FALSE(m->LoadingBGImage->gameObject()->activeSelf()) << "the game shows behind the window";
    EXPECT_TRUE(Node("Window3/Save")->activeSelf());
    EXPECT_FALSE(Node("Window3/Play")->activeSelf());
    EXPECT_TRUE(m->toggleControllerAnalytics->isOn);

    // Personalised ads start as true in the record, so one press turns them off, and Save must
    // store that value alone.
    Press("Window3/AdsSwitch");
    Press("Window3/Save");
    EXPECT_EQ(OpenWindow(), 0);
    EXPECT_EQ(Record(), R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":true})");
    EXPECT_EQ(ActiveIndex(), GameScene::kBuildIndex) << "saving never leaves the game";
    EXPECT_FALSE(m->canvas->enabled());

    // Reopened: the switch shows the stored choice; closing (the back button's call) saves nothing.
    m->ClickOnSettings();
    Frames(1);
    EXPECT_FALSE(m->toggleControllerPersonalisedAds->isOn);
    // Changes a switch and then closes without Save. The record must still say analyticsOn true,
    // so moving a switch may not write by itself.
    Press("Window3/AnalyticsSwitch");
    m->Close();
    Frames(1);
    EXPECT_FALSE(m->OpenedFromGame);
    EXPECT_EQ(OpenWindow(), 0);
    EXPECT_EQ(Record(), R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":true})");

    // Entering the game from outside the loading scene stores the acceptance and loads nothing.
    const int loads = engine::SceneManager::loadCount();
    // No age switch was pressed in this launch, so the confirmation is set by hand.
    m->persistentData->consentOn = true;
    // The switch was left off by the unsaved change above, and Play with analytics off leads to
    // the warning window instead of an acceptance.
    m->persistentData->analyticsOn = true;
    m->ClickOnSettings();
    // Play is hidden while the window is open from the game, so its handler is called directly.
    m->ClickedPlayThirdWindow();
    Frames(2);
    // Counting loads also catches a reload of the game scene, which the active index alone
    // wouldn't show.
    EXPECT_EQ(engine::SceneManager::loadCount(), loads);
    EXPECT_EQ(ActiveIndex(), GameScene::kBuildIndex);
    EXPECT_EQ(OpenWindow(), 0);
}

TEST_F(ConsentScreensTest, ResetGoesThroughTheConsentManagerBackToTheFirstWindow) {
    Restart(R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":true})");
    ASSERT_EQ(ActiveIndex(), GameScene::kBuildIndex);
    GDPRManager* m = GDPRManager::Instance();
    // Goes through the console by the command's name. If the command isn't accepted, nothing after
    // this line means anything, hence the ASSERT.
    ASSERT_EQ(engine::DebugConsole::Main().Execute("ResetGDPRSettings"), engine::ConsoleStatus::Ok);
    EXPECT_FALSE(m->persistentData->hasAccepted);
    // Read before another frame runs, so the reset must write at once. It takes back only the
    // acceptance: the refused personalised ads stay refused.
    EXPECT_EQ(Record(), R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})");
    Frames(3);
    EXPECT_EQ(ActiveIndex(), LoadingScene::kBuildIndex);
    EXPECT_EQ(GDPRManager::Instance(), m) << "the kept manager starts over";
    // The manager outlives scene loads, so coming back to the loading scene must not leave a
    // second one beside it. The same holds for the stored data.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GDPRManager>().size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<PersistentData>().size(), 1u);
    EXPECT_EQ(OpenWindow(), 1);
    EXPECT_TRUE(m->canvas->enabled());
    EXPECT_TRUE(m->LoadingBGImage->gameObject()->activeSelf());

    // The age confirmation of this launch is still asked for, then the game follows.
    if (!m->toggleControllerAge->isOn) Press("Window1/AgeSwitch");
    // Play needs the age switch on. The switch is pressed above only when it is off, since a press
    // on one that is already on would turn it off and lock Play.
    Press("Window1/Play");
    Frames(2);
    EXPECT_EQ(ActiveIndex(), GameScene::kBuildIndex);
    EXPECT_EQ(Record(), R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":true})");
    EXPECT_TRUE(GameManagerBase::IsGameInitialized());
}

TEST_F(ConsentScreensTest, TheHeadlessPilotPressesThroughAFreshStart) {
    // Installed before the launch, so that the pilot is there from the first frame on.
    ConsentPilot::Install();
    Restart(nullptr);
    // The 40 frames only keep the wait from running on without end; the tighter limit is the frame
    // number checked below.
    ASSERT_TRUE(FramesUntil([] { return GameController::Instance() != nullptr; }, 40));
    EXPECT_EQ(ConsentPilot::taps(), 2) << "the age switch, then Play";
    EXPECT_LE(engine::Input::frameNumber(), 18) << "in the game before the headless taps begin";
    EXPECT_EQ(Record(), R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":true})");
}

TEST_F(ConsentScreensTest, EveryWindowFitsTheScreenAtEveryShape) {
    Restart(nullptr);
    GDPRManager& m = Consent();
    // 540x960 has the same shape as 1080x1920 at half the size and so tests scaling alone.
    // 1200x1600 is wider for its height, and 1080x2400 is taller.
    for (engine::Vector2 size : {engine::Vector2(1080, 1920), engine::Vector2(540, 960), engine::Vector2(1200, 1600),
                                 engine::Vector2(1080, 2400)}) {
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (int window = 1; window <= 4; ++window) {
            SCOPED_TRACE(std::to_string(window) + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
            m.ShowWindow(window);
            if (window == 3) Node("Window3/Save")->SetActive(true);  // both of its buttons
            // Lets the layout take up the new size and the newly shown window before anything is
            // measured.
            Frames(1);
            engine::GameObject* windows[] = {m.firstWindow, m.secondWindow, m.thirdWindow, m.fourthWindow};
            engine::Transform* panel = windows[window - 1]->transform()->Find("Panel");
            ASSERT_NE(panel, nullptr);
            const engine::Rect bounds = engine::ui::RectOf(panel)->WorldRect();
            EXPECT_GE(bounds.xMin(), 0);
            EXPECT_GE(bounds.yMin(), 0);
            EXPECT_LE(bounds.xMax(), size.x);
            EXPECT_LE(bounds.yMax(), size.y);
            // Every part of the window is on screen (the ribbon sits across the panel's top edge).
            std::vector<engine::Transform*> stack{panel};
            // Walks the panel's tree with a list instead of recursion. Each child is pushed before
            // it is measured, so its own children get their turn too; the order of the visits
            // doesn't matter.
            while (!stack.empty()) {
                engine::Transform* t = stack.back();
                stack.pop_back();
                for (int i = 0; i < t->childCount(); ++i) {
                    engine::Transform* child = t->GetChild(i);
                    stack.push_back(child);
                    const engine::Rect r = engine::ui::RectOf(child)->WorldRect();
                    EXPECT_GE(r.xMin(), 0) << child->gameObject()->name();
                    EXPECT_LE(r.xMax(), size.x) << child->gameObject()->name();
                    EXPECT_GE(r.yMin(), 0) << child->gameObject()->name();
                    EXPECT_LE(r.yMax(), size.y) << child->gameObject()->name();
                    // Parts are held to the panel only from side to side, with one unit of slack
                    // for rounding. Above and below only the screen limits them, because the
                    // ribbon crosses the panel's top edge.
                    EXPECT_GE(r.xMin(), bounds.xMin() - 1) << child->gameObject()->name() << " leaves its panel";
                    EXPECT_LE(r.xMax(), bounds.xMax() + 1) << child->gameObject()->name() << " leaves its panel";
                }
            }
            // Hidden again, so that the next size starts from the window's usual state.
            if (window == 3) Node("Window3/Save")->SetActive(false);
        }
    }
    // The screen size is static state, so it is put back for whatever runs next.
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace Nivra::testing
