/*
 * Keeps a local trail of analytics calls. Each accepted event becomes a record that passes through
 * Keep, which writes one JSON line to the file and then adds the record to a bounded list in
 * memory. The list, the file and the initialised flag are function-level statics, built at their
 * first use, so callers need no set-up order.
 */
#include "services/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "services/AnalyticsFile.h"
#include "services/TrackingManager.h"

namespace Nivra {

namespace {
std::vector<AnalyticsRecord>& Records() {
    static std::vector<AnalyticsRecord> records;
    return records;
}

AnalyticsFile& File() {
    static AnalyticsFile file(GameAnalytics::kFileName);
    return file;
}

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

// Declared ahead because Keep, just below, already needs it.
const char* StatusName(ProgressionStatus s);

void Keep(AnalyticsRecord record) {
    nlohmann::json line;
    if (record.kind == AnalyticsRecord::Kind::Design) {
        line["kind"] = "design";
        line["name"] = record.name;
        // The test is whether a value was given, not whether it is non-zero: an event with value 0
        // still gets its "value" field.
        if (record.value) line["value"] = *record.value;
    } else {
        line["kind"] = "progression";
        line["status"] = StatusName(record.status);
        line["name"] = record.name;
    }
    File().Append(line);
    auto& records = Records();
    // Makes room before adding, so the list never exceeds the limit: with 1024 records held, the
    // oldest goes and the new one makes 1024 again. The file isn't shortened.
    if (records.size() >= GameAnalytics::kMaxRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

const char* StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a number cast to the enum that matches none of its names.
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

void GameAnalytics::Initialize() {
    if (Initialized()) return;
    Initialized() = true;
    engine::Log::Info("Analytics> initialised");
    File().Append({{"kind", "initialize"}});
}

bool GameAnalytics::IsInitialized() { return Initialized(); }

// Hands out the live list, not a copy: later events change it and can invalidate references to its
// elements.
const std::vector<AnalyticsRecord>& GameAnalytics::Recorded() { return Records(); }

void GameAnalytics::ResetForTests() {
    Initialized() = false;
    Records().clear();
}

// Leaves the initialised flag alone, unlike ResetForTests; neither touches the file.
void GameAnalytics::ClearRecorded() { Records().clear(); }

}  // namespace Nivra
