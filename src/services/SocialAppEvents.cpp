/*
 * Turns app events and activations into records that Keep writes to the analytics file and holds
 * in memory. Init just sets a flag and runs its callback; logging does not test that flag, so
 * callers ask IsInitialized themselves. The state is one static, built on first use.
 */
#include "services/SocialAppEvents.h"

#include "engine/core/Log.h"
#include "services/AnalyticsFile.h"

namespace Nivra {
namespace {

struct State {
    bool initialized = false;
    std::vector<SocialRecord> records;
    AnalyticsFile file{SocialAppEvents::kFileName};
};

State& S() {
    static State state;
    return state;
}

void Keep(SocialRecord record) {
    auto& records = S().records;
    // Bounds the memory list alone; the file still gets a line for each record.
    if (records.size() >= SocialAppEvents::kMaxRecords) records.erase(records.begin());
    nlohmann::json line;
    line["kind"] = record.kind == SocialRecord::Kind::AppEvent ? "appEvent" : "activateApp";
    if (!record.name.empty()) line["name"] = record.name;
    if (record.value) line["value"] = *record.value;
    if (!record.dimensions.empty()) line["dimensions"] = record.dimensions;
    S().file.Append(line);
    // Moved last, since the JSON line above is built from it.
    records.push_back(std::move(record));
}

}  // namespace

bool SocialAppEvents::IsInitialized() { return S().initialized; }

void SocialAppEvents::Init(std::function<void()> done) {
    if (!S().initialized) engine::Log::Info("SocialAppEvents> initialised");
    S().initialized = true;
    // Runs on repeated calls too, not just the first.
    if (done) done();
}

void SocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> value,
                                  const std::map<std::string, std::string>& dimensions) {
    Keep({SocialRecord::Kind::AppEvent, name, value, dimensions});
}

void SocialAppEvents::ActivateApp() { Keep({SocialRecord::Kind::Activation, "", std::nullopt, {}}); }

const std::vector<SocialRecord>& SocialAppEvents::Recorded() { return S().records; }

void SocialAppEvents::ClearRecorded() { S().records.clear(); }

void SocialAppEvents::ResetForTests(bool initialized) {
    S().initialized = initialized;
    S().records.clear();
}

}  // namespace Nivra
