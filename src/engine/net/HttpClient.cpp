#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

using Clock = HttpTransfer::Clock;

std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > HttpRequest::kMaxBodyBytes) {
        t->bodyTooLarge = true;
        return 0;  // anything but n ends the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    std::string_view line = TrimLine(std::string_view(data, n));
    if (line.starts_with("HTTP/")) {
        // A new response (after a 100 Continue or a redirect): its own headers only.
        t->statusLine = std::string(line);
        t->responseHeaders.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        t->responseHeaders.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                                        std::string(TrimLine(line.substr(colon + 1))));
    }
    return n;
}

bool IsRedirect(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

long RemainingMs(const HttpTransfer& t) {
    const int seconds = t.timeoutSeconds > 0 ? t.timeoutSeconds : HttpClient::kDefaultTimeoutSeconds;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.startedAt).count();
    return static_cast<long>(seconds) * 1000 - static_cast<long>(elapsed);
}

std::string UserAgent() { return Application::productName() + "/" + Application::version(); }

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<HttpTransfer*> running;              // in libcurl now
    std::vector<std::shared_ptr<HttpTransfer>> kept;  // detached: kept until done

    // Points the easy handle at `url` with what is left of the time-out.
    static void Aim(HttpTransfer& t, const std::string& url, long timeoutMs) {
        t.currentUrl = url;
        curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs));
    }

    static bool Configure(HttpTransfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by hand (Finish), so each is checked.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // This machine is never reached through a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpRequest::kMaxBodyBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, UserAgent().c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        if (t.method == HttpMethod::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        for (const auto& [name, value] : t.requestHeaders) {
            std::string line = name + ": " + value;
            curl_slist* grown = curl_slist_append(t.headerList, line.c_str());
            if (!grown) return false;
            t.headerList = grown;
        }
        if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        Aim(t, t.url, RemainingMs(t));
        return true;
    }

    // Takes `t` out of libcurl and frees its handle; the result stays.
    void Detach(HttpTransfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
        std::erase(running, &t);
        t.client = nullptr;
    }

    // A redirect to follow: true when the transfer runs on at the new address.
    bool FollowRedirect(HttpTransfer& t) {
        char* location = nullptr;
        if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) return false;
        std::string target = location;
        if (t.redirects >= HttpRequest::kMaxRedirects) {
            End(t, "Too many redirects (more than " + std::to_string(HttpRequest::kMaxRedirects) + ")");
            return true;
        }
        UrlPolicy::Verdict verdict = UrlPolicy::CheckRedirect(t.currentUrl, target);
        if (!verdict) {
            Log::Warning("HTTP> redirect of " + t.url + " refused: " + verdict.reason);
            End(t, "Redirect refused: " + verdict.reason);
            return true;
        }
        if (t.client && t.client->loopbackOnly() && !UrlPolicy::IsLoopbackHost(verdict.host)) {
            End(t, "Not fetched: loopback addresses only in this run");
            return true;
        }
        long remaining = RemainingMs(t);
        if (remaining <= 0) {
            t.timedOut = true;
            End(t, "Request timeout");
            return true;
        }
        curl_multi_remove_handle(multi, t.easy);
        ++t.redirects;
        t.body.clear();
        t.responseHeaders.clear();
        t.statusLine.clear();
        Aim(t, target, remaining);
        if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) End(t, "Could not follow the redirect");
        return true;
    }

    // Ends `t` with a network error.
    void End(HttpTransfer& t, std::string why) {
        Detach(t);
        t.FailNow(std::move(why));
    }

    void Finish(HttpTransfer& t, CURLcode code) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.responseCode);
        if (code == CURLE_OK && IsRedirect(t.responseCode) && FollowRedirect(t)) return;
        std::string detail = t.errorBuffer;
        Detach(t);
        if (code != CURLE_OK) {
            if (code == CURLE_OPERATION_TIMEDOUT) {
                t.timedOut = true;
                t.FailNow("Request timeout");
            } else if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                t.FailNow("Response body larger than " + std::to_string(HttpRequest::kMaxBodyBytes) + " bytes");
            } else {
                t.FailNow(detail.empty() ? curl_easy_strerror(code) : detail);
            }
            return;
        }
        t.done = true;
        if (t.responseCode >= 400) {
            t.result = HttpResult::HttpError;
            t.error = t.statusLine.empty() ? "HTTP " + std::to_string(t.responseCode) : t.statusLine;
        } else {
            t.result = HttpResult::Success;
        }
    }

    void Pump() {
        if (running.empty()) return;
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            HttpTransfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (t && t->easy == msg->easy_handle) Finish(*t, msg->data.result);
        }
    }

    void DropEnded() {
        std::erase_if(kept, [](const std::shared_ptr<HttpTransfer>& t) { return t->done; });
    }
};

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
    const char* loopbackOnly = std::getenv(kLoopbackOnlyVariable);
    loopbackOnly_ = loopbackOnly && *loopbackOnly && std::string_view(loopbackOnly) != "0";
    if (!impl_->multi) Log::Error("HTTP> the client could not start: every request will fail");
}

HttpClient::~HttpClient() {
    AbortAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

void HttpClient::Poll() {
    impl_->Pump();
    impl_->DropEnded();
}

void HttpClient::AbortAll() {
    std::vector<HttpTransfer*> running = impl_->running;
    for (HttpTransfer* t : running) Stop(*t, "Request aborted", false);
    impl_->kept.clear();
}

size_t HttpClient::RunningCount() const { return impl_->running.size(); }

void HttpClient::Start(const std::shared_ptr<HttpTransfer>& t) {
    t->startedAt = Clock::now();
    t->currentUrl = t->url;
    if (!impl_->multi || !Impl::Configure(*t)) {
        impl_->Detach(*t);
        t->FailNow("The HTTP client could not start the request");
        return;
    }
    if (curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        impl_->Detach(*t);
        t->FailNow("The HTTP client could not start the request");
        return;
    }
    t->client = this;
    impl_->running.push_back(t.get());
}

bool HttpClient::WaitFor(HttpTransfer& t, double maxSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(0.0, maxSeconds)));
    while (!t.done) {
        impl_->Pump();
        if (t.done) break;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            Stop(t, "Request timeout", true);
            impl_->DropEnded();
            return false;
        }
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<long long>(left, kBlockingSliceMs)),
                        nullptr);
    }
    impl_->DropEnded();
    return true;
}

void HttpClient::Stop(HttpTransfer& t, const char* why, bool timedOut) {
    if (t.done) return;
    if (t.client == this) impl_->Detach(t);
    t.timedOut = timedOut;
    t.aborted = !timedOut;
    t.FailNow(why);
}

void HttpClient::Keep(std::shared_ptr<HttpTransfer> t) {
    if (t && !t->done) impl_->kept.push_back(std::move(t));
}

void HttpClient::Release(HttpTransfer& t) { impl_->Detach(t); }

// --- HttpTransfer ---

HttpTransfer::~HttpTransfer() {
    if (client) client->Release(*this);
}

void HttpTransfer::FailNow(std::string why) {
    done = true;
    result = HttpResult::NetworkError;
    error = std::move(why);
}

}  // namespace engine
