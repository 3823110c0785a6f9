// The consent record and the consent switches on their own: the record's
// round trip, a missing or corrupt record, and a switch's slide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/PersistentData.h"
#include "services/ToggleControllerAnalytics.h"
#include "services/ToggleControllerPersonalisedAds.h"

namespace Nivra {
namespace {

// Compared with the file as plain text, so the order of the fields and the lack of spaces count as
// much as the values.
constexpr const char* kDefaults = R"({"hasAccepted":false,"personalisedAds":true,"analyticsOn":true})";

// Each test gets a started engine and an emptied data folder, so no record exists until a
// PersistentData is created or the test writes one.
class PersistentDataTest : public ::testing::Test {
protected:
    // Global engine state is reset first, then the folder is emptied and handed to Application,
    // and scene 0 is registered, all before the engine starts. PersistentData takes its path from
    // that folder, so a leftover record would be loaded in place of the defaults.
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        engine::DebugConsole::Main().Clear();
        folder_ = sorvelo_test::ProcessTempPath("consent-record");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::ConfigureForTests(folder_, SORVELO_CONTENT_DIR);
        engine::SceneManager::RegisterScene(0, "Consent", [](engine::Scene&) {});
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        options.dataDir = folder_;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
    }
    // The engine is shut down before it is destroyed, and the folder goes last, once nothing is
    // running that could still use it.
    void TearDown() override {
        engine_->Shutdown();
        engine_.reset();
        engine::SceneManager::ResetForTests();
        std::filesystem::remove_all(folder_);
    }
    std::string Path() const { return folder_ + "/GDPRSettings.json"; }
    // A file that can't be opened gives an empty string, the same result as an empty file.
    std::string Record() const {
        std::ifstream in(Path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Binary mode keeps the bytes as given.
    void WriteRecord(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    // The record is loaded, or written if missing, during AddComponent: tests check the result
    // without running a frame. Each call makes a new object, so several PersistentData can exist
    // side by side on the same file.
    PersistentData* Create() { return engine::GameObject::Create("Consent")->AddComponent<PersistentData>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    std::string folder_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PersistentDataTest, AMissingRecordIsWrittenWithTheDefaultsAtOnce) {
    PersistentData* data = Create();
    EXPECT_EQ(data->_dataPath, Path());
    EXPECT_EQ(Record(), kDefaults);
    EXPECT_FALSE(data->hasAccepted);
    EXPECT_TRUE(data->personalisedAds);
    EXPECT_TRUE(data->analyticsOn);
    EXPECT_FALSE(data->consentOn);
    EXPECT_TRUE(data->gameObject()->survivesSceneLoads());
}

TEST_F(PersistentDataTest, EverySaveWritesTheThreeFlagsAndALaterLoadReadsThemBack) {
    struct Case {
        void (PersistentData::*save)();
        const char* record;
    };
    // The rows build on each other and must stay in this order. Each save changes one flag and
    // keeps the rest, so after the first row turns personalisedAds off it stays off until
    // SavePersonal in the fourth.
    const Case cases[] = {
        {&PersistentData::SaveNonPersonal, R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":true})"},
        {&PersistentData::SaveAnalyticsOff, R"({"hasAccepted":false,"personalisedAds":false,"analyticsOn":false})"},
        {&PersistentData::SaveHasAccepted, R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":false})"},
        {&PersistentData::SavePersonal, R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":false})"},
        {&PersistentData::SaveAnalyticsOn, R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":true})"},
    };
    PersistentData* data = Create();
    // Set on the saving object so that the check further down means something: a freshly loaded
    // object must still have it false.
    data->consentOn = true;
    for (const Case& c : cases) {
        (data->*c.save)();
        EXPECT_EQ(Record(), c.record);
        // The capture has to exist before Create, because the load message is logged while the
        // component is being added.
        engine::LogCapture log;
        PersistentData* later = Create();
        EXPECT_TRUE(log.Contains("Load " + Path()));
        EXPECT_EQ(later->hasAccepted, data->hasAccepted) << c.record;
        EXPECT_EQ(later->personalisedAds, data->personalisedAds) << c.record;
        EXPECT_EQ(later->analyticsOn, data->analyticsOn) << c.record;
        EXPECT_FALSE(later->consentOn) << "the age confirmation is never stored";
        EXPECT_EQ(later->_data.hasAccepted, data->hasAccepted);
    }
}

TEST_F(PersistentDataTest, ACorruptRecordKeepsTheDefaultsUntilTheNextSaveRewritesIt) {
    // In turn: an empty file, broken syntax, valid JSON that is not an object, a field of the
    // wrong type, and a bare null. None of them may change a default.
    for (const char* text : {"", "{not json", "[1,2]", R"({"hasAccepted":"yes"})", "null"}) {
        SCOPED_TRACE(text);
        WriteRecord(text);
        engine::LogCapture log;
        PersistentData* data = Create();
        EXPECT_TRUE(log.Contains("consent defaults kept"));
        EXPECT_FALSE(data->hasAccepted);
        EXPECT_TRUE(data->personalisedAds);
        EXPECT_TRUE(data->analyticsOn);
        // Loading leaves the bad text in place; only the explicit Save below replaces it with a
        // valid record.
        EXPECT_EQ(Record(), text) << "nothing written on load";
        data->Save();
        EXPECT_EQ(Record(), kDefaults);
    }
}

// A track with a knob, 200 wide with an 80-wide knob, on a canvas.
template <class Switch>
Switch* MakeSwitch(PersistentData* data) {
    // Each call builds its own canvas, track and knob, so switches made by separate calls share
    // nothing but the data object and their class's static progress.
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* track = engine::ui::CreateUIObject("Track", canvas->transform());
    engine::ui::RectOf(track)->SetSizeDelta({200, 100});
    auto* knob = engine::ui::CreateUIObject("Knob", track->transform());
    engine::ui::RectOf(knob)->SetSizeDelta({80, 80});
    // The component is added before its fields are filled in, which works because no frame runs
    // until the caller asks for one. handleTransform is not set here, so tests read it only after
    // a first frame.
    auto* s = track->AddComponent<Switch>();
    s->toggleBgImage = track->AddComponent<engine::ui::Image>();
    s->toggle = engine::ui::RectOf(track);
    s->handle = knob;
    s->Data = data;
    s->onColorBg = engine::Color(0, 1, 0, 1);
    s->offColorBg = engine::Color(0.5f, 0.5f, 0.5f, 1);
    s->speed = 4;
    s->handleOffset = 10;
    return s;
}

TEST_F(PersistentDataTest, ASwitchStartsFromTheStoredFlagAndChangesItOnlyWhenItsSlideEnds) {
    PersistentData* data = Create();
    // Changed before the switch has run a frame, so its starting position has to come from this
    // flag rather than from the default of true.
    data->analyticsOn = false;
    auto* s = MakeSwitch<ToggleControllerAnalytics>(data);
    Frames(1);
    EXPECT_FALSE(s->isOn) << "starts from the stored flag";
    // Half the track less half the knob less the offset: 100 - 40 - 10 = 50, so the knob rests at
    // 50 when on and at -50 when off.
    EXPECT_FLOAT_EQ(s->onPosX, 200.f / 2 - 80.f / 2 - 10);
    EXPECT_FLOAT_EQ(s->offPosX, -s->onPosX);
    EXPECT_FLOAT_EQ(s->handleTransform->anchoredPosition().x, s->offPosX);
    EXPECT_EQ(s->toggleBgImage->color(), s->offColorBg);

    s->Switching();
    Frames(3);  // 1/60 s a frame, two steps of speed x time each: t = 0.4
    EXPECT_TRUE(s->switching);
    EXPECT_FALSE(data->analyticsOn) << "mid-slide the flag is as it was";
    EXPECT_NEAR(ToggleControllerAnalytics::t, 0.4f, 1e-3f);
    // At t = 0.4 the knob has covered 0.4 of the 100 units between -50 and 50, which puts it near
    // -10.
    EXPECT_NEAR(s->handleTransform->anchoredPosition().x, s->offPosX + 0.4f * (s->onPosX - s->offPosX), 0.5f);
    // Nine frames in all give 9 x 2 x 4/60 = 1.2, past the end. The flag, the resting position and
    // the colour are settled when the slide ends, and t goes back to 0 because it is static and
    // the next slide starts from it.
    Frames(6);  // t passes 1 after 8 frames: 1 / (2 x speed) seconds
    EXPECT_FALSE(s->switching);
    EXPECT_TRUE(s->isOn);
    EXPECT_TRUE(data->analyticsOn);
    EXPECT_EQ(ToggleControllerAnalytics::t, 0);
    EXPECT_FLOAT_EQ(s->handleTransform->anchoredPosition().x, s->onPosX);
    EXPECT_EQ(s->toggleBgImage->color(), s->onColorBg);
    EXPECT_EQ(Record(), kDefaults) << "a switch never writes the record";

    // Shown again from the stored flag, a half-done slide is dropped.
    s->Switching();
    // Two frames bring t to about 0.27, so the slide is still under way when CheckAnalyticsChoice
    // puts the switch back to the stored flag.
    Frames(2);
    data->analyticsOn = false;
    s->CheckAnalyticsChoice();
    EXPECT_FALSE(s->switching);
    EXPECT_FALSE(s->isOn);
    EXPECT_FLOAT_EQ(s->handleTransform->anchoredPosition().x, s->offPosX);
    EXPECT_EQ(ToggleControllerAnalytics::t, 0);
}

// Progress is a static member of each switch class. Two switches of one class therefore push the
// same t forward and finish sooner than one alone, while the other class keeps its own value.
TEST_F(PersistentDataTest, SwitchesOfOneClassShareTheirProgressAndOtherClassesDoNot) {
    PersistentData* data = Create();
    auto* a = MakeSwitch<ToggleControllerPersonalisedAds>(data);
    auto* b = MakeSwitch<ToggleControllerPersonalisedAds>(data);
    auto* other = MakeSwitch<ToggleControllerAnalytics>(data);
    Frames(1);
    a->Switching();
    b->Switching();
    other->Switching();
    Frames(2);  // the two of one class advance the shared value four steps a frame
    // Two switches x two steps x two frames is 8 steps of 4/60, about 0.53. The lone analytics
    // switch has made 4 steps, about 0.27.
    EXPECT_NEAR(ToggleControllerPersonalisedAds::t, 8 * 4.f / 60, 1e-3f);
    EXPECT_NEAR(ToggleControllerAnalytics::t, 4 * 4.f / 60, 1e-3f);
    // At four steps a frame the first of the pair ends in about 4 frames, and the other then needs
    // about 8 more at two steps a frame. The 14 frames run in all cover both, and the analytics
    // switch, which needs 8.
    Frames(12);  // one ends first and starts the shared value over for the other
    // All three started on, from the default flags, so one completed slide leaves each of them
    // off.
    EXPECT_FALSE(a->isOn);
    EXPECT_FALSE(b->isOn);
    EXPECT_FALSE(data->personalisedAds);
    EXPECT_FALSE(other->isOn);
}

}  // namespace
}  // namespace Nivra
