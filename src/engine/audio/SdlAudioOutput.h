#pragma once
// The audio device, through SDL_mixer: our VoiceMixer is hooked in as the
// mixer's music stream, so every voice sounds with its live gain and pitch.
// Opening fails softly (no device, no driver): the caller stays silent.
#include <cstdint>
#include <vector>

namespace engine {

class VoiceMixer;

class SdlAudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Frames per device buffer: about 23 ms at 44.1 kHz, short enough for effects.
    static constexpr int kBufferFrames = 1024;

    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() { Close(); }

    // False (logged) when no device could be opened. `voices` must outlive
    // the open device.
    bool Open(VoiceMixer* voices);
    void Close();
    bool isOpen() const { return open_; }

private:
    static void Fill(void* self, uint8_t* stream, int bytes);

    VoiceMixer* voices_ = nullptr;
    int rate_ = kRate;
    int channels_ = kChannels;
    uint16_t format_ = 0;
    std::vector<float> scratch_;  // device thread only
    bool open_ = false;
    bool subsystem_ = false;
};

}  // namespace engine
