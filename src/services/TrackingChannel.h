#pragma once
// Analytics destinations, as flags. Every caller in the game passes Default.
#include <cstdint>

namespace Nivra {

enum class TrackingChannel : uint32_t {
    None = 0,
    Analytics = 1,
    Attribution = 2,
    Default = 3,
};

inline bool HasChannel(TrackingChannel flags, TrackingChannel one) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(one)) != 0;
}

}  // namespace Nivra
