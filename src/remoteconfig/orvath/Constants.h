#pragma once
// Fixed values of the remote-variable service client. The service's address
// is a setting: the "hostAddress" of the client's Settings asset, or the
// executable's --remote-vars flag; empty means no request is made.
#include <map>
#include <string>

namespace TarvikGames::Orvath {

struct Constants {
    static constexpr const char* VERSION = "2.2.0";
    static constexpr const char* CONF_VERSION_VALUE = "V2";
    static constexpr const char* CONF_VERSION_FIELD = "cv";
    static constexpr const char* APPLICATION_ID_FIELD = "ai";
    static constexpr const char* DEVICE_ID_FIELD = "di";
    static constexpr const char* USER_AGENT_FIELD = "ua";
    static constexpr const char* SDK_VERSION_FIELD = "sv";
    static constexpr const char* RESULT_FIELD = "res";
    static constexpr const char* S_ID = "s_id";
    static constexpr const char* STRING_FLAG = "S_";
    static constexpr const char* BOOL_FLAG = "B_";
    static constexpr const char* INT_FLAG = "I_";
    static constexpr const char* FLOAT_FLAG = "F_";
    static constexpr const char* FIRST_TIME_APP_OPEN_REQUEST = "tkappfirsttime";
    static constexpr const char* EVERY_TIME_APP_OPEN_REQUEST = "tkappeverytime";
    static constexpr int TRIES_BEFORE_ABORTING = 3;
    static constexpr const char* SETTINGS_FILENAME = "Settings";

    // The service's base address: scheme and host (and port), such as
    // "https://host" or, for a local server, "http://127.0.0.1:8080".
    static inline std::string HOST_ADDRESS;
    // When set, wins over the Settings asset (the executable's flag).
    static inline std::string HostAddressOverride;

    // The address of one request word, values percent-encoded.
    static std::string RequestUrl(const std::string& requestWord, const std::string& appId, const std::string& deviceId,
                                  const std::string& userAgent);
    static std::string FIRST_TIME_APP_OPEN_URL(const std::string& appId, const std::string& deviceId,
                                               const std::string& userAgent) {
        return RequestUrl(FIRST_TIME_APP_OPEN_REQUEST, appId, deviceId, userAgent);
    }
    static std::string EVERYTIME_TIME_APP_OPEN_URL(const std::string& appId, const std::string& deviceId,
                                                   const std::string& userAgent) {
        return RequestUrl(EVERY_TIME_APP_OPEN_REQUEST, appId, deviceId, userAgent);
    }

    static const std::map<int, std::string>& ErrorMessages();
};

}  // namespace TarvikGames::Orvath
