#pragma once
// One HTTP request (GET or HEAD) and, once done, its response. Made with Get
// or Head, set up (headers, time-out), then Send: the main HttpClient runs it
// without blocking, polled once per frame by the frame driver, so a stalled
// server never holds a frame up. A routine waits with
//
//   HttpRequest request = HttpRequest::Get(url);
//   request.SetTimeout(8);
//   request.Send();
//   WaitUntil done = request.Wait();   // named: see the compiler note in Routine.h
//   co_await done;
//   if (request.result() == HttpResult::Success) Use(request.text());
//
// A handle is cheap to copy; copies share the request. When the last handle
// goes the request is aborted, unless Detach was called (fire and forget):
// the client then keeps it until it ends. Main thread only.
//
// What the client enforces, whatever the caller asks (UrlPolicy): https, or
// plain http to loopback only; certificate and host-name checks always on;
// at most kMaxRedirects redirects, each checked like the first address and
// never from https to http; bodies over kMaxBodyBytes end the request.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

struct HttpTransfer;

enum class HttpMethod { Get, Head };

enum class HttpResult {
    InProgress,    // not sent yet, or running
    Success,       // a response with a status below 400
    NetworkError,  // no complete response: refused address, connection, time-out, abort, cut body
    HttpError,     // a complete response with status 400 or more
};

const char* HttpResultName(HttpResult result);

class HttpRequest {
public:
    using Header = std::pair<std::string, std::string>;

    // Redirects followed at most; one more ends the request with a network error.
    static constexpr int kMaxRedirects = 5;
    // Nothing the game fetches comes near this; a larger body is cut off.
    static constexpr size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    // An empty handle: every query reads as nothing, Send does nothing.
    HttpRequest() = default;
    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);

    bool valid() const { return static_cast<bool>(t_); }
    const std::string& url() const;
    HttpMethod method() const;

    // --- before Send ---
    // Adds a request header. Refused (false, logged) after Send, or when the
    // name is not a token or the value holds a line break.
    bool SetRequestHeader(std::string_view name, std::string_view value);
    // Whole seconds for the whole request, redirects included; 0 (the
    // default) means the client's ceiling, HttpClient::kDefaultTimeoutSeconds.
    void SetTimeout(int seconds);
    int timeout() const;

    // Starts the request on the main client. An address the policy refuses
    // ends it at once with a network error (logged). Sending twice is ignored.
    void Send();
    // Sends if needed, then runs the client on this thread until the request
    // is done or `maxSeconds` have passed; then it is aborted as timed out.
    // Returns whether it ended on its own. Only for start-up code that must
    // have the answer before going on: it holds up the frame.
    bool SendBlocking(double maxSeconds);
    // Ends a running or unsent request: a network error "Request aborted".
    void Abort();
    // The client keeps the request until it ends, even without handles.
    void Detach();

    // --- state and response ---
    bool isSent() const;
    bool isDone() const;
    HttpResult result() const;
    bool isNetworkError() const { return result() == HttpResult::NetworkError; }
    bool isHttpError() const { return result() == HttpResult::HttpError; }
    bool isTimedOut() const;
    bool isAborted() const;
    // Status of the last response received (0 when none).
    long responseCode() const;
    // Why the request failed, empty on success: the status line for an HTTP
    // error ("HTTP/1.1 404 Not Found"), else the network error's text.
    const std::string& error() const;
    // The address answered last (after redirects).
    const std::string& finalUrl() const;
    // Headers of the last response, in order; names as received.
    const std::vector<Header>& responseHeaders() const;
    // The first header with this name, compared ignoring case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The body's bytes, and the body as text (UTF-8; a leading byte-order
    // mark dropped). Whatever arrived, also after an error.
    const std::vector<uint8_t>& data() const;
    std::string text() const;

    // A routine wait that ends once the request is done (at once for an
    // unsent or empty one; checked from the next frame, as every WaitUntil).
    WaitUntil Wait() const;

private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> t) : t_(std::move(t)) {}
    static HttpRequest Make(HttpMethod method, std::string url);

    std::shared_ptr<HttpTransfer> t_;
};

}  // namespace engine
