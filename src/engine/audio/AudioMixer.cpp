/*
 * Keeps a tree of named volume groups under one master, and named parameters that set the groups'
 * decibels. Setting a parameter stores the level in both the parameter and its group; GroupGain
 * then reads the group levels and multiplies them up to the root. Names are found by linear
 * search, and the same searches make the adding functions refuse duplicates. A group must exist
 * before a child or a parameter can refer to it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // The master is the one group with a null parent, which ends the walk in GroupGain. Each group
    // is its own heap object, so the raw pointers held by children and parameters survive growth
    // of the list.
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, kMaster, nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) { return std::make_shared<AudioMixer>(std::move(name)); }

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault(std::string name) {
    auto m = Create(std::move(name));
    // Order matters here: "FX" must precede its two children, and the groups must precede their
    // parameters, or the calls are refused with a warning.
    m->AddGroup("FX");
    m->AddGroup("Music");
    m->AddGroup("SlideFX", "FX");
    m->AddGroup("DrawFX", "FX");
    m->ExposeVolume("MasterVolume", kMaster);
    m->ExposeVolume("SFXVolume", "FX");
    m->ExposeVolume("MusicVolume", "Music");
    m->ExposeVolume("SlideFXVolume", "SlideFX");
    m->ExposeVolume("DrawFXVolume", "DrawFX");
    return m;
}

AudioMixerGroup* AudioMixer::Group(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Param(std::string_view name) const {
    for (const Parameter& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
    AudioMixerGroup* up = Group(parent);
    // Refuses an unknown parent, a name already in use anywhere in the mixer, and an empty name;
    // the caller gets an empty pointer.
    if (!up || Group(name) || name.empty()) {
        Log::Warning("AudioMixer " + name_ + ": refused group \"" + name + "\" under \"" + std::string(parent) + "\"");
        return {};
    }
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, std::move(name), up));
    // Shares ownership of the mixer, not of the group alone. shared_from_this needs the mixer to
    // be held by a shared_ptr already, as Create arranges.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    AudioMixerGroup* g = Group(name);
    if (!g) return {};
    // Aliasing: the group pointer keeps the whole mixer alive.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g);
}

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> out;
    for (const auto& g : groups_) out.push_back(g->name());
    return out;
}

bool AudioMixer::ExposeVolume(std::string name, std::string_view group, float defaultDb) {
    AudioMixerGroup* g = Group(group);
    if (!g || name.empty() || Param(name) || std::isnan(defaultDb)) {
        Log::Warning("AudioMixer " + name_ + ": refused parameter \"" + name + "\" on group \"" + std::string(group) +
                     "\"");
        return false;
    }
    // Exposing takes effect at once: the default replaces the level the group had.
    g->volumeDb_ = defaultDb;
    params_.push_back(Parameter{std::move(name), g, defaultDb, defaultDb});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    for (Parameter& p : params_) {
        if (p.name != name) continue;
        // NaN is refused before anything is written, so the parameter and its group keep their
        // matching old level.
        if (std::isnan(db)) {
            Log::Warning("AudioMixer " + name_ + ": refused NaN for \"" + p.name + "\"");
            return false;
        }
        p.value = db;
        p.group->volumeDb_ = db;
        return true;
    }
    Log::Warning("AudioMixer " + name_ + ": no exposed parameter \"" + std::string(name) + "\"");
    return false;
}

// Leaves `value` untouched when the name is unknown.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = Param(name);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* p = Param(name);
    // Going through SetFloat resets the group's level along with the parameter. An unknown name
    // stops at the null check and gives false without a warning.
    return p && SetFloat(name, p->defaultValue);
}

bool AudioMixer::HasParameter(std::string_view name) const { return Param(name) != nullptr; }

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> out;
    for (const Parameter& p : params_) out.push_back(p.name);
    return out;
}

float AudioMixer::DbToGain(float db) {
    // At or below the floor the gain is exactly zero, not merely tiny.
    if (!(db > kMinDb)) return 0.0f;  // NaN too
    // Twenty decibels are a factor of ten in amplitude: 0 dB gives 1 and -20 dB gives 0.1, when
    // they lie within the limits.
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    // No group, or a group of another mixer, counts as silence.
    if (!group || group->audioMixer() != this) return 0.0f;
    // Gains multiply, so decibels add: -6 dB under a parent at -6 dB and a master at 0 dB gives
    // about 0.5 * 0.5 * 1 = 0.25. One silent ancestor silences everything below it.
    float gain = 1.0f;
    // The tree is shallow; a depth guard still keeps a bad link from looping.
    for (int depth = 0; group && depth < 64; group = group->parent(), ++depth) gain *= DbToGain(group->volumeDb());
    return gain;
}

}  // namespace engine
