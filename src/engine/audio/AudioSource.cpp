/*
 * Keeps each source's playback position on a clock of its own and mirrors its state onto a voice
 * of AudioSystem. Setters store the value first and then send it through PushVoice, which does
 * nothing while the voice id is 0, so clock and records behave the same without sound. Play starts
 * the voice and Update advances the clock and notices the end. Stopping, disabling, destroying and
 * running out all end in Halt.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

// Playback fields keep their defaults, above all voice_ at 0: a copied id would let two sources
// steer and stop the same voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      group_(other.group_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() { AudioSystem::Main().StopVoice(voice_); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Halt runs before the swap so that the Stop record still names the old clip.
    if (playing_) Halt(true);
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float v) {
    if (std::isnan(v)) return;
    volume_ = std::clamp(v, 0.0f, 1.0f);
    PushVoice();
}

void AudioSource::SetPitch(float p) {
    if (std::isnan(p)) return;
    pitch_ = std::clamp(p, 0.0f, kMaxPitch);
    PushVoice();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    PushVoice();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PushVoice();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    PushVoice();
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) return;
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
    AudioSystem::Main().SeekVoice(voice_, static_cast<float>(time_));
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0.0f;
    float gain = volume_;
    if (group_ && group_->audioMixer()) gain *= group_->audioMixer()->GroupGain(group_.get());
    return gain;
}

void AudioSource::RecordEvent(AudioEventKind kind) const {
    AudioPlayRecord r;
    r.kind = kind;
    r.clip = clip_ ? clip_->name() : std::string();
    r.source = gameObject() ? gameObject()->name() : std::string();
    r.group = group_ ? group_->name() : std::string();
    r.volume = volume_;
    r.pitch = pitch_;
    r.time = static_cast<float>(time_);
    r.gain = EffectiveGain();
    r.loop = loop_;
    r.frame = Time::frameCount();
    AudioSystem::Main().Record(std::move(r));
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource " + (gameObject() ? gameObject()->name() : std::string()) + ": Play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource " + gameObject()->name() + ": cannot play a disabled source");
        return;
    }
    if (playing_) {
        // The old voice goes first, because voice_ is overwritten below and its id would be lost.
        // A restart leaves no Stop record, just the new Play.
        AudioSystem::Main().StopVoice(voice_);
        voice_ = 0;
        time_ = 0;
    }
    if (time_ >= clip_->length()) time_ = 0;  // seeked to the very end
    playing_ = true;
    paused_ = false;
    pushedGain_ = EffectiveGain();
    voice_ = AudioSystem::Main().StartVoice(clip_, pushedGain_, pitch_, loop_, static_cast<float>(time_));
    RecordEvent(AudioEventKind::Play);
}

void AudioSource::Halt(bool record) {
    const bool was = playing_;
    AudioSystem::Main().StopVoice(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    // Recorded before time_ is cleared, so the record holds the position where the sound stopped;
    // `was` keeps an idle source from recording a Stop.
    if (record && was) RecordEvent(AudioEventKind::Stop);
    time_ = 0;
}

void AudioSource::Stop() { Halt(true); }

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    PushVoice();
    RecordEvent(AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    PushVoice();
    RecordEvent(AudioEventKind::UnPause);
}

void AudioSource::PushVoice() {
    if (voice_ == 0) return;
    pushedGain_ = EffectiveGain();
    AudioSystem::Main().UpdateVoice(voice_, pushedGain_, pitch_, loop_, paused_);
}

void AudioSource::OnEnable() {
    // The clip test keeps a source without one from logging Play's warning when it is enabled.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Halt(true); }

void AudioSource::OnDestroy() { Halt(false); }

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip_) return;
    // Mixer levels can change under a playing source; follow them.
    if (voice_ != 0 && EffectiveGain() != pushedGain_) PushVoice();
    // Pitch scales the clock: at pitch 2, a 0.016 s frame moves 0.032 s into the clip.
    time_ += static_cast<double>(Time::unscaledDeltaTime()) * pitch_;
    const double length = clip_->length();
    if (time_ < length) return;
    // The remainder carries over, so 2.3 s in a 2 s loop becomes 0.3 s. An empty clip fails the
    // length test and ends, since fmod by 0 would give NaN.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    // Ended by itself: no Stop record (nobody asked for one).
    Halt(false);
}

}  // namespace engine
