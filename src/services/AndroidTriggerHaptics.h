#pragma once
// The device vibrator. This platform has none, so every accepted vibration is
// recorded instead (newest last) for tests and the debug console; nothing is
// felt. Requests the device would reject (negative lengths, amplitudes out of
// 0..255, waveform lists of different lengths, a repeat index outside the
// list) are logged and dropped, never passed on. Main thread only.
#include <cstddef>
#include <string>
#include <vector>

namespace Nivra {

struct HapticRecord {
    enum class Kind { OneShot, Waveform, Cancel };
    Kind kind = Kind::OneShot;
    std::vector<long> timings;    // one entry for a one shot; none for a cancel
    std::vector<int> amplitudes;  // one per timing, 0 a pause; none: the device's default strength
    int repeat = -1;              // waveforms: index to repeat from, -1 none
};

class AndroidTriggerHaptics {
public:
    // Strongest amplitude the vibrator takes.
    static constexpr int kMaxAmplitude = 255;
    // Records kept; older ones are dropped so a long session cannot grow memory.
    static constexpr size_t kMaxRecords = 256;

    // The system's default amplitude; 0 until the platform reports one (a
    // device without amplitude control never does).
    static inline int defaultAmplitude = 0;

    // What the recorded device reports (tests may change them).
    static inline bool hasVibrator = true;
    static inline bool hasAmplitudeControl = true;

    // At the device's default strength.
    static void CreateOneShot(long milliseconds);
    static void CreateOneShot(long milliseconds, int amplitude);
    // At the device's default strength.
    static void CreateWaveform(const std::vector<long>& timings, int repeat);
    static void CreateWaveform(const std::vector<long>& timings, const std::vector<int>& amplitudes, int repeat);
    static bool HasVibrator() { return hasVibrator; }
    static bool HasAmplituideControl() { return hasAmplitudeControl; }
    // Stops the vibration going on (recorded as a Cancel).
    static void Cancel();

    // Accepted vibrations, oldest first.
    static const std::vector<HapticRecord>& Recorded();
    static void ClearRecorded();
};

}  // namespace Nivra
