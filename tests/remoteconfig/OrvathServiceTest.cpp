// The remote-variable service client against a loopback server: first and
// later launches, failures (three network errors, error statuses, a stalled
// server), answers walked in document order, the testing id, encoded query
// values and the variables stored in the player preferences.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "LoopbackHttpServer.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/reflect/TypeRegistry.h"
#include "frame/GameTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "remoteconfig/orvath/Config.h"
#include "remoteconfig/orvath/Constants.h"
#include "remoteconfig/orvath/DynamicVariable.h"
#include "remoteconfig/orvath/Fetcher.h"
#include "remoteconfig/orvath/JSONUtils.h"

namespace {

using engine::PlayerPrefs;
using sorvelo_test::LoopbackHttpServer;
using TarvikGames::DynamicVariable;
using namespace TarvikGames::Orvath;

// Drives the service client from launch to stored preferences and checks what the server received,
// what was logged and which testing id results. Config::OnGameLaunch decides which of the two
// paths below to ask, Fetcher sends the requests and repeats failed ones, and JSONUtils takes the
// id from an answer and stores its variables under DV_ keys. Config, Fetcher, the preferences and
// the scene manager hold process-wide state, so the fixture resets them around every test. Some
// tests skip the launch and call one stage directly, and then set up that stage's inputs
// themselves.
const char* kFirst = "/tkappfirsttime";
const char* kEvery = "/tkappeverytime";

class OrvathServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        dir_ = sorvelo_test::ProcessTempPath("orvath-service");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
        PlayerPrefs::ReloadForTests();
        PlayerPrefs::DeleteAll();
        Config::ResetForTests();
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported here and not as a series of network errors.
        ASSERT_TRUE(server.running());
        Constants::HostAddressOverride = server.Url("");
        Fetcher::tryTimeoutSeconds = 5;
    }
    void TearDown() override {
        engine::HttpClient::Main().AbortAll();
        engine::SceneManager::ResetForTests();
        Config::ResetForTests();
        Constants::HostAddressOverride.clear();
        // One test shortens this to 0.3, and the value is static, so it is put back for the tests
        // that follow.
        Fetcher::tryTimeoutSeconds = 5;
        PlayerPrefs::DeleteAll();
        PlayerPrefs::ReloadForTests();
        std::filesystem::remove_all(dir_);
    }
    // A new process on the same device: memory forgotten, preferences kept.
    void Relaunch() {
        // Saved before the reload, so that what the last launch stored can be read back. Resetting
        // Config is needed as well, because a second OnGameLaunch in the same process does
        // nothing.
        PlayerPrefs::Save();
        PlayerPrefs::ReloadForTests();
        Config::ResetForTests();
        engine::SceneManager::ResetForTests();
        Config::OnGameLaunch();
    }
    // Returns the lines of whichever level is asked for, in order; some tests use it for warnings.
    std::vector<std::string> ErrorsOf(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }

    LoopbackHttpServer server;
    engine::LogCapture log;
    std::string dir_;
};

