#pragma once
// What a layer of an animator is playing, as GetCurrentAnimatorStateInfo
// reports it. normalizedTime counts whole plays: 0.5 is half way through
// the first, 2.25 a quarter into the third (looping or not, as the familiar
// engines count). An empty info (no state) has nameHash 0 and no name.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;          // the state's short name, "Running"
    std::string fullPath;      // "<layer>.<state>", "Body.Running"
    int shortNameHash = 0;     // Animator::StringToHash(name)
    int fullPathHash = 0;      // Animator::StringToHash(fullPath)
    int nameHash = 0;          // same as fullPathHash
    float normalizedTime = 0;
    float length = 0;          // seconds of one play at speed 1
    float speed = 1;           // the state's own speed
    float speedMultiplier = 1; // its speed parameter, 1 when it has none
    bool loop = false;

    bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == fullPath); }
    bool valid() const { return !name.empty(); }
};

}  // namespace engine
