/*
 * Turns small recipes (a waveform and a list of notes) into audio clips, so sounds need no asset
 * files. Clip looks a name up in the cache, or pairs its recipe with a deferred clip whose samples
 * Synthesize makes when they are first needed. SampleCount and Synthesize must round note lengths
 * the same way, because the deferred clip is told its length before any sample exists.
 */
#include "engine/audio/ToneLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// Ramps at each note's ends, so notes and loop seams do not click.
constexpr float kEdgeSeconds = 0.004f;

using W = ToneWave;

// Rows that leave out the last arguments get gain 0.4 and a fading tail; sounds meant to repeat
// pass false for decay.
ToneRecipe R(W wave, std::vector<ToneNote> notes, float gain = 0.4f, bool decay = true) {
    return ToneRecipe{wave, std::move(notes), gain, decay};
}
// Equal start and end frequencies make a steady note, and 0 Hz at both ends makes a rest.
ToneNote N(float hz, float s) { return {hz, hz, s}; }
ToneNote G(float from, float to, float s) { return {from, to, s}; }
// The notes follow one another rather than sounding together: three at 0.07 s last 0.21 s.
std::vector<ToneNote> Arp(std::initializer_list<float> hz, float each) {
    std::vector<ToneNote> v;
    for (float h : hz) v.push_back(N(h, each));
    return v;
}

// Built on the first call and then constant, so references to its recipes stay valid. std::less<>
// lets a string_view be looked up without making a string.
const std::map<std::string, ToneRecipe, std::less<>>& Table() {
    static const std::map<std::string, ToneRecipe, std::less<>> table = {
        // interface
        {"Click", R(W::Square, {N(1200, 0.04f)}, 0.25f)},
        {"Toggle", R(W::Sine, {N(700, 0.05f), N(1000, 0.05f)})},
        {"MenuSelect", R(W::Sine, {N(900, 0.06f)})},
        {"PopupShow", R(W::Sine, {G(500, 900, 0.12f)})},
        {"Purchase", R(W::Sine, Arp({784, 1046, 1318}, 0.07f))},
        {"Coins", R(W::Square, {N(1318, 0.05f), N(1760, 0.12f)}, 0.25f)},
        {"ChestUnlock", R(W::Sine, Arp({523, 659, 784, 1046}, 0.08f))},
        {"SkinUnlocked", R(W::Triangle, Arp({523, 659, 784, 1046, 1318}, 0.08f))},
        {"WorldUnlocked", R(W::Triangle, Arp({392, 523, 659, 784}, 0.12f))},
        {"RestartTimer", R(W::Sine, {N(600, 0.06f)})},
        {"Tuto", R(W::Sine, {N(700, 0.08f), N(900, 0.08f)})},
        // gameplay
        {"Boost", R(W::Saw, {G(200, 800, 0.35f)}, 0.3f)},
        {"BreakStack", R(W::Noise, {G(4000, 800, 0.25f)})},
        {"Collect", R(W::Sine, {G(1200, 1600, 0.08f)})},
        {"Crash", R(W::Noise, {G(2500, 300, 0.3f)})},
        {"DieMan1", R(W::Saw, {G(220, 110, 0.4f)}, 0.3f)},
        {"DieMan2", R(W::Saw, {G(200, 90, 0.45f)}, 0.3f)},
        {"DieWoman1", R(W::Saw, {G(440, 220, 0.4f)}, 0.3f)},
        {"DieWoman2", R(W::Saw, {G(400, 180, 0.45f)}, 0.3f)},
        {"EndCrossed", R(W::Triangle, Arp({523, 784, 1046}, 0.1f))},
        {"Fall", R(W::Triangle, {G(300, 120, 0.2f)})},
        {"GetKey", R(W::Sine, {N(880, 0.1f), N(1320, 0.15f)})},
        {"IceBreak", R(W::Noise, {G(6000, 1500, 0.15f)})},
        {"Jump", R(W::Square, {G(300, 600, 0.12f)}, 0.25f)},
        {"NivraGPE", R(W::Sine, {G(1500, 2500, 0.2f)})},
        {"NoMoreCubes", R(W::Square, {N(200, 0.12f), N(150, 0.12f)}, 0.25f)},
        {"Rise", R(W::Sine, {G(300, 900, 0.6f)})},
        {"Wave", R(W::Sine, {G(250, 500, 0.2f), G(500, 250, 0.2f)})},
        {"BadQTE", R(W::Square, {G(220, 160, 0.25f)}, 0.25f)},
        {"MedQTE", R(W::Sine, {N(523, 0.15f)})},
        {"HighQTE", R(W::Sine, {N(659, 0.1f), N(784, 0.1f)})},
        {"SuccessQTE", R(W::Sine, Arp({523, 659, 784, 1046}, 0.08f))},
        // loops and music: no decay, so they can repeat seamlessly
        {"FluteLoop", R(W::Sine, {N(660, 1.0f)}, 0.3f, false)},
        {"FinishMusic", R(W::Triangle, Arp({523, 659, 784, 659, 587, 698, 880, 784}, 0.2f), 0.3f, false)},
        {"FuryMusic", R(W::Square, Arp({110, 110, 165, 110, 147, 110, 196, 165}, 0.15f), 0.2f, false)},
        {"Slide", R(W::Noise, {N(900, 1.0f)}, 0.2f, false)},
        {"Walk", R(W::Triangle, {N(90, 0.08f), N(0, 0.17f)}, 0.3f, false)},
        {"Draw", R(W::Saw, {N(400, 1.0f)}, 0.15f, false)},
        {"Ambience", R(W::Sine, {G(110, 112, 1.0f), G(112, 110, 1.0f)}, 0.15f, false)},
    };
    return table;
}

