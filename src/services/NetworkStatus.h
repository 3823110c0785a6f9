#pragma once
// What the game knows about the network: whether the internet is reachable
// (the engine's cheap local check, which tests and the console can force)
// and a fire-and-forget GET through the engine's HTTP client. Static, main
// thread only.
#include <string>

namespace Nivra {

class NetworkStatus {
public:
    static bool IsReachable();
    // Forces the answer of IsReachable (tests, tools).
    static void SetReachable(bool reachable);

    // Sends a GET and ignores the answer, errors included; the client keeps
    // the request until it ends. An address the client refuses (anything but
    // https, or http to loopback; remote data can reach this call) is logged.
    // Returns whether the request went out.
    static bool SendGet(const std::string& url);
};

}  // namespace Nivra
