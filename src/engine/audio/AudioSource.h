#pragma once
// A component that plays one clip at a time: play, stop, pause, resume,
// loop, volume, pitch, seek, and an output group of a mixer.
//
// Its clock is its own: `time()` advances with real (unscaled) time times
// the pitch while it plays, so the time scale does not stretch sounds (set
// the pitch from the time scale for that) and headless runs step it by the
// fixed frame delta. Every Play, Stop, Pause and UnPause is recorded with
// AudioSystem (clip, volume, pitch, time); a device, when there is one,
// sounds it.
//
//   Play()     from time() when stopped (0 unless seeked), from 0 when it
//              was playing or paused; refused (logged) without a clip or on
//              a disabled source or inactive object
//   Stop()     back to time 0; a clip that ends without loop stops the same way
//   Pause()    keeps time(); isPlaying() reads false until UnPause()
// Disabling the component (or deactivating its object) stops it; enabling
// it plays again when playOnAwake is set. A copy (Instantiate) has the same
// settings and does not play until asked (or playOnAwake).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioPlayRecord.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    // The range of pitch we play; 0 holds the sound still.
    static constexpr float kMaxPitch = 3.0f;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to [0, 1]; NaN ignored
    float pitch() const { return pitch_; }
    void SetPitch(float p);   // clamped to [0, kMaxPitch]; NaN ignored
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Seconds into the clip. Seeking clamps to [0, length]; NaN is ignored.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // What is heard: volume, mute and the output group's chain of gains.
    float EffectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RecordEvent(AudioEventKind kind) const;
    void Halt(bool record);
    void PushVoice();

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    // --- playback (not copied) ---
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    uint32_t voice_ = 0;
    float pushedGain_ = -1;  // last gain sent to the voice
};

}  // namespace engine
