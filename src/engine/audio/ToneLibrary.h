#pragma once
// The game's sounds, generated: a table from sound name to tone recipe, and
// the clips made from it. Every name gets a clip; a name without a recipe
// sounds the default beep, so a new sound is heard (and noticed) at once.
//
// Synthesis is deterministic (noise comes from a generator seeded by the
// name, never from engine::Random), so a clip's samples are the same in
// every run. Clips are made once per name and cached; their samples are
// synthesised the first time they are played, so start-up does not wait.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneRecipe.h"

namespace engine {

class ToneLibrary {
public:
    // Each name a distinct clip; more would mean names made up at run time.
    static constexpr size_t kMaxCachedClips = 256;

    static bool HasRecipe(std::string_view name);
    // The recipe for `name`, or the default one.
    static const ToneRecipe& Recipe(std::string_view name);
    static const ToneRecipe& DefaultRecipe();
    // Every name with a recipe, sorted.
    static std::vector<std::string> Names();

    // The clip named `name` (cached; samples made on first use).
    static std::shared_ptr<const AudioClip> Clip(std::string_view name);
    // A new clip from a recipe; its length is the sum of the note lengths.
    static std::shared_ptr<const AudioClip> Synthesize(std::string name, const ToneRecipe& recipe,
                                                       int frequency = AudioClip::kDefaultFrequency);
    static void ClearCache();
};

}  // namespace engine
