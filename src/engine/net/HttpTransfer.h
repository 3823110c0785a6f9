#pragma once
// Private to engine/net: the state one HttpRequest shares among its handles
// and the client. The client fills the response fields from libcurl's
// callbacks; handles only read them.
#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient;

struct HttpTransfer {
    using Clock = std::chrono::steady_clock;

    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    // Takes the transfer out of the client (an abort) when it still runs.
    ~HttpTransfer();

    // What was asked.
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpRequest::Header> requestHeaders;
    int timeoutSeconds = 0;

    // Progress.
    bool sent = false;
    bool done = false;
    HttpClient* client = nullptr;  // set while libcurl runs it
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Clock::time_point startedAt;
    int redirects = 0;
    bool bodyTooLarge = false;

    // Response.
    HttpResult result = HttpResult::InProgress;
    bool timedOut = false;
    bool aborted = false;
    long responseCode = 0;
    std::string statusLine;
    std::string error;
    std::string currentUrl;
    std::vector<HttpRequest::Header> responseHeaders;
    std::vector<uint8_t> body;

    // Ends the transfer with a network error (not touching libcurl).
    void FailNow(std::string why);
};

}  // namespace engine