// FNV-1a: the noise seed of a name.
uint32_t NameSeed(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A zero state would stay zero through every shift and xor in NoiseSource, giving a constant
    // instead of noise.
    return h != 0 ? h : 1u;
}

// A xorshift generator. The top 24 bits fit a float exactly and are scaled to [-1, 1): 0 gives -1,
// and 8388608 gives 0.
struct NoiseSource {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// One cycle of the waveform, within [-1, 1]. The triangle starts at -1, crosses 0 at phase 0.25,
// peaks at 0.5 and is back at 0 at 0.75. Noise has no cycle, so Synthesize makes it without
// calling this.
float Wave(W wave, float phase) {  // phase in [0, 1)
    switch (wave) {
        case W::Sine: return std::sin(kTwoPi * phase);
        case W::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case W::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case W::Saw: return 2.0f * phase - 1.0f;
        case W::Noise: return 0.0f;
    }
    return 0.0f;
}

// Each note is rounded on its own, not the sum, to match the loop in Synthesize. At 44100 Hz a
// 0.04 s note is 1764 samples; a negative length counts as 0.
size_t SampleCount(const ToneRecipe& recipe, int rate) {
    size_t total = 0;
    for (const ToneNote& n : recipe.notes)
        total += static_cast<size_t>(std::lround((n.seconds > 0 ? n.seconds : 0) * rate));
    return total;
}

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

bool ToneLibrary::HasRecipe(std::string_view name) { return Table().find(name) != Table().end(); }

const ToneRecipe& ToneLibrary::DefaultRecipe() {
    static const ToneRecipe beep = R(W::Sine, {N(440, 0.15f)});
    return beep;
}

const ToneRecipe& ToneLibrary::Recipe(std::string_view name) {
    auto it = Table().find(name);
    return it != Table().end() ? it->second : DefaultRecipe();
}

std::vector<std::string> ToneLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Table()) out.push_back(name);
    return out;
}

