#pragma once
// What the game knows about the network: whether the device reports some
// internet reachability, and a fire-and-forget GET. The engine has no HTTP
// client yet, so a GET is only logged and handed to the installed sender;
// reachability is what the platform last reported (reachable until told
// otherwise, as a desktop nearly always is). Static, main thread only.
#include <functional>
#include <string>

namespace Nivra {

class NetworkStatus {
public:
    using Sender = std::function<void(const std::string& url)>;

    static bool IsReachable() { return reachable_; }
    static void SetReachable(bool reachable) { reachable_ = reachable; }

    // Sends a GET to an https address and ignores the answer; any other
    // address is refused (logged), since remote data can reach this call.
    // Returns whether the request was handed on.
    static bool SendGet(const std::string& url);
    // Replaces the sender (nullptr: log only); returns the previous one.
    static Sender SetSender(Sender sender);

private:
    static inline bool reachable_ = true;
};

}  // namespace Nivra
