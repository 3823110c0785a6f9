#pragma once
// The phone's local-notification centre, as this platform has none: it keeps
// the channels and the scheduled notifications it was given, answers with
// them (tests read them back), and writes the schedule as JSON to
// "notifications.json" in the persistent-data folder after every change, so
// a person can see what the phone would show and when. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Nivra {

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    std::vector<int64_t> vibrationPattern;
};

struct LocalNotification {
    std::string title;
    std::string body;
    engine::DateTime fireTime;
    std::string smallIcon;
    engine::Color color;
    // Repeats after this interval; none: fires once.
    std::optional<engine::TimeSpan> repeatInterval;
    std::string channelId;
};

class NotificationCenter {
public:
    static constexpr const char* kScheduleFile = "notifications.json";

    static NotificationCenter& Main();

    // Registering an id again replaces the channel.
    void RegisterChannel(const NotificationChannel& channel);
    // Refused (logged, false) on a channel never registered.
    bool Send(LocalNotification notification, const std::string& channelId);
    void CancelAll();

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    // Whether changes reach the schedule file (on by default).
    void SetWritesFile(bool on) { writesFile_ = on; }
    // Forgets channels and notifications (tests).
    void ResetForTests();

private:
    void WriteSchedule() const;

    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    bool writesFile_ = true;
};

}  // namespace Nivra
