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
    enum class Kind { OneShot, Waveform };
    Kind kind = Kind::OneShot;
    std::vector<long> timings;    // one entry for a one shot
    std::vector<int> amplitudes;  // one entry for a one shot; 0 is a pause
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

    static void CreateOneShot(long milliseconds, int amplitude);
    static void CreateWaveform(const std::vector<long>& timings, const std::vector<int>& amplitudes, int repeat);

    // Accepted vibrations, oldest first.
    static const std::vector<HapticRecord>& Recorded();
    static void ClearRecorded();
};

}  // namespace Nivra
