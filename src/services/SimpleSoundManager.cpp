/*
 * Maps object names to audio sources and plays them, either by restarting the registered source or
 * through a short-lived copy. Awake fills two maps with the same names: one finds the source, the
 * other holds when PlayOnce last let that name through. PlayOnce checks the time and then goes
 * through Play, which does not touch the times itself.
 */
#include "services/SimpleSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"

namespace Nivra {

SimpleSoundManager* SimpleSoundManager::Instance() { return engine::SingleInstance<SimpleSoundManager>::Get(); }

void SimpleSoundManager::Awake() {
    engine::SingleInstance<SimpleSoundManager>::Set(this);
    RegisterChildren();
}

void SimpleSoundManager::OnDestroy() { engine::SingleInstance<SimpleSoundManager>::Clear(this); }

void SimpleSoundManager::RegisterChildren() {
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(false)) {
        const std::string& name = source->name();
        sounds_[name] = source;
        // Running this again also resets the time, so PlayOnce can let a sound through sooner than
        // its delay.
        lastPlayed_[name] = kNeverPlayedTime;
    }
}

engine::AudioSource* SimpleSoundManager::Play(const std::string& name, bool instance, float volume, float pitch) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    engine::AudioSource* source = it->second.Get();
    // The map holds handles, not owners, so a name can still be known when its source no longer
    // exists.
    if (!source) return nullptr;
    if (instance) {
        engine::GameObject* copy = engine::GameObject::Instantiate(source->gameObject(), transform());
        if (!copy) return nullptr;
        auto* played = copy->GetComponent<engine::AudioSource>();
        if (!played) return nullptr;
        played->SetVolume(volume);
        played->SetPitch(pitch);
        played->Play();
        // The copy lives while its clip sounds at its pitch (a higher pitch ends sooner).
        float length = played->clip() ? played->clip()->PlayedLength(played->pitch()) : 0;
        // A clip that sounds for 2 s is removed after 2.1 s, and a source without a clip after 0.1
        // s. The returned source goes with the copy, so callers must not keep the pointer longer.
        engine::Object::Destroy(copy, 0.1f + length);
        return played;
    }
    source->Stop();
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    return source;
}

void SimpleSoundManager::PlayOnce(const std::string& name, bool instance, float volume, float pitch, float minDelay) {
    auto it = lastPlayed_.find(name);
    if (it == lastPlayed_.end()) {
        engine::Log::Warning("Sound> PlayOnce of an unregistered sound \"" + name + "\"");
        return;
    }
    float last = it->second;
    float now = engine::Time::time();
    // The gap must be strictly greater than minDelay: with 0.5 and a last play at 10, a call at
    // 10.5 is dropped. Even with a delay of 0, two calls at the same time play once. A sound never
    // played counts from -100, so at time 0 delays below 100 pass.
    if (!(now - last > minDelay)) return;
    Play(name, instance, volume, pitch);
    lastPlayed_[name] = now;
}

// Reaches the registered source only; copies started with `instance` play on to their end.
void SimpleSoundManager::Stop(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    if (engine::AudioSource* source = it->second.Get()) source->Stop();
}

void SimpleSoundManager::PlaySound(const std::string& name, float volume, float pitch) {
    if (SimpleSoundManager* sounds = Instance()) sounds->Play(name, false, volume, pitch);
}

}  // namespace Nivra