TEST_F(OrvathServiceTest, TheFirstLaunchAsksBothTimesAndLaterLaunchesOnlyEveryTime) {
    server.Serve(kFirst, LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"012","I_LIVES":3,"B_ADS":true}})"));
    server.Serve(kEvery, LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"034","S_GREETING":"hi","F_SPEED":1.25}})"));
    Config::OnGameLaunch();
    // The launch returns only when both requests are finished, so the counts and ids can be
    // checked at once, with no frames to run.
    EXPECT_EQ(server.CountFor(kFirst), 1);
    EXPECT_EQ(server.CountFor(kEvery), 1);
    EXPECT_EQ(Config::advertisingID, Config::kRefusedAdvertisingID) << "this platform refuses the request";
    ASSERT_FALSE(server.received().empty());
    // The first-time request is sent before the every-time one, hence index 0. Its di value is
    // Config::advertisingID, here the one used after a refusal.
    EXPECT_EQ(server.received()[0].target,
              "/tkappfirsttime?cv=V2&ai=com.nivra.sorvelo&di=00000000-0000-0000-0000-000000000001&ua=ANDROID&sv=2.2.0");
    EXPECT_EQ(Config::NTESTING_ID(), 12034) << "000 + 012 + 034";
    // The publisher's SDK reads it by these names.
    Nivra::RegisterGameTypes();
    const engine::reflect::Type* config = engine::reflect::TypeRegistry::Instance().FindType("TarvikGames.Orvath.Config");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->GetProperty("NTESTING_ID"), nullptr);
    // The property is static, so an empty Value stands in for the instance.
    EXPECT_EQ(config->GetProperty("NTESTING_ID")->get(engine::reflect::Value(), {}).AsInt64(), 12034);
    EXPECT_EQ(PlayerPrefs::GetString("DV_I_LIVES"), "3");
    // A JSON true is stored as True with a capital, and a false as False.
    EXPECT_EQ(PlayerPrefs::GetString("DV_B_ADS"), "True");
    EXPECT_EQ(PlayerPrefs::GetString("DV_S_GREETING"), "hi");
    EXPECT_EQ(PlayerPrefs::GetString("DV_F_SPEED"), "1.25");
    EXPECT_EQ(PlayerPrefs::GetInt(Config::FIRST_TIME_SAVE_ID), 1);
    EXPECT_EQ(PlayerPrefs::GetString("firstTimeId"), "012");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The fetcher lives on a hidden object that survives scene loads.
    ASSERT_NE(Fetcher::instance, nullptr);
    engine::GameObject* go = Fetcher::instance->gameObject();
    EXPECT_EQ(go->name(), Fetcher::kObjectName);
    EXPECT_TRUE(go->IsHidden());
    EXPECT_EQ(go->hideFlags(), engine::HideFlags::HideAndDontSave);
    EXPECT_TRUE(go->survivesSceneLoads());

    // A second launch of the process does nothing more.
    Config::OnGameLaunch();
    EXPECT_EQ(server.CountFor(kEvery), 1);

    // The new answer has to be in place first, because Relaunch itself performs the launch and its
    // request.
    server.Serve(kEvery, LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"056","I_LIVES":4}})"));
    Relaunch();
    EXPECT_EQ(server.CountFor(kFirst), 1) << "once per installation";
    EXPECT_EQ(server.CountFor(kEvery), 2);
    EXPECT_EQ(Config::firstTimeId, "012") << "from the preferences";
    // The 012 comes from the preferences and the 056 from the new answer: 000012056 reads as
    // 12056.
    EXPECT_EQ(Config::NTESTING_ID(), 12056);
    EXPECT_EQ(PlayerPrefs::GetString("DV_I_LIVES"), "4");
    EXPECT_EQ(PlayerPrefs::GetString("DV_S_GREETING"), "hi") << "a variable left out of an answer keeps its text";
}

TEST_F(OrvathServiceTest, AFailedFirstTimeStoresTheNeutralIdForGood) {
    server.Serve(kFirst, LoopbackHttpServer::Answer(500, "down"));
    server.Serve(kEvery, LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"034"}})"));
    Config::OnGameLaunch();
    EXPECT_EQ(Config::firstTimeId, "000");
    // A failed request still uses up the one first-time try. The saved 000 then takes part in
    // every later id: 000, 000 and 034 give 34.
    EXPECT_EQ(PlayerPrefs::GetString("firstTimeId"), "000");
    EXPECT_EQ(Config::NTESTING_ID(), 34);
    Relaunch();
    EXPECT_EQ(server.CountFor(kFirst), 1) << "not asked again";
    EXPECT_EQ(Config::NTESTING_ID(), 34);
}

