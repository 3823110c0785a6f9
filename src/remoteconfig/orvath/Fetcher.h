#pragma once
// Fetches the service's addresses, up to three tries each, and hands the
// outcome to a callback once. Lives on a hidden object that survives scene
// loads, made on first use.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class HttpRequest;
}

namespace TarvikGames::Orvath {

class Fetcher : public engine::Component {
public:
    static constexpr const char* kObjectName = "Tarvik Games SYSTEM OBJECT Fetcher";
    // Each try ends after this many seconds: a blocking fetch holds the main
    // thread, so a server that never answers must not hold it for ever.
    static inline double tryTimeoutSeconds = 5;

    struct Response {
        // -1: success, `message` is the body; else the status (0: no answer) and the error text.
        int errorCode = -1;
        std::string message;
        explicit Response(std::string body) : message(std::move(body)) {}
        Response(int code, std::string errorMessage) : errorCode(code), message(std::move(errorMessage)) {}
    };
    using HTTPResponseDeliverer = std::function<void(const Response&)>;

    static Fetcher* instance;

    // Waits on this thread for each try.
    static void BlockingFetch(const std::string& url, const HTTPResponseDeliverer& deliverer);
    // The same as a routine on the fetcher object: frames run while it waits.
    static void Fetch(const std::string& url, HTTPResponseDeliverer deliverer);

    static void SpawnInstanceIfNeeded();
    // The status, and the known text for it or "error (body)".
    static Response BuildResponseFromError(const engine::HttpRequest& request);

protected:
    void OnDestroy() override;

private:
    engine::Routine FetchRoutine(std::string url, HTTPResponseDeliverer deliverer);
};

}  // namespace TarvikGames::Orvath
