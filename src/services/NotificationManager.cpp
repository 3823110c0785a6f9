#include "services/NotificationManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "services/AdsManager.h"

namespace Nivra {

NotificationManager* NotificationManager::Instance() { return engine::SingleInstance<NotificationManager>::Get(); }

void NotificationManager::Awake() { engine::SingleInstance<NotificationManager>::Set(this); }

void NotificationManager::OnDestroy() { engine::SingleInstance<NotificationManager>::Clear(this); }

void NotificationManager::OnApplicationPause(bool) {
    if (TestMode) return;
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsInAd()) return;
    CancelAll();
    OnRefreshPushNotification.Raise();
}

void NotificationManager::ScheduleNotification(const std::string& text, engine::DateTime fireTime,
                                               bool repeatEveryDay) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() > 2) {
        engine::Log::Error("Invalid Push Notification text");
        return;
    }
    Scheduled s;
    if (parts.size() == 1) {
        s.title = engine::Application::productName();
        s.body = parts[0];
    } else {
        s.title = parts[0];
        s.body = parts[1];
    }
    s.fireTime = fireTime;
    s.repeatEveryDay = repeatEveryDay;
    scheduled_.push_back(std::move(s));
    engine::Log::Info("Notification> scheduled at " + std::to_string(fireTime.Year()) + "-" +
                      std::to_string(fireTime.Month()) + "-" + std::to_string(fireTime.Day()) + " " +
                      std::to_string(fireTime.Hour()) + ":" + std::to_string(fireTime.Minute()));
}

}  // namespace Nivra
