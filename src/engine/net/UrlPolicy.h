#pragma once
// Which addresses the HTTP client may fetch. Remote data (the configuration,
// patch scripts) can reach the client, so the rule is strict: https to any
// host, plain http only to this machine's loopback (127.0.0.1, [::1],
// localhost: tests and a local server), nothing else. A redirect must pass
// the same rule and may never go from https to http.
#include <string>
#include <string_view>

namespace engine {

class UrlPolicy {
public:
    // Longer addresses are refused: no real request needs them.
    static constexpr size_t kMaxUrlLength = 8192;

    struct Verdict {
        bool allowed = false;
        std::string reason;  // why not, for the log and the request's error
        std::string scheme;  // lower case, when the address parsed
        std::string host;    // as written ("[::1]" for IPv6)
        explicit operator bool() const { return allowed; }
    };

    static Verdict Check(std::string_view url);
    static Verdict CheckRedirect(std::string_view from, std::string_view to);
    // "127.0.0.1", "[::1]" (or "::1") and "localhost" in any case.
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine
