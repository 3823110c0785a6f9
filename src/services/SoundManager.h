#pragma once
// Mutes and restores the game's effects and music through its mixer, and
// holds the design-time defaults a fresh save takes for its sound and music
// flags. Without a mixer the flags still change; nothing is heard anyway.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class SoundManager : public engine::Component {
public:
    // A muted group sits this low: far below what anyone hears.
    static constexpr float kMutedDb = -140.0f;
    static constexpr const char* kEffectsParameter = "SFXVolume";
    static constexpr const char* kMusicParameter = "MusicVolume";

    static SoundManager* Instance();

    // --- design-time fields ---
    std::shared_ptr<engine::AudioMixer> mixer;
    // Levels, in decibels, that unmuting restores.
    float SFXMasterVolume = 8.6f;
    float MusicMasterVolume = 0;
    bool SoundActiveByDefault = true;
    bool MusicActiveByDefault = true;
    engine::Handle<engine::AudioSource> GPEAudioSource;

    // Without a mixer these change the flags only.
    void MuteSound();
    void UnmuteSound();
    void MuteMusic();
    void UnmuteMusic();
    void PlayGPESound();

    bool IsSoundMuted() const { return soundMuted_; }
    bool IsMusicMuted() const { return musicMuted_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Set(const char* parameter, float db);

    bool soundMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace Nivra
