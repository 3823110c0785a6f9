#pragma once
// One group of an AudioMixer: a volume in decibels and a parent group. A
// source's sound passes through its group and every group above it up to
// "Master"; the gains multiply. Groups are made by their mixer and handed
// out as shared pointers that keep the mixer alive.
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer* audioMixer() const { return mixer_; }
    // As last set (may be below the audible floor, e.g. -140 to mute).
    float volumeDb() const { return volumeDb_; }

    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

private:
    friend class AudioMixer;
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0;
};

}  // namespace engine
