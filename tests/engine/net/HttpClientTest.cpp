/*
 * Runs the HTTP client against a small server on this machine and checks how each kind of answer,
 * failure and refusal is reported. A request is created, sent, and then moved forward by polling
 * the one shared client until the request says it is done; blocking sends are the exception and
 * wait by themselves. Because the client is shared by the tests, each one must leave it without
 * running requests and with its settings restored. The server records what it received, which
 * shows what really went over the wire.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

using namespace engine;
using sorvelo_test::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;
using Server = LoopbackHttpServer;

namespace {

// Polls the client as the frame driver does until the request is done.
bool PollUntilDone(const HttpRequest& request, double limitSeconds = 10) {
    // The limit keeps a request that never ends from hanging the test run; the caller then gets
    // false. Transfers are moved on by Poll, so sleeping alone would not finish them.
    const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!request.isDone() && Clock::now() < end) {
        HttpClient::Main().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.isDone();
}

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so nothing runs without a
    // server.
    void SetUp() override { ASSERT_TRUE(server.running()); }
    // A request left over from a failed test would otherwise still count as running in the next
    // one.
    void TearDown() override { HttpClient::Main().AbortAll(); }

    LoopbackHttpServer server;
};

// The defaults describe a plain GET that succeeds with 200, so a row names only what differs.
// Designated initialisers must follow the order in which the fields are declared.
struct Case {
    const char* name;
    const char* path;
    LoopbackHttpServer::Route route;
    HttpMethod method = HttpMethod::Get;
    int timeout = 0;
    HttpResult result = HttpResult::Success;
    long code = 200;
    const char* body = nullptr;   // expected text; nullptr: not checked
    const char* error = "";       // expected part of the error text ("": none)
    bool timedOut = false;
};

TEST_F(HttpClientTest, ResponsesAndFailuresTable) {
    // One byte over the cap is the smallest body that must be refused.
    const std::string big(HttpRequest::kMaxBodyBytes + 1, 'b');
    const std::string fixedDate = "Tue, 15 Nov 1994 08:12:31 GMT";
    // A network error can still carry a status code and part of a body. The cut answer keeps its
    // 200 and the ten bytes that arrived, and a refused redirect keeps its 301, while a stall or
    // an early close leaves the code at 0.
    const std::vector<Case> cases = {
        {.name = "200 with a body", .path = "/ok", .route = Server::Answer(200, "hello"), .body = "hello"},
        {.name = "404 of an unknown path", .path = "/missing", .route = Server::Answer(-1),
         .result = HttpResult::HttpError, .code = 404, .body = "not found", .error = "HTTP/1.1 404 Not Found"},
        {.name = "500", .path = "/boom", .route = Server::Answer(500, "oops"), .result = HttpResult::HttpError,
         .code = 500, .body = "oops", .error = "HTTP/1.1 500 Internal Server Error"},
        {.name = "stall past the time-out", .path = "/slow", .route = Server::Stalled(5),
         .timeout = 1, .result = HttpResult::NetworkError, .code = 0, .error = "Request timeout", .timedOut = true},
        {.name = "connection closed before an answer", .path = "/drop", .route = Server::ClosedEarly(),
         .result = HttpResult::NetworkError, .code = 0, .error = "reply"},
        {.name = "body cut short", .path = "/cut", .route = Server::Truncated(std::string(1000, 'x'), 10),
         .result = HttpResult::NetworkError, .body = "xxxxxxxxxx", .error = "remaining"},
        {.name = "HEAD reads the Date header, no body", .path = "/date",
         .route = Server::Answer(200, "unsent", {{"Date", fixedDate}}), .method = HttpMethod::Head, .body = ""},
        {.name = "redirect on loopback is followed", .path = "/hop",
         .route = Server::Answer(302, "", {{"Location", "/ok"}}), .body = "hello"},
        {.name = "endless redirects stop", .path = "/loop",
         .route = Server::Answer(302, "", {{"Location", "/loop"}}), .result = HttpResult::NetworkError,
         .code = 302, .error = "Too many redirects"},
        {.name = "redirect to plain http elsewhere is refused", .path = "/away",
         .route = Server::Answer(301, "", {{"Location", "http://example.org/"}}),
         .result = HttpResult::NetworkError, .code = 301, .error = "Redirect refused"},
        {.name = "body over the cap", .path = "/big", .route = Server::Answer(200, big), .result = HttpResult::NetworkError,
         .error = "larger than"},
    };
    // The row with status -1 is not registered, so its path is unknown to the server and gets the
    // 404. All other routes are in place before the first request, so a redirect target does not
    // depend on the order of rows.
    for (const Case& c : cases)
        if (c.route.status > 0) server.Serve(c.path, c.route);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = c.method == HttpMethod::Head ? HttpRequest::Head(server.Url(c.path))
                                                           : HttpRequest::Get(server.Url(c.path));
        request.SetTimeout(c.timeout);
        request.Send();
        ASSERT_TRUE(PollUntilDone(request));
        EXPECT_EQ(request.result(), c.result) << HttpResultName(request.result()) << ": " << request.error();
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_EQ(request.isTimedOut(), c.timedOut);
        EXPECT_EQ(request.isNetworkError(), c.result == HttpResult::NetworkError);
        EXPECT_EQ(request.isHttpError(), c.result == HttpResult::HttpError);
        // A null body means the text is not checked, while "" demands that it is empty, as for
        // HEAD.
        if (c.body) {
            EXPECT_EQ(request.text(), c.body);
        }
        if (*c.error) {
            EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        } else {
            EXPECT_EQ(request.error(), "");
        }
        if (c.method == HttpMethod::Head) {
            EXPECT_EQ(request.GetResponseHeader("date"), fixedDate);
        }
    }
    // The last of these requests is answered with yet another redirect, which is no longer
    // followed.
    EXPECT_EQ(server.CountFor("/loop"), 1 + HttpRequest::kMaxRedirects) << "the first and five redirects";
    EXPECT_EQ(HttpClient::Main().RunningCount(), 0u);
}

TEST_F(HttpClientTest, AddressesOutsideThePolicyEndAtOnceWithoutTraffic) {
    LogCapture log;
    // Plain http is refused outside loopback, and so are other schemes and an address without a
    // host. The last address only begins like a loopback one; its host is a longer name, so
    // comparing the start of the text would not be enough.
    for (const char* url : {"http://example.org/config.txt", "ftp://127.0.0.1/x", "file:///etc/passwd", "/relative",
                            "http://127.0.0.1.example.org/"}) {
        SCOPED_TRACE(url);
        HttpRequest request = HttpRequest::Get(url);
        request.Send();
        EXPECT_TRUE(request.isDone()) << "ended inside Send";
        EXPECT_TRUE(request.isNetworkError());
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(request.error().rfind("Refused address", 0), 0u) << request.error();
    }
    // One warning for each of the five addresses.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    EXPECT_EQ(HttpClient::Main().RunningCount(), 0u);
}

TEST_F(HttpClientTest, ALoopbackOnlyRunNeverLeavesThisMachine) {
    // The setting lives on the shared client, so the old value is kept and put back for later
    // tests.
    const bool before = HttpClient::Main().loopbackOnly();
    HttpClient::Main().SetLoopbackOnly(true);
    server.Serve("/ok", Server::Answer(200, "here"));
    // The first address is allowed and only its redirect leads away, so the rule has to be applied
    // again at each hop.
    server.Serve("/out", Server::Answer(302, "", {{"Location", "https://example.org/"}}));
    HttpRequest outside = HttpRequest::Get("https://example.org/");
    outside.Send();
    EXPECT_TRUE(outside.isDone()) << "ended inside Send";
    EXPECT_NE(outside.error().find("loopback addresses only"), std::string::npos) << outside.error();
    HttpRequest local = HttpRequest::Get(server.Url("/ok"));
    local.Send();
    HttpRequest redirected = HttpRequest::Get(server.Url("/out"));
    redirected.Send();
    // EXPECT and not ASSERT: a fatal failure would leave the test before the setting is restored
    // below.
    EXPECT_TRUE(PollUntilDone(local));
    EXPECT_TRUE(PollUntilDone(redirected));
    HttpClient::Main().SetLoopbackOnly(before);
    EXPECT_EQ(local.text(), "here");
    EXPECT_TRUE(redirected.isNetworkError());
    EXPECT_NE(redirected.error().find("loopback addresses only"), std::string::npos) << redirected.error();
}

TEST_F(HttpClientTest, HeadersGoOutAndComeBack) {
    server.Serve("/echo", Server::Answer(200, "{}", {{"Content-Type", "application/json"}, {"X-Cohort", "42"}}));
    HttpRequest request = HttpRequest::Get(server.Url("/echo?a=1"));
    EXPECT_TRUE(request.SetRequestHeader("X-Player", "p 1"));
    LogCapture log;
    // A line break in a value would end this header and start a second one, here a forged Host.
    // The call returns false, and the server's record below confirms that nothing of it was sent.
    EXPECT_FALSE(request.SetRequestHeader("X-Evil", "a\r\nHost: other")) << "no header injection";
    EXPECT_FALSE(request.SetRequestHeader("Bad Name", "v"));
    request.Send();
    EXPECT_FALSE(request.SetRequestHeader("X-Late", "v")) << "after Send";
    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(request.result(), HttpResult::Success);
    // Header names are looked up without regard to case, here in lower case and below in capitals.
    EXPECT_EQ(request.GetResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request.GetResponseHeader("X-COHORT"), "42");
    EXPECT_FALSE(request.GetResponseHeader("X-None").has_value());
    // The route sets no Date, so this one is added by the server itself.
    EXPECT_TRUE(request.GetResponseHeader("Date").has_value());

    std::vector<LoopbackHttpServer::Received> got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].target, "/echo?a=1");
    // Finds a header the server received, ignoring case. The placeholder lets a missing header be
    // told apart from an empty one.
    auto header = [&](const std::string& name) {
        for (const auto& [n, v] : got[0].headers)
            if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
        return std::string("(none)");
    };
    EXPECT_EQ(header("X-Player"), "p 1");
    EXPECT_EQ(header("X-Evil"), "(none)");
    EXPECT_EQ(header("User-Agent").rfind("Sorvelo/", 0), 0u);
}

TEST_F(HttpClientTest, TextDropsAByteOrderMarkButDataKeepsIt) {
    server.Serve("/bom", Server::Answer(200, "\xEF\xBB\xBFline"));
    HttpRequest request = HttpRequest::Get(server.Url("/bom"));
    request.Send();
    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(request.text(), "line");
    // Three bytes of mark and four of "line"; only the text form removes the mark.
    EXPECT_EQ(request.data().size(), 7u);
}

TEST_F(HttpClientTest, AbortDropAndDetach) {
    server.Serve("/slow", Server::Stalled(10));
    server.Serve("/fast", Server::Answer(200, "quick"));

    HttpRequest aborted = HttpRequest::Get(server.Url("/slow"));
    aborted.Send();
    HttpClient::Main().Poll();
    // Abort ends the request within the call, so the checks that follow need no further Poll.
    aborted.Abort();
    EXPECT_TRUE(aborted.isDone());
    EXPECT_TRUE(aborted.isAborted());
    EXPECT_TRUE(aborted.isNetworkError());
    EXPECT_EQ(aborted.error(), "Request aborted");
    EXPECT_FALSE(aborted.isTimedOut());

    HttpRequest unsent = HttpRequest::Get(server.Url("/fast"));
    // Aborting before Send also ends the request, and the later Send changes nothing.
    unsent.Abort();
    EXPECT_TRUE(unsent.isDone());
    unsent.Send();
    EXPECT_EQ(unsent.error(), "Request aborted") << "an aborted request is not sent";

    {
        HttpRequest dropped = HttpRequest::Get(server.Url("/slow"));
        dropped.Send();
        // A request counts as running as soon as Send returns, before any Poll.
        EXPECT_EQ(HttpClient::Main().RunningCount(), 1u);
    }
    EXPECT_EQ(HttpClient::Main().RunningCount(), 0u) << "the last handle gone, the request is aborted";

    {
        HttpRequest detached = HttpRequest::Get(server.Url("/fast"));
        detached.Send();
        detached.Detach();
    }
    EXPECT_EQ(HttpClient::Main().RunningCount(), 1u) << "detached: the client keeps it";
    const auto end = Clock::now() + std::chrono::seconds(10);
    // No handle is left to ask whether the request is done, so the loop watches the client's
    // running count instead.
    while (HttpClient::Main().RunningCount() > 0 && Clock::now() < end) {
        HttpClient::Main().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(HttpClient::Main().RunningCount(), 0u);
    // Exactly one hit proves two things: the detached request did reach the server, and the one
    // aborted before Send never did.
    EXPECT_EQ(server.CountFor("/fast"), 1);
}

TEST_F(HttpClientTest, BlockingModeIsBounded) {
    server.Serve("/ok", Server::Answer(200, "now"));
    server.Serve("/slow", Server::Stalled(10));

    HttpRequest quick = HttpRequest::Get(server.Url("/ok"));
    // The result tells whether the request ended within the given seconds, not whether it
    // succeeded.
    EXPECT_TRUE(quick.SendBlocking(10));
    EXPECT_EQ(quick.result(), HttpResult::Success);
    EXPECT_EQ(quick.text(), "now");

    HttpRequest stalled = HttpRequest::Get(server.Url("/slow"));
    const auto start = Clock::now();
    EXPECT_FALSE(stalled.SendBlocking(0.3));
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    // The lower bound shows that the call really waited, with a little slack for timers. The upper
    // one shows that it gave up long before the stalled server would have let go.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 3.0);
    EXPECT_TRUE(stalled.isDone());
    EXPECT_TRUE(stalled.isTimedOut());
    EXPECT_EQ(stalled.error(), "Request timeout");

    HttpRequest refused = HttpRequest::Get("http://example.org/");
    // True although the request failed: the address is refused at once, so the limit is never
    // reached.
    EXPECT_TRUE(refused.SendBlocking(10)) << "ended at once";
    EXPECT_TRUE(refused.isNetworkError());
}

// A handle without a request ignores Send and Abort and never reports that it is done. Polling
// until done would therefore run to its full time limit, so check valid() first.
TEST_F(HttpClientTest, AnEmptyHandleReadsAsNothing) {
    HttpRequest none;
    none.Send();
    none.Abort();
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.isDone());
    EXPECT_EQ(none.result(), HttpResult::InProgress);
    EXPECT_EQ(none.responseCode(), 0);
    EXPECT_TRUE(none.text().empty());
    EXPECT_FALSE(none.SendBlocking(1));
}

}  // namespace
