// The reminder plan, rebuilt from scratch on every refresh of the
// notification service (every pause and resume): it schedules only, the
// service has cancelled what was there.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameController.h"
#include "services/NotificationManager.h"

namespace Nivra {

namespace {

constexpr int kPlanDays = 5;
constexpr float kMorningFromHours = 9.5f, kMorningToHours = 13.0f;
constexpr float kEveningFromHours = 15.0f, kEveningToHours = 20.5f;

// A random text of the pool other than `other`; `other` itself only when the
// pool holds nothing else (a bounded redraw).
std::string OtherThan(const std::vector<std::string>& pool, const std::string& other) {
    std::vector<std::string> rest;
    for (const std::string& text : pool)
        if (text != other) rest.push_back(text);
    return rest.empty() ? other : ExtensionMethods::RandomItem(rest);
}

}  // namespace

void GameController::Instance_OnRefreshPushNotification() {
    std::vector<std::string> pool = _notifications;
    const engine::DateTime today = engine::DateTime::Today();
    for (int k = 1; k <= kPlanDays; ++k) {
        const engine::DateTime day = today.AddDays(k);
        const engine::DateTime morning = day.AddHours(engine::Random::Range(kMorningFromHours, kMorningToHours));
        const engine::DateTime evening = day.AddHours(engine::Random::Range(kEveningFromHours, kEveningToHours));
        const std::string morningText = ExtensionMethods::RandomItem(pool);
        const std::string eveningText = OtherThan(pool, morningText);
        const bool repeat = k == kPlanDays;
        NotificationManager::ScheduleNotification(morningText, morning, repeat);
        NotificationManager::ScheduleNotification(eveningText, evening, repeat);
        if (k == 1) {
            pool.push_back(_notifDaily);
            pool.push_back(_notifNewMissions);
        }
    }
    if (!UseShortTermNotifications) return;
    const NivraSave* save = GameSave();
    if (!save) return;
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime missionsDue = save->dailyMissionsStart.AddHours(DailyMissionsIntervalHours);
    const engine::DateTime rewardDue = save->dailyRewardStart.AddHours(DailyRewardsIntervalHours);
    if (missionsDue < rewardDue && now < missionsDue)
        NotificationManager::ScheduleNotification(_notifNewMissions, missionsDue, false);
    else if (now < rewardDue)
        NotificationManager::ScheduleNotification(_notifDaily, rewardDue, false);
}

}  // namespace Nivra
