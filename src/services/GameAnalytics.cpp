#include "services/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "services/TrackingManager.h"

namespace Nivra {

namespace {
std::vector<AnalyticsRecord>& Records() {
    static std::vector<AnalyticsRecord> records;
    return records;
}

void Keep(AnalyticsRecord record) {
    auto& records = Records();
    if (records.size() >= GameAnalytics::kMaxRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

const char* StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "?";
}
}  // namespace

void GameAnalytics::NewDesignEvent(const std::string& eventName, std::optional<float> value) {
    if (!TrackingManager::UseAnalytics) return;
    engine::Log::Info("Analytics> design " + eventName + (value ? " = " + engine::NumberText::Format(*value) : ""));
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Design;
    r.name = eventName;
    r.value = value;
    Keep(std::move(r));
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    if (!TrackingManager::UseAnalytics) return;
    engine::Log::Info(std::string("Analytics> progression ") + StatusName(status) + " " + progression);
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Progression;
    r.name = progression;
    r.status = status;
    Keep(std::move(r));
}

const std::vector<AnalyticsRecord>& GameAnalytics::Recorded() { return Records(); }

void GameAnalytics::ClearRecorded() { Records().clear(); }

}  // namespace Nivra
