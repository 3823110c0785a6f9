#pragma once
// Where an analytics event may go, as flags. The game passes Default
// everywhere except the banner click, which passes 7.
#include <cstdint>

namespace Nivra {

enum class TrackingChannel : uint32_t {
    None = 0,
    SocialAppEvents = 1,
    CloudAnalytics = 2,
    Default = 3,
    Attribution = 4,
};

inline bool HasChannel(TrackingChannel flags, TrackingChannel one) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(one)) != 0;
}

}  // namespace Nivra
