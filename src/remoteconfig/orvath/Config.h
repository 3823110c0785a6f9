#pragma once
// The remote-variable service client. Once per process, before the first
// scene: restores the stored variables, asks the service on the first launch
// of the installation ("first time") and on every launch ("every time") for
// the player's variables and cohort ids, stores the variables in the player
// preferences ("DV_" + name) and makes the testing id from the cohort ids.
// Both requests block start-up, each try bounded by Fetcher::tryTimeoutSeconds.
#include <optional>
#include <string>

#include "remoteconfig/orvath/Fetcher.h"
#include "remoteconfig/orvath/Settings.h"

namespace TarvikGames::Orvath {

class Config {
public:
    static constexpr const char* FIRST_TIME_SAVE_ID = "Tarvik Games_FIRST_TIME";
    static constexpr const char* FIRST_TIME_ID_KEY = "firstTimeId";
    // What stands for the advertising identifier when the platform gives none.
    static constexpr const char* kRefusedAdvertisingID = "00000000-0000-0000-0000-000000000001";

    // Adds OnGameLaunch to what runs before the first scene.
    static void RegisterLaunch();
    static void OnGameLaunch();
    static void ExecuteFetchRequests();
    static void OnAdvertisingIDReceived(const std::optional<std::string>& adID, bool trackingEnabled,
                                        const std::string& msgError);
    static void OnServerResponseForFirstTime(const Fetcher::Response& response);
    static void OnServerResponseForEverytime(const Fetcher::Response& response);
    static std::string GetAppId();
    static std::string GetUserAgent() { return "ANDROID"; }
    static int NTESTING_ID() { return _NTESTING_ID; }
    // Deletes every player preference of the application.
    static void ResetAll();

    static inline bool isSetup = false;
    static inline std::optional<std::string> advertisingID;
    static inline int _NTESTING_ID = 0;
    static inline std::string testSuiteId = "000";
    static inline std::string firstTimeId;
    static inline std::optional<std::string> everyTimeId;
    static inline std::optional<Settings> settings;

    // Back to the state of a fresh process (tests).
    static void ResetForTests();
};

}  // namespace TarvikGames::Orvath
