#pragma once
// Runs HTTP requests on libcurl's multi interface without blocking: Poll,
// called by the frame driver once per frame, moves every running request as
// far as its sockets allow and finishes those that ended. Requests are made
// and sent through HttpRequest; this class is the machinery behind them.
// Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class HttpRequest;
struct HttpTransfer;

class HttpClient {
public:
    // The ceiling for a request that set no time-out: nothing the client runs
    // may linger for ever on a server that never answers.
    static constexpr int kDefaultTimeoutSeconds = 60;
    // Longest a blocking wait sleeps between two looks at the clock.
    static constexpr int kBlockingSliceMs = 50;

    // Set in the environment (the test runner sets it), only loopback
    // addresses are fetched: no test reaches the internet by accident.
    static constexpr const char* kLoopbackOnlyVariable = "SORVELO_LOOPBACK_ONLY";

    static HttpClient& Main();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Frame driver: non-blocking progress of every running request.
    void Poll();
    // Aborts every running request (shutdown).
    void AbortAll();
    size_t RunningCount() const;
    // Whether requests to other hosts end at once (see kLoopbackOnlyVariable).
    bool loopbackOnly() const { return loopbackOnly_; }
    void SetLoopbackOnly(bool on) { loopbackOnly_ = on; }

private:
    friend class HttpRequest;
    friend struct HttpTransfer;
    struct Impl;

    // Adds a sent transfer (its address already allowed).
    void Start(const std::shared_ptr<HttpTransfer>& t);
    // Runs this thread until `t` is done or `maxSeconds` passed.
    bool WaitFor(HttpTransfer& t, double maxSeconds);
    // Takes `t` out of libcurl, ended with `why` (abort or time-out).
    void Stop(HttpTransfer& t, const char* why, bool timedOut);
    // Keeps `t` alive until it ends.
    void Keep(std::shared_ptr<HttpTransfer> t);
    // Transfer destructor: drops libcurl's side without touching the result.
    void Release(HttpTransfer& t);

    std::unique_ptr<Impl> impl_;
    bool loopbackOnly_ = false;
};

}  // namespace engine
