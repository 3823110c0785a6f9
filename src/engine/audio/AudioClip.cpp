/*
 * Makes sound clips from finished samples or from a function that is run when the samples are
 * first read. The sample count is fixed at creation, so a deferred clip knows its length before it
 * has any data. data() runs the function under a once-flag, and readers on several threads share
 * the one result.
 */
#include "engine/audio/AudioClip.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    if (frequency <= 0) {
        Log::Warning("AudioClip: " + name + " has sample rate " + std::to_string(frequency) + "; using " +
                     std::to_string(kDefaultFrequency));
        frequency = kDefaultFrequency;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(std::string name, size_t sampleCount, int frequency,
                                                            SampleMaker make) {
    if (frequency <= 0) {
        Log::Warning("AudioClip: " + name + " has sample rate " + std::to_string(frequency) + "; using " +
                     std::to_string(kDefaultFrequency));
        frequency = kDefaultFrequency;
    }
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, frequency, std::move(make));
}

const std::vector<float>& AudioClip::data() const {
    // This acquire load pairs with the release store below: a thread that sees true also sees the
    // finished samples_ and can skip call_once.
    if (!ready_.load(std::memory_order_acquire)) {
        // Threads arriving while the samples are being made wait here. If make_ throws, the flag
        // stays unset and the next call tries again.
        std::call_once(made_, [this] {
            std::vector<float> s = make_();
            if (s.size() != count_) {
                Log::Warning("AudioClip: " + name_ + " made " + std::to_string(s.size()) + " samples, not " +
                             std::to_string(count_));
                // With a count of 100, 90 samples gain 10 zeros and 120 lose the last 20.
                s.resize(count_, 0.0f);
            }
            samples_ = std::move(s);
            // Releases whatever the function had captured.
            make_ = nullptr;
            ready_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

bool AudioClip::isMade() const { return ready_.load(std::memory_order_acquire); }

}  // namespace engine
