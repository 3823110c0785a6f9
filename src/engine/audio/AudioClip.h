#pragma once
// A sound: mono float samples in [-1, 1] at a sample rate, and a name.
// Clips are immutable once made and shared (std::shared_ptr<const AudioClip>)
// by every source that plays them and by the voices still sounding them.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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
    // A clip whose samples are made by `make` the first time they are read (from
    // any thread), so that making many clips costs nothing until they sound.
    // `sampleCount` is how many `make` returns; a different count is logged and
    // the samples are cut or padded with silence to it, so the length holds.
    using SampleMaker = std::function<std::vector<float>()>;
    static std::shared_ptr<const AudioClip> CreateDeferred(std::string name, size_t sampleCount, int frequency,
                                                           SampleMaker make);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(count_) / frequency_ : 0.0f; }
    // Seconds the clip takes to sound through once at `pitch`: a higher pitch
    // plays it faster (length / pitch). A pitch of 0 holds a sound still; it
    // counts as 1 here so that a one-shot's lifetime stays finite.
    float PlayedLength(float pitch) const { return pitch > 0 ? length() / pitch : length(); }
    int samples() const { return static_cast<int>(count_); }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    // The samples (made now if the clip was deferred).
    const std::vector<float>& data() const;
    // Whether the samples exist yet (always for clips made from samples).
    bool isMade() const;

    AudioClip(std::string name, std::vector<float> samples, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), count_(samples_.size()), frequency_(frequency),
          ready_(true) {}
    AudioClip(std::string name, size_t sampleCount, int frequency, SampleMaker make)
        : name_(std::move(name)), count_(sampleCount), frequency_(frequency), make_(std::move(make)) {}

private:
    std::string name_;
    mutable std::vector<float> samples_;
    size_t count_;
    int frequency_;
    mutable SampleMaker make_;  // emptied once the samples are made
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
};

}  // namespace engine
