#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// RFC 9110 token characters.
bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Shown(std::string_view url) { return std::string(url.substr(0, 200)); }

}  // namespace

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::NetworkError: return "NetworkError";
        case HttpResult::HttpError: return "HttpError";
    }
    return "?";
}

HttpRequest HttpRequest::Make(HttpMethod method, std::string url) {
    auto t = std::make_shared<HttpTransfer>();
    t->method = method;
    t->url = std::move(url);
    return HttpRequest(std::move(t));
}

HttpRequest HttpRequest::Get(std::string url) { return Make(HttpMethod::Get, std::move(url)); }
HttpRequest HttpRequest::Head(std::string url) { return Make(HttpMethod::Head, std::move(url)); }

const std::string& HttpRequest::url() const { return t_ ? t_->url : Empty(); }
HttpMethod HttpRequest::method() const { return t_ ? t_->method : HttpMethod::Get; }

bool HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!t_) return false;
    if (t_->sent) {
        Log::Warning("HTTP> header " + std::string(name) + " set after the request was sent: ignored");
        return false;
    }
    bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(c); });
    bool valueOk = value.find_first_of("\r\n") == std::string_view::npos && value.find('\0') == std::string_view::npos;
    if (!nameOk || !valueOk) {
        Log::Warning("HTTP> refused a malformed request header \"" + std::string(name.substr(0, 64)) + "\"");
        return false;
    }
    t_->requestHeaders.emplace_back(std::string(name), std::string(value));
    return true;
}

void HttpRequest::SetTimeout(int seconds) {
    if (!t_ || t_->sent) return;
    t_->timeoutSeconds = std::max(0, seconds);
}

int HttpRequest::timeout() const { return t_ ? t_->timeoutSeconds : 0; }

void HttpRequest::Send() {
    if (!t_ || t_->sent) return;
    t_->sent = true;
    UrlPolicy::Verdict verdict = UrlPolicy::Check(t_->url);
    if (!verdict) {
        Log::Warning("HTTP> refused " + Shown(t_->url) + ": " + verdict.reason);
        t_->currentUrl = t_->url;
        t_->FailNow("Refused address: " + verdict.reason);
        return;
    }
    if (HttpClient::Main().loopbackOnly() && !UrlPolicy::IsLoopbackHost(verdict.host)) {
        Log::Info("HTTP> " + Shown(t_->url) + " not fetched: this run reaches loopback addresses only");
        t_->currentUrl = t_->url;
        t_->FailNow("Not fetched: loopback addresses only in this run");
        return;
    }
    HttpClient::Main().Start(t_);
}

bool HttpRequest::SendBlocking(double maxSeconds) {
    if (!t_) return false;
    Send();
    if (t_->done) return true;
    return HttpClient::Main().WaitFor(*t_, maxSeconds);
}

void HttpRequest::Abort() {
    if (!t_ || t_->done) return;
    t_->sent = true;
    if (t_->client)
        t_->client->Stop(*t_, "Request aborted", false);
    else {
        t_->aborted = true;
        t_->FailNow("Request aborted");
    }
}

void HttpRequest::Detach() {
    if (t_ && t_->sent && !t_->done) HttpClient::Main().Keep(t_);
}

bool HttpRequest::isSent() const { return t_ && t_->sent; }
bool HttpRequest::isDone() const { return t_ && t_->done; }
HttpResult HttpRequest::result() const { return t_ ? t_->result : HttpResult::InProgress; }
bool HttpRequest::isTimedOut() const { return t_ && t_->timedOut; }
bool HttpRequest::isAborted() const { return t_ && t_->aborted; }
long HttpRequest::responseCode() const { return t_ ? t_->responseCode : 0; }
const std::string& HttpRequest::error() const { return t_ ? t_->error : Empty(); }
const std::string& HttpRequest::finalUrl() const { return t_ ? t_->currentUrl : Empty(); }

const std::vector<HttpRequest::Header>& HttpRequest::responseHeaders() const {
    static const std::vector<Header> none;
    return t_ ? t_->responseHeaders : none;
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const Header& h : responseHeaders())
        if (SameNoCase(h.first, name)) return h.second;
    return std::nullopt;
}

const std::vector<uint8_t>& HttpRequest::data() const {
    static const std::vector<uint8_t> none;
    return t_ ? t_->body : none;
}

std::string HttpRequest::text() const {
    const std::vector<uint8_t>& bytes = data();
    size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

WaitUntil HttpRequest::Wait() const {
    std::shared_ptr<HttpTransfer> t = t_;
    return WaitUntil{[t] { return !t || !t->sent || t->done; }};
}

}  // namespace engine
