#pragma once
// Local reminders on one notification channel. Whenever the app pauses or
// resumes (outside test mode and ads) it cancels every scheduled reminder and
// raises OnRefreshPushNotification, and the game's reminder plan schedules
// again. A text is a title and a body joined by "|". The notifications go to
// the NotificationCenter, this platform's stand-in for the phone's.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "services/NotificationCenter.h"

namespace Nivra {

class NotificationManager : public engine::Component {
public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kSmallIcon = "icon_small";

    static NotificationManager* Instance();

    engine::Event<> OnRefreshPushNotification;
    // Set by TestNotification; never cleared while the app runs.
    static inline bool TestMode = false;

    // Schedules one notification (see the text rule above); a text with more
    // than one "|" is refused with an error line.
    static void ScheduleNotification(const std::string& notifText, engine::DateTime time, bool repeatEveryDay = false);
    // Cancels every scheduled notification of the app.
    static void CleanOldNotifications();
    // Cancel, then ask the plan again; nothing in test mode or during an ad.
    void RefreshNotification();
    // Test mode on, then "Test|Test" in `minutes` from now.
    void TestNotification(float minutes = 1);
    bool IsRegisteredForNotifs() const { return false; }
    void RegisterForNotif() {}

    static NotificationChannel Channel();
    const std::vector<LocalNotification>& Pending() const { return NotificationCenter::Main().scheduled(); }
    void CancelAll() { CleanOldNotifications(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Closing the window ends a session as sending a phone app to the
    // background does: the plan is rebuilt, so the schedule holds it.
    void OnApplicationQuit() override;
};

}  // namespace Nivra
