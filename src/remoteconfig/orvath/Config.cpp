/*
 * Runs the client's launch sequence: load settings, restore stored variables, obtain a device id,
 * then make the service requests. The blocking fetches call their response handlers before
 * returning, so the first-launch id is known by the time the every-launch handler joins the ids
 * into the testing number. State is held in static members, and isSetup limits the sequence to one
 * run.
 */
#include "remoteconfig/orvath/Config.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>

#include "engine/app/AdvertisingIdentifier.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "remoteconfig/orvath/Constants.h"
#include "remoteconfig/orvath/DVR.h"
#include "remoteconfig/orvath/DynamicVariable.h"
#include "remoteconfig/orvath/JSONUtils.h"
#include "remoteconfig/orvath/TarvikGamesLog.h"

namespace TarvikGames::Orvath {

namespace {

std::string Trimmed(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

// Parses the whole trimmed text or throws. from_chars takes no leading "+", so one is skipped when
// something follows it; a lone "+" stays and is rejected. "12abc" fails because parsing stops
// before the end, and a value outside the range of N fails through ec.
template <typename N>
N ParseNumber(const std::string& text, const char* what) {
    const std::string t = Trimmed(text);
    const char* begin = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    N value{};
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty())
        throw std::invalid_argument(std::string("not ") + what + ": \"" + text + "\"");
    return value;
}

// Ignores case because DynamicValueText stores "True" and "False", while the comparison here is
// with lower case.
bool ParseBool(const std::string& text) {
    std::string t = Trimmed(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
}

}  // namespace

void Config::RegisterLaunch() { engine::SceneManager::AddBeforeFirstSceneLoad([] { OnGameLaunch(); }); }

void Config::OnGameLaunch() {
    if (isSetup) return;
    // Set before the settings are loaded, so a launch without settings also counts as done and a
    // second call does nothing.
    isSetup = true;
    settings = Settings::Load(Constants::SETTINGS_FILENAME);
    if (!settings) return;
    TarvikGamesLog::debugEnabled = settings->debugEnabled;
    Constants::HOST_ADDRESS = Constants::HostAddressOverride.empty() ? settings->hostAddress : Constants::HostAddressOverride;
    // Must precede the RestoreAll calls: they visit registered variables only, so one declared
    // later would keep its default.
    DVR::Initialize();
    // Each type has its own table and so needs its own call with a matching parser. A parser
    // reports bad text by throwing, which RestoreAll catches for that one variable.
    DynamicVariable<bool>::RestoreAll(ParseBool);
    DynamicVariable<std::string>::RestoreAll([](const std::string& text) { return text; });
    DynamicVariable<int64_t>::RestoreAll([](const std::string& text) { return ParseNumber<int64_t>(text, "an integer"); });
    DynamicVariable<double>::RestoreAll([](const std::string& text) { return ParseNumber<double>(text, "a number"); });
    // A false return means the request was refused, and the placeholder id is used. Otherwise the
    // id comes through the callback; if that has not run when the fetch starts, the device field
    // is sent empty.
    if (!engine::AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(OnAdvertisingIDReceived))
        advertisingID = kRefusedAdvertisingID;
    ExecuteFetchRequests();
}

void Config::OnAdvertisingIDReceived(const std::optional<std::string>& adID, bool, const std::string&) {
    advertisingID = adID ? *adID : std::string("ERROR_ID");
}

std::string Config::GetAppId() { return settings ? settings->androidAppID : std::string(); }

void Config::ExecuteFetchRequests() {
    const std::string appId = GetAppId();
    if (appId.empty()) {
        TarvikGamesLog::Warning("Could not request remote configuration for empty App Id");
        return;
    }
    if (Constants::HOST_ADDRESS.empty()) {
        TarvikGamesLog::Warning("Could not request remote configuration: no service address is set");
        return;
    }
    const std::string device = advertisingID.value_or("");
    // Only the presence of this key is tested, not its value. Once it exists, the stored id
    // replaces the first-launch request.
    if (engine::PlayerPrefs::HasKey(FIRST_TIME_SAVE_ID))
        firstTimeId = engine::PlayerPrefs::GetString(FIRST_TIME_ID_KEY, "000");
    else
        Fetcher::BlockingFetch(Constants::FIRST_TIME_APP_OPEN_URL(appId, device, GetUserAgent()),
                               OnServerResponseForFirstTime);
    Fetcher::BlockingFetch(Constants::EVERYTIME_TIME_APP_OPEN_URL(appId, device, GetUserAgent()),
                           OnServerResponseForEverytime);
}

void Config::OnServerResponseForFirstTime(const Fetcher::Response& response) {
    // A negative code is the success mark of Response; 0 means no answer, and HTTP errors carry
    // their status.
    if (response.errorCode < 0) {
        firstTimeId = JSONUtils::ExtractIDAndUpdateDynamicVariables(response.message);
    } else {
        TarvikGamesLog::ErrorFormat(
            "There was an error trying to fetch dynamic config for first time. Error code is {0} with message {1}.",
            {std::to_string(response.errorCode), response.message});
        firstTimeId = "000";
    }
    // Reached on success and failure alike, so after a failed request later launches read the
    // stored "000" and do not ask again. Save also writes out the variables set from this answer,
    // since Update does not save them.
    engine::PlayerPrefs::SetInt(FIRST_TIME_SAVE_ID, 1);
    engine::PlayerPrefs::SetString(FIRST_TIME_ID_KEY, firstTimeId);
    engine::PlayerPrefs::Save();
}

void Config::OnServerResponseForEverytime(const Fetcher::Response& response) {
    std::string id = "000";
    if (response.errorCode < 0)
        id = JSONUtils::ExtractIDAndUpdateDynamicVariables(response.message);
    else
        TarvikGamesLog::ErrorFormat(
            "There was an error trying to fetch dynamic config for every time. Error code is {0} with message {1}.",
            {std::to_string(response.errorCode), response.message});
    // Appends to an id already held; on the first response the optional is empty and the result is
    // just `id`.
    everyTimeId = everyTimeId.value_or("") + id;
    const std::string testing = testSuiteId + firstTimeId + *everyTimeId;
    try {
        // The ids are joined as text, then read as one number: "000" + "012" + "034" gives
        // "000012034", hence 12034. Three ids of three digits fit in 32 bits; a joined value above
        // 2147483647, or one with a non-digit inside, is logged and gives 0.
        _NTESTING_ID = ParseNumber<int32_t>(testing, "a 32-bit integer");
    } catch (const std::exception&) {
        _NTESTING_ID = 0;
        TarvikGamesLog::ErrorFormat("Invalid orvath testing id fetched from server : {0}", {testing});
    }
}

// This also removes the first-launch mark, so the next launch makes the first-launch request
// again.
void Config::ResetAll() { engine::PlayerPrefs::DeleteAll(); }

// Destroying the variables made by Update also takes them out of their tables. HostAddressOverride
// and the stored preferences are left as they are.
void Config::ResetForTests() {
    isSetup = false;
    advertisingID.reset();
    _NTESTING_ID = 0;
    testSuiteId = "000";
    firstTimeId.clear();
    everyTimeId.reset();
    settings.reset();
    Constants::HOST_ADDRESS.clear();
    TarvikGamesLog::debugEnabled = false;
    DynamicVariable<bool>::ResetForTests();
    DynamicVariable<std::string>::ResetForTests();
    DynamicVariable<int64_t>::ResetForTests();
    DynamicVariable<double>::ResetForTests();
}

}  // namespace TarvikGames::Orvath
