/*
 * Answers whether the internet is reachable from three sources, tried in order: a forced mode, an
 * installed probe, then a scan of the local interfaces. The scan's result is cached with its time
 * stamp and reused for kRecheckSeconds, while forced and probed answers bypass the cache. Mode,
 * probe and cache share one unlocked state object, and changing the mode or the probe drops the
 * cache.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <string>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
    ReachabilityMode mode = ReachabilityMode::Auto;
    std::function<bool()> probe;
    bool cached = false;
    bool hasCache = false;
    // Steady time, so setting the system clock neither stretches nor shortens the cache's life.
    std::chrono::steady_clock::time_point checkedAt;
};

State& S() {
    static State state;
    return state;
}

bool IsRoutable(const sockaddr* addr) {
    if (addr->sa_family == AF_INET) {
        auto* in = reinterpret_cast<const sockaddr_in*>(addr);
        uint32_t a = ntohl(in->sin_addr.s_addr);
        return (a >> 24) != 127 && (a >> 16) != 0xA9FE && a != 0;  // loopback, link-local, none
    }
    if (addr->sa_family == AF_INET6) {
        auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
        const in6_addr& a = in6->sin6_addr;
        // fe80::/10 fixes only the top two bits of the second byte: 0x9A & 0xC0 is 0x80, so fe9a::
        // is link-local.
        bool linkLocal = a.s6_addr[0] == 0xFE && (a.s6_addr[1] & 0xC0) == 0x80;
        return !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a) && !linkLocal;
    }
    return false;
}

const char* ModeName(ReachabilityMode mode) {
    switch (mode) {
        case ReachabilityMode::Auto: return "Auto";
        case ReachabilityMode::Reachable: return "Reachable";
        case ReachabilityMode::NotReachable: return "NotReachable";
    }
    return "?";
}

}  // namespace

bool Reachability::AnyRoutableInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // getifaddrs may list an interface without an address, so the null test must precede
        // IsRoutable, which dereferences it.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        found = IsRoutable(i->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

bool Reachability::IsInternetReachable() {
    State& s = S();
    if (s.mode != ReachabilityMode::Auto) return s.mode == ReachabilityMode::Reachable;
    if (s.probe) return s.probe();
    auto now = std::chrono::steady_clock::now();
    if (!s.hasCache || std::chrono::duration<double>(now - s.checkedAt).count() >= kRecheckSeconds) {
        s.cached = AnyRoutableInterface();
        s.hasCache = true;
        s.checkedAt = now;
    }
    return s.cached;
}

void Reachability::Force(ReachabilityMode mode) {
    S().mode = mode;
    S().hasCache = false;
}

ReachabilityMode Reachability::mode() { return S().mode; }

void Reachability::SetProbe(std::function<bool()> probe) {
    S().probe = std::move(probe);
    S().hasCache = false;
}

void Reachability::RegisterConsoleCommand() {
    DebugConsole::RegisterEnum<ReachabilityMode>({{"Auto", ReachabilityMode::Auto},
                                                  {"Reachable", ReachabilityMode::Reachable},
                                                  {"NotReachable", ReachabilityMode::NotReachable}});
    DebugConsole::Main().Register("SetInternetReachability", DebugConsole::ServiceOwner(), [](ReachabilityMode m) {
        Force(m);
        // Asked after Force has cleared the cache, so choosing Auto reports a new look, not an old
        // answer.
        std::string line = std::string("Internet reachability: ") + ModeName(m) + " (now " +
                           (IsInternetReachable() ? "reachable" : "not reachable") + ")";
        Log::Info(line);
        DebugConsole::Main().Print(line);
    });
}

}  // namespace engine