// An unknown name gets the default beep, cached under the name asked for, so made-up names use up
// cache room too. A full cache is emptied whole, after which a repeated name yields a new clip
// object.
std::shared_ptr<const AudioClip> ToneLibrary::Clip(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    if (cache.size() >= kMaxCachedClips) cache.clear();  // sources keep their clips alive
    // Made on first play, so that building every sound source at start-up costs
    // nothing (and a run without audio never synthesises at all).
    const ToneRecipe& recipe = Recipe(name);
    const int rate = AudioClip::kDefaultFrequency;
    std::string key(name);
    // The lambda holds its own copies of key and recipe, since it may run long after this call has
    // returned. The key also seeds the noise, so a name sounds the same each time it is made.
    auto clip = AudioClip::CreateDeferred(key, SampleCount(recipe, rate), rate, [key, recipe, rate] {
        auto made = Synthesize(key, recipe, rate);
        return made->data();
    });
    cache.emplace(std::string(name), clip);
    return clip;
}

void ToneLibrary::ClearCache() { Cache().clear(); }

// Writes the notes one after another into a single buffer. Phase and filter state carry across
// notes, so a change of pitch does not restart the wave.
std::shared_ptr<const AudioClip> ToneLibrary::Synthesize(std::string name, const ToneRecipe& recipe, int frequency) {
    const int rate = frequency > 0 ? frequency : AudioClip::kDefaultFrequency;
    const float dt = 1.0f / static_cast<float>(rate);
    std::vector<float> out;
    out.reserve(SampleCount(recipe, rate));
    NoiseSource noise{NameSeed(name)};
    float phase = 0, lowpassed = 0;
    // At 44100 Hz this is 176 samples; the minimum of 1 keeps the ramp from dividing by 0 at very
    // low rates.
    const int edge = std::max(1, static_cast<int>(kEdgeSeconds * rate));
    for (const ToneNote& n : recipe.notes) {
        const int count = static_cast<int>(std::lround((n.seconds > 0 ? n.seconds : 0) * rate));
        // Needed because at 0 Hz the phase stands still, and Wave would give a constant level
        // instead of silence.
        const bool rest = n.startHz <= 0 && n.endHz <= 0;
        for (int i = 0; i < count; ++i) {
            // Runs from 0 on the first sample to 1 on the last, so a glide from 500 to 900 Hz is
            // at 700 halfway. A one-sample note would divide 0 by 0, hence the test.
            const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
            const float hz = std::max(0.0f, n.startHz + (n.endHz - n.startHz) * u);
            float s = 0;
            if (!rest) {
                if (recipe.wave == W::Noise) {
                    // One-pole low-pass: the pitch sets how bright the hiss is.
                    const float a = 1.0f - std::exp(-kTwoPi * hz * dt);
                    lowpassed += a * (noise.Next() - lowpassed);
                    // Smoothing lowers the level of the noise, so it is doubled here; the clamp
                    // below bounds what overshoots.
                    s = lowpassed * 2.0f;
                } else {
                    s = Wave(recipe.wave, phase);
                }
            }
            // Adding up the phase, rather than computing it from the time, keeps the wave unbroken
            // while hz changes. Removing the whole part keeps it in the range Wave expects.
            phase += hz * dt;
            phase -= std::floor(phase);
            // Rises over the first edge samples and falls over the last ones. With an edge of 176
            // the first and last samples are both at 1/176, and a note shorter than two edges may
            // never reach full level.
            const float ramp = std::min({1.0f, static_cast<float>(i + 1) / edge, static_cast<float>(count - i) / edge});
            out.push_back(std::clamp(s * ramp * recipe.gain, -1.0f, 1.0f));
        }
    }
    if (recipe.decay && !out.empty()) {
        const float n = static_cast<float>(out.size());
        // One fade over the whole clip, not per note: the factor is 1 at the start, 0.6 halfway
        // and just above 0.2 at the end. A loop would jump in level at its seam with this on.
        for (size_t i = 0; i < out.size(); ++i) out[i] *= 1.0f - 0.8f * (static_cast<float>(i) / n);
    }
    return AudioClip::Create(std::move(name), std::move(out), rate);
}

}  // namespace engine
