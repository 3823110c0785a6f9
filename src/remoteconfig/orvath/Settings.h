#pragma once
// The remote-variable client's design-time settings, the content asset
// "orvath/Settings.json": the application ids, the debug-log switch and the
// service's address.
#include <optional>
#include <string>

namespace TarvikGames::Orvath {

class Settings {
public:
    static constexpr const char* kContentFile = "orvath/Settings.json";

    // The asset by resource name; absent when missing or unreadable (logged).
    static std::optional<Settings> Load(const std::string& resourceName);

    void SetAndroidID(std::string id) { androidAppID = std::move(id); }
    void SetiOSID(std::string id) { iOSAppID = std::move(id); }
    void SetDebugEnabled(bool on) { debugEnabled = on; }
    const std::string& GetAndroidID() const { return androidAppID; }
    const std::string& GetIOSID() const { return iOSAppID; }
    bool IsDebugEnabled() const { return debugEnabled; }

    std::string androidAppID;
    std::string iOSAppID;
    bool debugEnabled = false;
    std::string hostAddress;
};

}  // namespace TarvikGames::Orvath
