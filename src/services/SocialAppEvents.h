#pragma once
// Stands in for the social network's app-events SDK: initialisation, app events
// (a name, an optional value, dimensions) and app activations. What it was asked
// goes to "analytics-social.jsonl" in the persistent-data folder and to a
// bounded memory record for tests. Static, main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Nivra {

struct SocialRecord {
    enum class Kind { AppEvent, Activation };
    Kind kind = Kind::AppEvent;
    std::string name;
    std::optional<float> value;
    std::map<std::string, std::string> dimensions;
};

class SocialAppEvents {
public:
    static constexpr const char* kFileName = "analytics-social.jsonl";
    static constexpr size_t kMaxRecords = 1024;

    static bool IsInitialized();
    // Initialises (at once here) and then calls `done`, when given.
    static void Init(std::function<void()> done = nullptr);
    static void LogAppEvent(const std::string& name, std::optional<float> value,
                            const std::map<std::string, std::string>& dimensions);
    static void ActivateApp();

    static const std::vector<SocialRecord>& Recorded();
    static void ClearRecorded();
    // Back to the state of a fresh launch, initialised or not.
    static void ResetForTests(bool initialized);
};

}  // namespace Nivra
