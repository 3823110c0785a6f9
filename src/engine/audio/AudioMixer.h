#pragma once
// A mixer: a tree of groups under "Master" and named exposed float
// parameters, in decibels, each driving one group's volume.
//
//   auto mixer = AudioMixer::CreateDefault();
//   mixer->SetFloat("SFXVolume", -140);      // mute the effects
//   float db; mixer->GetFloat("SFXVolume", db);
//   source->SetOutputAudioMixerGroup(mixer->FindGroup("FX"));
//
// SetFloat stores the value as given (GetFloat returns it unchanged, -140
// included); what is heard is clamped to [kMinDb, kMaxDb], kMinDb and below
// being silence. Unknown names and NaN are logged and refused (false).
// Mixers are shared (std::shared_ptr); make them with Create.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/LifeToken.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Softer than -80 dB nobody hears; louder than +20 dB only distorts.
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;
    static constexpr const char* kMaster = "Master";

    // A mixer with only its "Master" group.
    static std::shared_ptr<AudioMixer> Create(std::string name);
    // The game's mixer: Master > FX > SlideFX, DrawFX; Master > Music; the
    // exposed parameters "MasterVolume", "SFXVolume" (FX), "MusicVolume",
    // "SlideFXVolume", "DrawFXVolume", all at 0 dB.
    static std::shared_ptr<AudioMixer> CreateDefault(std::string name = "GameMixer");

    const std::string& name() const { return name_; }
    // Ends when the mixer is destroyed (tweens of its levels tie to it).
    LifeToken Life() const { return life_.Token(); }

    // A new group under `parent` (by name). Refused (logged, empty) for a
    // duplicate name or an unknown parent.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent = kMaster);
    // The group, sharing ownership of the mixer; empty when unknown.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::shared_ptr<AudioMixerGroup> master() { return FindGroup(kMaster); }
    std::vector<std::string> GroupNames() const;

    // Exposes the volume of `group` as the parameter `name`, at `defaultDb`.
    bool ExposeVolume(std::string name, std::string_view group, float defaultDb = 0);
    bool SetFloat(std::string_view name, float db);
    // False (and `value` untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the value it was exposed with.
    bool ClearFloat(std::string_view name);
    bool HasParameter(std::string_view name) const;
    std::vector<std::string> ParameterNames() const;

    // Linear gain of a group of this mixer, its parents' included (0 when
    // the group is not one of ours).
    float GroupGain(const AudioMixerGroup* group) const;
    // Decibels to a linear gain, clamped to the audible range (kMinDb: 0).
    static float DbToGain(float db);

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float value;
        float defaultValue;
    };
    AudioMixerGroup* Group(std::string_view name) const;
    const Parameter* Param(std::string_view name) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is Master
    std::vector<Parameter> params_;
    Lifetime life_;
};

}  // namespace engine
