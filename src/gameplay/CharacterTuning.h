#pragma once
// Design-time values of the riding character, read once from
// "gameplay/Character.json" (members by name; a missing file or member keeps
// the code value below, a wrong kind or a value outside its range is logged
// with the file and member and keeps the code value too).
//
// Ranges: Mass 0.01..1000; GravityY -200..-0.1 (it pulls down); the speeds
// (RunningSpeed, DiggingSpeed, SlidingSpeed, FlapSpeed) 0..kMaxSpeed; the
// durations 0..10 seconds. The movement clamps the speeds again where they are
// used, since live patches set the character's fields directly.
#include <string>

namespace Nivra {

struct CharacterTuning {
    static constexpr const char* kContentFile = "gameplay/Character.json";

    static constexpr float kMaxSpeed = 100;

    float Mass = 2;
    float GravityY = -9.81f;
    float RunningSpeed = 5;
    float DiggingSpeed = 2;
    float SlidingSpeed = 7;
    float DiggingPlatformDuration = 0.5f;
    float FlapSpeed = 5;
    float RecoverSeconds = 0.4f;

    // The values of the content file, loaded on first use.
    static const CharacterTuning& Get();
    // Reads a content file now (tests); false when it is missing or malformed.
    static bool Reload(const std::string& relativePath = kContentFile);
    // Back to the code values, as if no file had been read (tests).
    static void ResetForTests();
};

}  // namespace Nivra
