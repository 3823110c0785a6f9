#pragma once
// Where audio sources sound: the voices on the device (in a window), and the
// record of what every source was asked to play, stop, pause and resume
// (always, window or headless). Headless, or without a working device, it
// is silent: sources keep their clocks and the record as usual, so nothing
// above can tell, and nothing crashes for want of a sound card.
//
// The device opens on the first play that is not headless; it closes when
// the application quits (Application::onQuitting) or on Shutdown().
// Main thread only (the device thread only reads the voices).
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayRecord.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

class AudioSystem {
public:
    // Records kept; older ones are dropped so a long session does not grow.
    static constexpr size_t kMaxRecords = 4096;

    static AudioSystem& Main();

    // Voices. Id 0 means "not sounding" (silent); every call accepts it.
    uint32_t StartVoice(std::shared_ptr<const AudioClip> clip, float gain, float pitch, bool loop, float startSeconds);
    void UpdateVoice(uint32_t id, float gain, float pitch, bool loop, bool paused);
    void SeekVoice(uint32_t id, float seconds);
    void StopVoice(uint32_t id);

    void Record(AudioPlayRecord record);
    const std::deque<AudioPlayRecord>& records() const { return records_; }
    // The Play records, optionally only of one clip.
    std::vector<AudioPlayRecord> Plays() const;
    std::vector<AudioPlayRecord> PlaysOf(std::string_view clip) const;
    void ClearRecords() { records_.clear(); }

    // True while a device is open and sounding.
    bool audible() const { return output_.isOpen(); }
    // Forces silence (closing the device), or allows the device again (also
    // after Shutdown or a failed open: the next play tries once more).
    void SetSilent(bool silent);
    bool silent() const { return silent_; }
    // Closes the device; later plays are silent.
    void Shutdown();

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

private:
    AudioSystem();
    bool EnsureOutput();

    VoiceMixer voices_;
    SdlAudioOutput output_;
    std::deque<AudioPlayRecord> records_;
    bool silent_ = false;
    bool shutDown_ = false;
    bool openFailed_ = false;  // tried once: no second round of warnings
};

}  // namespace engine
