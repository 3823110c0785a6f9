/*
 * Turns reminder texts into notifications and decides when the schedule is rebuilt. Pausing,
 * resuming and quitting all lead to RefreshNotification, which empties the schedule and raises an
 * event; its handlers are expected to call ScheduleNotification for each reminder they want. That
 * call splits the text, fills in title, icon and colour, and hands the result to the
 * NotificationCenter.
 */
#include "services/NotificationManager.h"

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "frame/GameManagerBase.h"
#include "frame/SaveDateTimeFormat.h"
#include "services/AdsManager.h"

namespace Nivra {

NotificationManager* NotificationManager::Instance() { return engine::SingleInstance<NotificationManager>::Get(); }

NotificationChannel NotificationManager::Channel() {
    NotificationChannel c;
    c.id = kChannelId;
    c.title = "Default Channel";
    c.description = "Game Notifications";
    c.importance = 4;  // high
    return c;
}

void NotificationManager::Awake() {
    engine::DebugConsole& console = engine::DebugConsole::Main();
    console.Register("TestNotification", this, [this](float minutes) { TestNotification(minutes); });
    console.Register("RegisterForNotif", this, [this] { RegisterForNotif(); });
    console.Register("CleanOldNotifications", this, [] { CleanOldNotifications(); });
    engine::SingleInstance<NotificationManager>::Set(this);
    // Send refuses a channel that is not registered, so this has to happen before the first
    // reminder is scheduled.
    NotificationCenter::Main().RegisterChannel(Channel());
}

void NotificationManager::OnDestroy() {
    // The console commands registered in Awake capture this object, so they must go before it
    // does.
    engine::DebugConsole::Main().UnregisterOwner(this);
    engine::SingleInstance<NotificationManager>::Clear(this);
}

// The flag is ignored on purpose of the rule that both leaving and returning rebuild the plan.
void NotificationManager::OnApplicationPause(bool) { RefreshNotification(); }

void NotificationManager::OnApplicationQuit() { RefreshNotification(); }

void NotificationManager::RefreshNotification() {
    if (TestMode) return;
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsInAd()) return;
    // Cancelling comes first, since handlers add to the schedule: the other order would wipe what
    // they had just added, and no cancelling would pile up duplicates.
    CleanOldNotifications();
    OnRefreshPushNotification.Raise();
}

void NotificationManager::CleanOldNotifications() { NotificationCenter::Main().CancelAll(); }

void NotificationManager::TestNotification(float minutes) {
    // Without test mode, the next pause would cancel the test notification before it could fire.
    TestMode = true;
    ScheduleNotification("Test|Test", engine::DateTime::Now().AddMinutes(minutes), false);
}

void NotificationManager::ScheduleNotification(const std::string& notifText, engine::DateTime time,
                                               bool repeatEveryDay) {
    // Splits at every bar. For "Hi|Come back" the bar is at 2, so "Hi" is stored, start becomes 3,
    // and the rest, "Come back", is added after the loop. A text without a bar gives one part, the
    // body; "a|b|c" gives three and is refused.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = notifText.find('|'); bar != std::string::npos; bar = notifText.find('|', start)) {
        parts.push_back(notifText.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(notifText.substr(start));
    if (parts.size() > 2) {
        engine::Log::Error("Invalid Push Notification text");
        return;
    }
    LocalNotification n;
    n.title = parts.size() == 2 ? parts[0] : "";
    n.body = parts.back();
    // Covers both "Body" and "|Body": either way the product name becomes the title.
    if (n.title.empty()) n.title = engine::Application::productName();
    n.fireTime = time;
    n.smallIcon = kSmallIcon;
    if (GameManagerBase* game = GameManagerBase::Instance()) n.color = game->AndroidNotifsColor;
    if (repeatEveryDay) n.repeatInterval = engine::TimeSpan::FromHours(24);
    // Copied because n is moved from on the next line, while the log still needs the text.
    const std::string body = n.body;
    NotificationCenter::Main().Send(std::move(n), kChannelId);
    engine::Log::Info("Next notification scheduled will be fired at : " + SaveDateTimeFormat::Format(time) +
                      " (UTC) with text : " + body);
}

}  // namespace Nivra
