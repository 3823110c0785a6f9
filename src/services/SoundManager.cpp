/*
 * Turns mute and unmute calls into mixer levels and keeps a flag for effects and one for music.
 * Awake registers the component as the single instance and OnDestroy clears it.
 */
#include "services/SoundManager.h"

#include "engine/scene/SingleInstance.h"

namespace Nivra {

SoundManager* SoundManager::Instance() { return engine::SingleInstance<SoundManager>::Get(); }

void SoundManager::Awake() { engine::SingleInstance<SoundManager>::Set(this); }

void SoundManager::OnDestroy() { engine::SingleInstance<SoundManager>::Clear(this); }

void SoundManager::Set(const char* parameter, float db) {
    if (mixer) mixer->SetFloat(parameter, db);
}

void SoundManager::MuteSound() {
    soundMuted_ = true;
    Set(kEffectsParameter, kMutedDb);
}
void SoundManager::UnmuteSound() {
    soundMuted_ = false;
    // Reads the level at the time of the call, so a value changed while muted applies here.
    Set(kEffectsParameter, SFXMasterVolume);
}
void SoundManager::MuteMusic() {
    musicMuted_ = true;
    Set(kMusicParameter, kMutedDb);
}
void SoundManager::UnmuteMusic() {
    musicMuted_ = false;
    Set(kMusicParameter, MusicMasterVolume);
}

void SoundManager::PlayGPESound() {
    if (engine::AudioSource* source = GPEAudioSource.Get()) source->Play();
}

}  // namespace Nivra
