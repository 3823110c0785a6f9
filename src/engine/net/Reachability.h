#pragma once
// "Is the internet reachable": what the game asks before it tries the network
// (configuration download, network time, rating prompt). The check is cheap
// and local, no packet is sent: some interface other than loopback is up and
// holds a routable address. It can be forced either way, by tests and by the
// debug-console command "SetInternetReachability Auto|Reachable|NotReachable".
// Main thread only.
#include <functional>

namespace engine {

enum class ReachabilityMode { Auto, Reachable, NotReachable };

class Reachability {
public:
    // A fresh look at the interfaces at most this often: the answer is asked
    // for every frame by some callers.
    static constexpr double kRecheckSeconds = 1.0;

    static bool IsInternetReachable();
    static void Force(ReachabilityMode mode);
    static ReachabilityMode mode();
    // Replaces the interface check (tests); nullptr restores it.
    static void SetProbe(std::function<bool()> probe);
    // Registers the console command (the frame driver does, at start).
    static void RegisterConsoleCommand();

    // The interface check itself, uncached.
    static bool AnyRoutableInterface();
};

}  // namespace engine
