/*
 * Keeps the playing voices in one vector and adds them into the device's buffer, resampling each
 * clip as it goes. Start appends a voice, and Update, Seek and Stop find it again by id. Mix
 * advances the positions and drops finished one-shots, so an id may already be gone when the other
 * calls look for it; they then change nothing.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint32_t VoiceMixer::Start(std::shared_ptr<const AudioClip> clip, float gain, float pitch, bool loop,
                           float startSeconds) {
    std::lock_guard lock(mutex_);
    uint32_t id = nextId_++;
    // The counter can wrap round after 2^32 starts; 0 is skipped because callers are promised a
    // non-zero id.
    if (nextId_ == 0) nextId_ = 1;
    // Voices are appended, so the front one is the oldest.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    double pos = clip ? std::max(0.0, static_cast<double>(startSeconds) * clip->frequency()) : 0.0;
    voices_.push_back(Voice{id, std::move(clip), pos, gain, pitch, loop, false});
    return id;
}

void VoiceMixer::Update(uint32_t id, float gain, float pitch, bool loop, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) {
            v.gain = gain;
            v.pitch = pitch;
            v.loop = loop;
            v.paused = paused;
        }
}

void VoiceMixer::Seek(uint32_t id, float seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id && v.clip) v.position = std::max(0.0, static_cast<double>(seconds) * v.clip->frequency());
}

void VoiceMixer::Stop(uint32_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

size_t VoiceMixer::Count() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void VoiceMixer::Mix(float* out, int frames, int channels, int rate) {
    if (!out || frames <= 0 || channels <= 0 || rate <= 0) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // A skipped voice keeps its position, so a paused one resumes where it stopped.
        if (v.paused || !v.clip || v.clip->samples() == 0 || !(v.gain > 0)) continue;
        const std::vector<float>& data = v.clip->data();
        const double n = static_cast<double>(data.size());
        // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 steps by
        // 0.5. Negative pitch counts as 0.
        const double step = static_cast<double>(v.clip->frequency()) / rate * std::max(0.0f, v.pitch);
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.loop) break;
                // Keeps the overshoot so loops stay in time: with 100 samples, 100.5 becomes 0.5.
                v.position = std::fmod(v.position, n);
            }
            size_t i = static_cast<size_t>(v.position);
            double frac = v.position - static_cast<double>(i);
            float a = data[i];
            // The last sample blends into the first when looping, otherwise into silence.
            float b = i + 1 < data.size() ? data[i + 1] : (v.loop ? data[0] : 0.0f);
            float s = static_cast<float>(a + (b - a) * frac) * v.gain;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += s;
            v.position += step;
        }
    }
    // Finished one-shots leave; the main thread's stop for them is then harmless.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && (!v.clip || v.position >= static_cast<double>(v.clip->samples()));
    });
    // Clamped only after summing, so voices of opposite sign can still cancel.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