TEST_F(OrvathServiceTest, ErrorStatusesAreReportedWithTheirTexts) {
    struct Case {
        int status;
        const char* message;
    };
    // For 400 and 404 the message is a fixed text and the body is dropped. For 500 it is the
    // status line with the body in parentheses.
    const Case cases[] = {
        {400, "App ID not provided or is wrong. You may be ok with that as long as you don't publish for this platform."},
        {404, "Provided App ID not found. Please double check the App ID for this platform or contact your Publish Manager"},
        {500, "HTTP/1.1 500 Internal Server Error (server on fire)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Removes the mark that the first-time request was made; otherwise the second and third
        // cases would send only the every-time request and log one error, not two.
        PlayerPrefs::DeleteAll();
        Config::ResetForTests();
        log.Clear();
        server.Serve(kFirst, LoopbackHttpServer::Answer(c.status, "server on fire"));
        server.Serve(kEvery, LoopbackHttpServer::Answer(c.status, "server on fire"));
        Config::OnGameLaunch();
        const std::string code = std::to_string(c.status);
        EXPECT_EQ(ErrorsOf(engine::LogLevel::Error),
                  (std::vector<std::string>{
                      "[Tarvik Games] There was an error trying to fetch dynamic config for first time. Error code is " +
                          code + " with message " + c.message + ".",
                      "[Tarvik Games] There was an error trying to fetch dynamic config for every time. Error code is " +
                          code + " with message " + c.message + ".",
                  }));
        EXPECT_EQ(Config::NTESTING_ID(), 0);
    }
    // The server's counts add up over the loop: three statuses with one request each make 3.
    EXPECT_EQ(server.CountFor(kEvery), 3) << "an error status is an answer: no second try";
}

TEST_F(OrvathServiceTest, ThreeNetworkErrorsInARowGiveNetworkError) {
    server.Serve(kFirst, LoopbackHttpServer::ClosedEarly());
    server.Serve(kEvery, LoopbackHttpServer::ClosedEarly());
    Config::OnGameLaunch();
    EXPECT_EQ(server.CountFor(kFirst), 3);
    EXPECT_EQ(server.CountFor(kEvery), 3);
    const std::vector<std::string> errors = ErrorsOf(engine::LogLevel::Error);
    // Six failed tries, but only two error lines: a request reports once, after its third try.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Error code is 0 with message NETWORK_ERROR."), std::string::npos) << errors[1];
    EXPECT_EQ(Config::NTESTING_ID(), 0);

    // No server at all (offline): the same outcome, at once.
    Config::ResetForTests();
    // Needed so that the offline launch makes the first-time request again and does not find it
    // already marked as done.
    PlayerPrefs::DeleteAll();
    server.Stop();
    const auto start = std::chrono::steady_clock::now();
    Config::OnGameLaunch();
    // Five seconds is the time-out of a single try, so a total below it shows that none of the
    // tries waited for its time-out.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    EXPECT_EQ(Config::firstTimeId, "000");
}

TEST_F(OrvathServiceTest, EachTryOfAStalledServerEndsAtItsTimeOut) {
    Fetcher::tryTimeoutSeconds = 0.3;
    server.Serve(kFirst, LoopbackHttpServer::Stalled(30));
    server.Serve(kEvery, LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"001"}})"));
    const auto start = std::chrono::steady_clock::now();
    Config::OnGameLaunch();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Three tries of 0.3 seconds take about 0.9 seconds. The limit of 6 leaves room for a slow
    // machine, yet lies far below the 30 seconds for which the server stalls.
    EXPECT_LT(took, 6.0) << "three bounded tries, not a wait for ever";
    EXPECT_EQ(server.CountFor(kFirst), 3);
    EXPECT_EQ(Config::firstTimeId, "000");
    // The every-time request still goes out after the first one has timed out: 000, 000 and 001
    // give 1.
    EXPECT_EQ(Config::NTESTING_ID(), 1);
}

