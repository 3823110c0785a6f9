#pragma once
// Local reminders. Each pause or resume (outside test mode and ads) cancels
// every pending reminder and raises OnRefreshPushNotification so the
// reminder plan can schedule again. This platform has no notification
// centre: scheduled reminders are only kept and logged.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace Nivra {

class NotificationManager : public engine::Component {
public:
    struct Scheduled {
        std::string title;
        std::string body;
        engine::DateTime fireTime;
        bool repeatEveryDay = false;
    };

    static NotificationManager* Instance();

    engine::Event<> OnRefreshPushNotification;
    bool TestMode = false;

    void ScheduleNotification(const std::string& text, engine::DateTime fireTime, bool repeatEveryDay);
    void CancelAll() { scheduled_.clear(); }
    const std::vector<Scheduled>& Pending() const { return scheduled_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<Scheduled> scheduled_;
};

}  // namespace Nivra
