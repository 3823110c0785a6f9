#pragma once
// The voices that sound through the audio device, mixed by us so that pitch
// and gain can change while a sound plays. The main thread starts, updates
// and stops voices; the device's thread calls Mix. One mutex guards both
// sides; the work under it is a few multiply-adds per voice and sample.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class VoiceMixer {
public:
    // More voices than this at once is a leak, not a soundscape; the oldest goes.
    static constexpr size_t kMaxVoices = 64;

    // Returns a voice id (never 0).
    uint32_t Start(std::shared_ptr<const AudioClip> clip, float gain, float pitch, bool loop, float startSeconds);
    void Update(uint32_t id, float gain, float pitch, bool loop, bool paused);
    void Seek(uint32_t id, float seconds);
    void Stop(uint32_t id);
    void StopAll();
    size_t Count() const;

    // Device thread: adds the voices into `out` (frames × channels floats,
    // interleaved, zeroed by the caller) at `rate` samples per second.
    void Mix(float* out, int frames, int channels, int rate);

private:
    struct Voice {
        uint32_t id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip samples
        float gain, pitch;
        bool loop, paused;
    };
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    uint32_t nextId_ = 1;
};

}  // namespace engine
