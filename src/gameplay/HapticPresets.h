#pragma once
// The vibration pattern of each named feedback, played through the haptics
// service. The player's on/off switch is checked by the caller
// (GameController::TriggerHaptics), not here.
#include "gameplay/HapticTypes.h"

namespace Nivra {

class HapticPresets {
public:
    // Every preset taps for this long (one shots and waveform pulses).
    static constexpr long kPulseMs = 13;
    // Gap between the pulses of a waveform.
    static constexpr long kGapMs = 4;

    // Plays the preset of `type`; None plays nothing, an unknown value a pulse
    // at the service's default amplitude.
    static void Play(HapticTypes type);
    // Play only while `hapticsActive` (the saved switch).
    static void Play(HapticTypes type, bool hapticsActive) {
        if (hapticsActive) Play(type);
    }
};

}  // namespace Nivra