TEST_F(OrvathServiceTest, QueryValuesAreEncoded) {
    server.Serve(kEvery, LoopbackHttpServer::Answer(200, ""));
    // Marks the first-time request as done, so that exactly one request reaches the server.
    PlayerPrefs::SetInt(Config::FIRST_TIME_SAVE_ID, 1);
    Config::settings = Settings();
    Config::settings->androidAppID = "app&di=evil#x";
    Config::advertisingID = "id with space/?";
    // This address ends in a slash and the one in SetUp does not; the target has a single slash
    // before the path in both cases.
    Constants::HOST_ADDRESS = server.Url("/");
    Config::ExecuteFetchRequests();
    ASSERT_EQ(server.received().size(), 1u);
    // Unencoded, the & in the app id would start a second di parameter and the # would cut off the
    // rest of the query.
    EXPECT_EQ(server.received()[0].target,
              "/tkappeverytime?cv=V2&ai=app%26di%3Devil%23x&di=id%20with%20space%2F%3F&ua=ANDROID&sv=2.2.0");
}

TEST_F(OrvathServiceTest, WithoutAnAppIdOrAnAddressNothingIsAsked) {
    Config::settings = Settings();
    Constants::HOST_ADDRESS = server.Url("");
    Config::ExecuteFetchRequests();
    // One warning covers the whole call, not one for each request.
    EXPECT_EQ(ErrorsOf(engine::LogLevel::Warning),
              std::vector<std::string>{"[Tarvik Games] Could not request remote configuration for empty App Id"});
    Config::settings->androidAppID = "app";
    Constants::HOST_ADDRESS.clear();
    Config::ExecuteFetchRequests();
    // Covers both calls: the one without an app id and the one without an address.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(OrvathServiceTest, TheTestingIdMustBeA32BitNumber) {
    struct Case {
        const char* first;
        const char* every;
        int id;
    };
    // The parts are joined as text and then read as a number. 000, 12 and abc give 00012abc, which
    // is no number; 000, 99999 and 99999 give 9999999999, above the 32-bit limit of 2147483647.
    // Both end as id 0.
    const Case cases[] = {{"012", "034", 12034}, {"000", "000", 0}, {"999", "999", 999999}, {"12", "abc", 0},
                          {"99999", "99999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.every);
        Config::ResetForTests();
        log.Clear();
        // Set after the reset, which would clear it. The response handler is then called directly,
        // so no request is made.
        Config::firstTimeId = c.first;
        Config::OnServerResponseForEverytime(Fetcher::Response(std::string(R"({"res":{"s_id":")") + c.every + "\"}}"));
        EXPECT_EQ(Config::NTESTING_ID(), c.id);
        // An id of 0 is also the proper result of 000 and 000, so only the other cases with id 0
        // expect the error line.
        const bool invalid = c.id == 0 && std::string(c.first) != "000";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Invalid orvath testing id fetched from server : 000" +
                                                            std::string(c.first) + c.every),
                  invalid);
    }
}

TEST_F(OrvathServiceTest, AnswersAreWalkedInDocumentOrderUntilAFault) {
    // Sorted by name the fault would come first; in the text's order the
    // members before it are stored.
    const std::string json =
        R"({"res":{"s_id":"123","i_lives":5,"b_ads":false,"S_ID":"capital","X_odd":1,"I_FRAC":1.5,"A_AFTER":"x"}})";
    // The walk stops at I_FRAC, because 1.5 is not a whole number, but the id read before it is
    // still returned. X_odd only causes a warning and does not end the walk.
    EXPECT_EQ(JSONUtils::ExtractIDAndUpdateDynamicVariables(json), "123");
    EXPECT_EQ(PlayerPrefs::GetString("DV_I_LIVES"), "5");
    EXPECT_EQ(PlayerPrefs::GetString("DV_B_ADS"), "False");
    EXPECT_EQ(PlayerPrefs::GetString("DV_S_ID"), "capital") << "a capital S_ID is a text variable, not the id";
    EXPECT_FALSE(PlayerPrefs::HasKey("DV_A_AFTER"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Tarvik Games] Cannot recognize standard type number : please get in touch with your "
                             "publishing manager."));
    const std::vector<std::string> errors = ErrorsOf(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[Tarvik Games] There was an error trying to parse json \"" + json + "\". Error was ", 0), 0u);
    EXPECT_NE(errors[0].find("(at member I_FRAC)"), std::string::npos) << errors[0];
}

