/*
 * Keeps channels and scheduled notifications in two lists and mirrors the second to a JSON file. A
 * channel has to be registered before Send accepts anything for it. Send and CancelAll change the
 * list first and then write the whole file anew, so the file follows memory.
 */
#include "services/NotificationCenter.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "frame/Json.h"
#include "frame/SaveDateTimeFormat.h"

namespace Nivra {

NotificationCenter& NotificationCenter::Main() {
    // Created on the first call and shared by all callers from then on.
    static NotificationCenter center;
    return center;
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto it = std::find_if(channels_.begin(), channels_.end(), same);
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

bool NotificationCenter::Send(LocalNotification notification, const std::string& channelId) {
    // Channels are matched by exact id. An unknown one is turned away before the list or the file
    // is touched.
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        engine::Log::Error("Notifications> no channel \"" + channelId + "\": notification dropped");
        return false;
    }
    notification.channelId = channelId;
    scheduled_.push_back(std::move(notification));
    WriteSchedule();
    return true;
}

void NotificationCenter::CancelAll() {
    scheduled_.clear();
    WriteSchedule();
}

// Does not write, so an existing schedule file keeps its content until the next Send or CancelAll.
// Writing is switched on again even if a test had turned it off.
void NotificationCenter::ResetForTests() {
    channels_.clear();
    scheduled_.clear();
    writesFile_ = true;
}

void NotificationCenter::WriteSchedule() const {
    if (!writesFile_) return;
    Json list = Json::array();
    for (const LocalNotification& n : scheduled_) {
        Json item = {
            {"title", n.title},
            {"body", n.body},
            {"fireTime", SaveDateTimeFormat::Format(n.fireTime)},
            {"smallIcon", n.smallIcon},
            {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
            {"channel", n.channelId},
        };
        // The key is present in every item: a daily reminder has 24, a single one has null.
        item["repeatHours"] = n.repeatInterval ? Json(n.repeatInterval->TotalHours()) : Json(nullptr);
        list.push_back(std::move(item));
    }
    const std::string path = engine::Application::persistentDataPath() + "/" + kScheduleFile;
    // A failed write is only logged. The list in memory stands, and the next change writes it in
    // full again.
    engine::FileStatus status = engine::FileUtil::WriteAtomic(path, list.dump(2));
    if (!status.ok()) engine::Log::Error("Notifications> schedule not written: " + status.ToString());
}

}  // namespace Nivra
