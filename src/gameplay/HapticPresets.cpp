/*
 * Turns a named feedback into at most one call to the Android haptics service, either a single
 * pulse or a three-pulse waveform.
 */
#include "gameplay/HapticPresets.h"

#include <vector>

#include "services/AndroidTriggerHaptics.h"

namespace Nivra {

void HapticPresets::Play(HapticTypes type) {
    // Durations pair one to one with the amplitudes below, where gaps have amplitude 0; the whole
    // takes 13+4+13+4+13 = 47 ms.
    const std::vector<long> rhythm{kPulseMs, kGapMs, kPulseMs, kGapMs, kPulseMs};
    switch (type) {
        case HapticTypes::SelectionChange: AndroidTriggerHaptics::CreateOneShot(kPulseMs, 20); return;
        case HapticTypes::ImpactLight: AndroidTriggerHaptics::CreateOneShot(kPulseMs, 30); return;
        case HapticTypes::ImpactMedium: AndroidTriggerHaptics::CreateOneShot(kPulseMs, 50); return;
        case HapticTypes::ImpactHeavy: AndroidTriggerHaptics::CreateOneShot(kPulseMs, 80); return;
        // The amplitudes rise here and fall for Failure; -1 means the waveform does not repeat.
        case HapticTypes::Success: AndroidTriggerHaptics::CreateWaveform(rhythm, {20, 0, 50, 0, 80}, -1); return;
        case HapticTypes::Warning: AndroidTriggerHaptics::CreateOneShot(kPulseMs, 100); return;
        case HapticTypes::Failure: AndroidTriggerHaptics::CreateWaveform(rhythm, {80, 0, 50, 0, 20}, -1); return;
        case HapticTypes::None: return;
    }
    // Reached only by a value outside the enum, because every named case returns.
    AndroidTriggerHaptics::CreateOneShot(kPulseMs, AndroidTriggerHaptics::defaultAmplitude);
}

}  // namespace Nivra
