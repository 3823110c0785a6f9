#pragma once
// A sound: mono float samples in [-1, 1] at a sample rate, and a name.
// Clips are immutable once made and shared (std::shared_ptr<const AudioClip>)
// by every source that plays them and by the voices still sounding them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The rate our generated tones use: plenty for short effect sounds.
    static constexpr int kDefaultFrequency = 22050;

    // A frequency that is not positive is logged and replaced by the default.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_.size()) / frequency_ : 0.0f; }
    // Seconds the clip takes to sound through once at `pitch`: a higher pitch
    // plays it faster (length / pitch). A pitch of 0 holds a sound still; it
    // counts as 1 here so that a one-shot's lifetime stays finite.
    float PlayedLength(float pitch) const { return pitch > 0 ? length() / pitch : length(); }
    int samples() const { return static_cast<int>(samples_.size()); }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    const std::vector<float>& data() const { return samples_; }

    AudioClip(std::string name, std::vector<float> samples, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency) {}

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

}  // namespace engine
