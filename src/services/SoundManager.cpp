#include "services/SoundManager.h"

#include "engine/scene/SingleInstance.h"

namespace Nivra {

SoundManager* SoundManager::Instance() { return engine::SingleInstance<SoundManager>::Get(); }

void SoundManager::Awake() {
    engine::SingleInstance<SoundManager>::Set(this);
    if (mixer) {
        mixer->GetFloat(kEffectsParameter, soundDesignDb_);
        mixer->GetFloat(kMusicParameter, musicDesignDb_);
    }
}

void SoundManager::OnDestroy() { engine::SingleInstance<SoundManager>::Clear(this); }

void SoundManager::Set(const char* parameter, bool muted, float& designLevel) {
    if (!mixer || !mixer->HasParameter(parameter)) return;
    mixer->SetFloat(parameter, muted ? kMutedDb : designLevel);
}

void SoundManager::MuteSound() {
    soundMuted_ = true;
    Set(kEffectsParameter, true, soundDesignDb_);
}
void SoundManager::UnmuteSound() {
    soundMuted_ = false;
    Set(kEffectsParameter, false, soundDesignDb_);
}
void SoundManager::MuteMusic() {
    musicMuted_ = true;
    Set(kMusicParameter, true, musicDesignDb_);
}
void SoundManager::UnmuteMusic() {
    musicMuted_ = false;
    Set(kMusicParameter, false, musicDesignDb_);
}

}  // namespace Nivra
