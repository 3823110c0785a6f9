#pragma once
// How an object shows up to tools. A hidden object works as any other (its
// components run, finds reach it) but no scene listing shows it and nothing
// that saves a scene writes it: for service objects made by code at run time.
#include <cstdint>

namespace engine {

enum class HideFlags : uint8_t {
    None = 0,
    HideInHierarchy = 1,  // not in GetRootGameObjects nor any listing
    DontSave = 2,         // left out of whatever saves the scene
    HideAndDontSave = 3,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

}  // namespace engine
