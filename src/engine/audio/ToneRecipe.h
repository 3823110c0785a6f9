#pragma once
// How a generated tone sounds: a wave shape and a list of notes played one
// after another, each gliding from one pitch to another. The game ships no
// sound files, so every named sound is one of these (see ToneLibrary).
#include <vector>

namespace engine {

// Noise is low-passed at the note's pitch (rising pitch: brighter hiss).
enum class ToneWave { Sine, Square, Triangle, Saw, Noise };

struct ToneNote {
    float startHz = 440;
    float endHz = 440;  // glides linearly from startHz; 0 Hz at both ends is a rest
    float seconds = 0.1f;
};

struct ToneRecipe {
    ToneWave wave = ToneWave::Sine;
    std::vector<ToneNote> notes;
    float gain = 0.4f;      // peak level, well below clipping when several sounds overlap
    bool decay = true;      // fades out over the whole sound (off for loops and music)

    float Seconds() const {
        float s = 0;
        for (const ToneNote& n : notes) s += n.seconds > 0 ? n.seconds : 0;
        return s;
    }
};

}  // namespace engine
