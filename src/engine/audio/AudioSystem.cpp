/*
 * Passes voice calls on to the voice mixer, opening the device on demand, and keeps a bounded
 * history of audio events. When no device may be used, StartVoice returns 0 and the later calls
 * with that id do nothing, while Record works regardless.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/app/Application.h"

namespace engine {

const char* AudioEventKindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "Play";
        case AudioEventKind::Stop: return "Stop";
        case AudioEventKind::Pause: return "Pause";
        case AudioEventKind::UnPause: return "UnPause";
    }
    return "?";
}

AudioSystem& AudioSystem::Main() {
    // Never destroyed: components torn down late at exit may still stop
    // their voices; the device itself closes on quit.
    static AudioSystem* system = new AudioSystem();
    return *system;
}

AudioSystem::AudioSystem() {
    Application::onQuitting.Add([this] { Shutdown(); }, this);
}

// An open device wins at once. Otherwise any of the flags blocks an attempt, and a failed open
// sets openFailed_, so later plays stay silent without trying or warning again until
// SetSilent(false).
bool AudioSystem::EnsureOutput() {
    if (output_.isOpen()) return true;
    if (silent_ || shutDown_ || openFailed_ || Application::isHeadless()) return false;
    if (!output_.Open(&voices_)) openFailed_ = true;
    return output_.isOpen();
}

uint32_t AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip, float gain, float pitch, bool loop,
                                 float startSeconds) {
    if (!clip || !EnsureOutput()) return 0;
    return voices_.Start(std::move(clip), gain, pitch, loop, startSeconds);
}

void AudioSystem::UpdateVoice(uint32_t id, float gain, float pitch, bool loop, bool paused) {
    if (id != 0) voices_.Update(id, gain, pitch, loop, paused);
}

void AudioSystem::SeekVoice(uint32_t id, float seconds) {
    if (id != 0) voices_.Seek(id, seconds);
}

void AudioSystem::StopVoice(uint32_t id) {
    if (id != 0) voices_.Stop(id);
}

void AudioSystem::Record(AudioPlayRecord record) {
    // Dropping the oldest before adding keeps the size at kMaxRecords: record 4097 pushes out the
    // first.
    if (records_.size() >= kMaxRecords) records_.pop_front();
    records_.push_back(std::move(record));
}

std::vector<AudioPlayRecord> AudioSystem::Plays() const {
    std::vector<AudioPlayRecord> out;
    for (const auto& r : records_)
        if (r.kind == AudioEventKind::Play) out.push_back(r);
    return out;
}

std::vector<AudioPlayRecord> AudioSystem::PlaysOf(std::string_view clip) const {
    std::vector<AudioPlayRecord> out;
    for (const auto& r : records_)
        if (r.kind == AudioEventKind::Play && r.clip == clip) out.push_back(r);
    return out;
}

void AudioSystem::SetSilent(bool silent) {
    silent_ = silent;
    if (silent) {
        // The output closes first, so the device thread is no longer pulling samples when the
        // voices are cleared.
        output_.Close();
        voices_.StopAll();
    } else {
        shutDown_ = false;  // a fresh chance for the device
        openFailed_ = false;
    }
}

void AudioSystem::Shutdown() {
    // Set so that a play arriving after the shutdown cannot open the device again through
    // EnsureOutput.
    shutDown_ = true;
    output_.Close();
    voices_.StopAll();
}

}  // namespace engine
