/*
 * Checks haptic requests and keeps the accepted ones in memory, oldest first; it drives no motor
 * itself. Accepted one-shots, waveforms and cancels all end in Keep, which limits the list, while
 * a refused request leaves only a warning. The list is shared by the whole program until
 * ClearRecorded empties it.
 */
#include "services/AndroidTriggerHaptics.h"

#include "engine/core/Log.h"

namespace Nivra {

namespace {

std::vector<HapticRecord>& Records() {
    static std::vector<HapticRecord> records;
    return records;
}

void Keep(HapticRecord record) {
    auto& records = Records();
    // At the limit the oldest record makes room, so the latest requests are kept.
    if (records.size() >= AndroidTriggerHaptics::kMaxRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

bool AmplitudeOk(int amplitude) { return amplitude >= 0 && amplitude <= AndroidTriggerHaptics::kMaxAmplitude; }

}  // namespace

void AndroidTriggerHaptics::CreateOneShot(long milliseconds, int amplitude) {
    if (milliseconds < 0 || !AmplitudeOk(amplitude)) {
        engine::Log::Warning("Haptics: one shot of " + std::to_string(milliseconds) + " ms at amplitude " +
                             std::to_string(amplitude) + " refused");
        return;
    }
    Keep({HapticRecord::Kind::OneShot, {milliseconds}, {amplitude}, -1});
}

void AndroidTriggerHaptics::CreateOneShot(long milliseconds) {
    if (milliseconds < 0) {
        engine::Log::Warning("Haptics: one shot of " + std::to_string(milliseconds) + " ms refused");
        return;
    }
    // The empty amplitude list marks a request that named none.
    Keep({HapticRecord::Kind::OneShot, {milliseconds}, {}, -1});
}

void AndroidTriggerHaptics::CreateWaveform(const std::vector<long>& timings, int repeat) {
    // A repeat is -1 or an index into the timings: with 4 timings, 3 passes and 4 is refused. The
    // cast keeps the comparison signed, as -1 would otherwise become a huge unsigned number and
    // fail.
    bool ok = !timings.empty() && repeat >= -1 && repeat < static_cast<int>(timings.size());
    for (long t : timings) ok = ok && t >= 0;
    if (!ok) {
        engine::Log::Warning("Haptics: waveform of " + std::to_string(timings.size()) + " timings, repeat " +
                             std::to_string(repeat) + ", refused");
        return;
    }
    Keep({HapticRecord::Kind::Waveform, timings, {}, repeat});
}

void AndroidTriggerHaptics::Cancel() { Keep({HapticRecord::Kind::Cancel, {}, {}, -1}); }

void AndroidTriggerHaptics::CreateWaveform(const std::vector<long>& timings, const std::vector<int>& amplitudes,
                                           int repeat) {
    // Each timing needs its own amplitude, so lists of different length are refused.
    bool ok = !timings.empty() && timings.size() == amplitudes.size() && repeat >= -1 &&
              repeat < static_cast<int>(timings.size());
    for (long t : timings) ok = ok && t >= 0;
    for (int a : amplitudes) ok = ok && AmplitudeOk(a);
    if (!ok) {
        engine::Log::Warning("Haptics: waveform of " + std::to_string(timings.size()) + " timings and " +
                             std::to_string(amplitudes.size()) + " amplitudes, repeat " + std::to_string(repeat) +
                             ", refused");
        return;
    }
    Keep({HapticRecord::Kind::Waveform, timings, amplitudes, repeat});
}

// Returns the live list, so later requests change what the caller sees.
const std::vector<HapticRecord>& AndroidTriggerHaptics::Recorded() { return Records(); }

void AndroidTriggerHaptics::ClearRecorded() { Records().clear(); }

}  // namespace Nivra
