/*
 * Limits int and float values to a range and reports the first correction of each field through
 * WarnOnce, which keeps a process-wide set of field names behind a mutex.
 */
#include "engine/core/TuningRange.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {

namespace {
std::mutex& WarnedMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> fields;
    return fields;
}
}  // namespace

void TuningRange::WarnOnce(std::string_view field, const std::string& value, const std::string& used) {
    {
        std::lock_guard<std::mutex> lock(WarnedMutex());
        if (!Warned().emplace(field).second) return;
    }
    // Runs after the lock is released, so logging never holds the mutex.
    Log::Warning("Tuning> " + std::string(field) + " = " + value + " is out of range: " + used + " is used");
}

int TuningRange::Clamp(std::string_view field, int value, int min, int max) {
    if (value >= min && value <= max) return value;
    const int used = value < min ? min : max;
    WarnOnce(field, std::to_string(value), std::to_string(used));
    return used;
}

float TuningRange::Clamp(std::string_view field, float value, float min, float max) {
    if (value >= min && value <= max) return value;
    // NaN fails both comparisons above and this one too, so it becomes min; testing value < min
    // first, as the int overload does, would give max.
    const float used = value > max ? max : min;
    WarnOnce(field, NumberText::Format(value), NumberText::Format(used));
    return used;
}

void TuningRange::ResetWarningsForTests() {
    std::lock_guard<std::mutex> lock(WarnedMutex());
    Warned().clear();
}

}  // namespace engine
