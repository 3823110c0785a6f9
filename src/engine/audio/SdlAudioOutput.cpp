/*
 * Opens SDL's audio device and feeds it from a VoiceMixer through SDL_mixer's music hook. Open
 * sets up the subsystem, the device and the hook in that order, undoing the earlier steps on
 * failure, and Close takes them down in reverse. In between, SDL's audio thread calls Fill, which
 * mixes floats into a scratch buffer and writes them in the device's format.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {

bool SdlAudioOutput::Open(VoiceMixer* voices) {
    if (open_) return true;
    if (!voices) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); sounds are silent");
        return false;
    }
    // Tracked apart from open_ so that each successful init is matched by exactly one quit.
    subsystem_ = true;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "); sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    // The device may not run at the rate, format or channel count asked for, so Fill must work
    // from what is read back here.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0 ||
        (format != AUDIO_S16SYS && format != AUDIO_F32SYS)) {
        Log::Warning("Audio: the device format is not one we write; sounds are silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    // These are set before the hook, because Fill can run on the audio thread as soon as it is
    // installed.
    voices_ = voices;
    rate_ = rate;
    channels_ = channels;
    format_ = format;
    Mix_HookMusic(&SdlAudioOutput::Fill, this);
    open_ = true;
    Log::Info("Audio: device open at " + std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels");
    return true;
}

void SdlAudioOutput::Close() {
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);  // waits for a running fill to end
        Mix_CloseAudio();
        open_ = false;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    voices_ = nullptr;
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    const int sampleBytes = out->format_ == AUDIO_F32SYS ? 4 : 2;
    // With 16-bit stereo, 4096 bytes make 4096 / (2 * 2) = 1024 frames, and count is 2048 samples.
    const int frames = bytes / (sampleBytes * out->channels_);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(out->channels_);
    // The buffer only grows, so once it fits the largest request the audio thread allocates
    // nothing more here.
    if (out->scratch_.size() < count) out->scratch_.resize(count);
    // Clears what the last call left behind; without voices these zeros are what is played.
    std::fill(out->scratch_.begin(), out->scratch_.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
    if (out->voices_) out->voices_->Mix(out->scratch_.data(), frames, out->channels_, out->rate_);
    if (out->format_ == AUDIO_F32SYS) {
        std::memcpy(stream, out->scratch_.data(), count * sizeof(float));
    } else {
        auto* s16 = reinterpret_cast<int16_t*>(stream);
        for (size_t i = 0; i < count; ++i) s16[i] = static_cast<int16_t>(out->scratch_[i] * 32767.0f);
    }
}

}  // namespace engine