TEST_F(OrvathServiceTest, UnusableAnswersGiveTheNeutralId) {
    struct Case {
        const char* json;
        const char* error;  // a fragment of the error line, "" for none
    };
    // An empty answer is accepted silently. Valid JSON fails too if it is an array, if s_id is not
    // a text, or if a number does not fit: 18446744073709551615 is the largest unsigned 64-bit
    // value, about twice what int64_t holds. In the last case the id comes after a variable and is
    // still found.
    const Case cases[] = {
        {"", ""},
        {R"({"other":{}})", "Result field \"res\" could not be found in the JSON string. JSON string given : "},
        {"not json", "There was an error trying to parse json"},
        {"[1,2]", "There was an error trying to parse json"},
        {R"({"res":{"s_id":123}})", "There was an error trying to parse json"},
        {R"({"res":{"I_BIG":18446744073709551615}})", "There was an error trying to parse json"},
        {R"({"res":{"I":1}})", "There was an error trying to parse json"},
        {R"({"res":{"F_WHOLE":2,"s_id":"007"}})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        const std::string id = JSONUtils::ExtractIDAndUpdateDynamicVariables(c.json);
        // The expected id is worked out from the case itself: only the last answer contains 007.
        EXPECT_EQ(id, std::string(c.json).find("007") != std::string::npos ? "007" : "000");
        if (*c.error)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(PlayerPrefs::GetString("DV_F_WHOLE"), "2") << "a whole number is a double too";
    EXPECT_FALSE(PlayerPrefs::HasKey("DV_I_BIG"));
}

TEST_F(OrvathServiceTest, DeclaredVariablesAreRestoredFromTheirStoredTexts) {
    DynamicVariable<int64_t> lives("I_LIVES", 1);
    DynamicVariable<double> speed("F_SPEED", 0.5);
    DynamicVariable<bool> ads("B_ADS", true);
    DynamicVariable<std::string> name("S_NAME", "none");
    // The second declaration only causes a warning. The first stays registered, so Find and the
    // later restore reach lives and not this object.
    DynamicVariable<int64_t> duplicate("I_LIVES", 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "A dynamic variable with name I_LIVES already exists."));
    EXPECT_EQ(DynamicVariable<int64_t>::Find("I_LIVES"), &lives);
    // Stored after the variables are declared, so the values checked below can only have come from
    // the launch and not from the constructors.
    PlayerPrefs::SetString("DV_I_LIVES", "7");
    PlayerPrefs::SetString("DV_F_SPEED", "not a number");
    PlayerPrefs::SetString("DV_B_ADS", "fALSE");
    PlayerPrefs::SetString("DV_S_NAME", "Ada");
    Config::settings = Settings();  // no app id: the launch restores only
    Config::OnGameLaunch();
    EXPECT_EQ(static_cast<int64_t>(lives), 7);
    // The declared default is true, so false shows that fALSE was read without regard to case.
    EXPECT_FALSE(ads.value);
    EXPECT_EQ(name.ToString(), "Ada");
    EXPECT_DOUBLE_EQ(speed.value, 0.5) << "a text that does not read keeps the value";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stored remote variable DV_F_SPEED not restored"));
    // Updates go to the registered variable and its preference.
    DynamicVariable<double>::Update("F_SPEED", 0.1);
    EXPECT_DOUBLE_EQ(speed.value, 0.1);
    // The double is written in its short form, 0.1, and not with the extra digits of its binary
    // value.
    EXPECT_EQ(PlayerPrefs::GetString("DV_F_SPEED"), "0.1");
    DynamicVariable<bool>::Update("B_ADS", true);
    EXPECT_EQ(PlayerPrefs::GetString("DV_B_ADS"), "True");
}

}  // namespace
