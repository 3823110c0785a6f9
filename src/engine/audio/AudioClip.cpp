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

}  // namespace engine
