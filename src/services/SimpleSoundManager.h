#pragma once
// Plays sounds by name: the audio sources on the active objects under this
// one when it is created, registered by their objects' names (a later source
// of a name replaces the earlier). Unknown names play nothing; PlayOnce logs
// them.
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class SimpleSoundManager : public engine::Component {
public:
    // Every name counts as last played this long ago, in game seconds.
    static constexpr float kNeverPlayedTime = -100;

    static SimpleSoundManager* Instance();

    // Without `instance` the registered source restarts; with it a copy plays
    // and removes itself 0.1 s after the clip has sounded through at that
    // pitch (its length ÷ pitch).
    engine::AudioSource* Play(const std::string& name, bool instance = false, float volume = 1, float pitch = 1);
    void PlayOnce(const std::string& name, bool instance, float volume, float pitch, float minDelay);
    void Stop(const std::string& name);

    // Plays through the instance, if any (no instance, pitch 1).
    static void PlaySound(const std::string& name, float volume, float pitch = 1);

    bool Has(const std::string& name) const { return sounds_.count(name) != 0; }
    void RegisterChildren();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Handle<engine::AudioSource>> sounds_;
    std::map<std::string, float> lastPlayed_;
};

}  // namespace Nivra
