#pragma once
// One thing an audio source was asked to do, as the audio system records it
// (in a window as well as headless): what tests check instead of listening.
#include <cstdint>
#include <string>

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, UnPause };

struct AudioPlayRecord {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // clip name
    std::string source;  // name of the source's object
    std::string group;   // output mixer group, empty for none
    float volume = 1;    // the source's volume
    float pitch = 1;
    float time = 0;      // position in the clip, seconds (where a play starts)
    float gain = 1;      // what is heard: volume, mute and the mixer groups together
    bool loop = false;
    int64_t frame = 0;   // Time::frameCount when it happened
};

const char* AudioEventKindName(AudioEventKind kind);

}  // namespace engine
