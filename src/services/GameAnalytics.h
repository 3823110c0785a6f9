#pragma once
// Stands in for the game-analytics SDK: initialisation, design events (a name
// and an optional value) and level progression events. This platform has no
// analytics back end: what it was asked is logged, appended to
// "analytics-game.jsonl" in the persistent-data folder, and kept (newest last,
// bounded) for tests. Events are dropped while TrackingManager::UseAnalytics is
// off. Static, main thread only.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Nivra {

enum class ProgressionStatus { Start, Complete, Fail };

struct AnalyticsRecord {
    enum class Kind { Design, Progression };
    Kind kind = Kind::Design;
    std::string name;
    std::optional<float> value;
    ProgressionStatus status = ProgressionStatus::Start;  // progression only
};

class GameAnalytics {
public:
    // Older records are dropped past this, so a long session stays small.
    static constexpr size_t kMaxRecords = 1024;
    static constexpr const char* kFileName = "analytics-game.jsonl";

    static void Initialize();
    static bool IsInitialized();

    static void NewDesignEvent(const std::string& eventName, std::optional<float> value = std::nullopt);
    static void NewProgressionEvent(ProgressionStatus status, const std::string& progression);

    static const std::vector<AnalyticsRecord>& Recorded();
    static void ClearRecorded();
    static void ResetForTests();
};

}  // namespace Nivra
