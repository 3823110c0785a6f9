/*
 * Performs GET requests with a limited number of tries, either blocking the caller or as a
 * coroutine on a persistent object. Both paths retry only when the network fails and call the
 * deliverer once, with the body, an HTTP error or a final network error.
 */
#include "remoteconfig/orvath/Fetcher.h"

#include <cmath>

#include "engine/net/HttpRequest.h"
#include "engine/scene/GameObject.h"
#include "remoteconfig/orvath/Constants.h"
#include "remoteconfig/orvath/TarvikGamesLog.h"

namespace TarvikGames::Orvath {

Fetcher* Fetcher::instance = nullptr;

namespace {

engine::HttpRequest NewTry(const std::string& url) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    // The request takes whole seconds. Rounding up keeps a limit such as 0.5 at 1, where the bare
    // cast would give 0.
    request.SetTimeout(static_cast<int>(std::ceil(Fetcher::tryTimeoutSeconds)));
    return request;
}

}  // namespace

void Fetcher::SpawnInstanceIfNeeded() {
    if (instance) return;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(go);  // always playing here: no editor
    go->SetHideFlags(engine::HideFlags::HideAndDontSave);
    instance = go->AddComponent<Fetcher>();
}

void Fetcher::OnDestroy() {
    // Clearing the pointer lets the next fetch spawn a new object; the test keeps a second
    // fetcher's end from clearing the current one.
    if (instance == this) instance = nullptr;
}

Fetcher::Response Fetcher::BuildResponseFromError(const engine::HttpRequest& request) {
    const int code = static_cast<int>(request.responseCode());
    auto known = Constants::ErrorMessages().find(code);
    if (known != Constants::ErrorMessages().end()) return Response(code, known->second);
    return Response(code, TarvikGamesLog::Format("{0} ({1})", {request.error(), request.text()}));
}

void Fetcher::BlockingFetch(const std::string& url, const HTTPResponseDeliverer& deliverer) {
    TarvikGamesLog::DebugFormat("Fetching url: {0}", {url});
    SpawnInstanceIfNeeded();
    for (int attempt = 0; attempt < Constants::TRIES_BEFORE_ABORTING; ++attempt) {
        engine::HttpRequest request = NewTry(url);
        request.SendBlocking(tryTimeoutSeconds);
        // Only a missing answer is retried. A status such as 404 is an answer and is delivered at
        // once. With three tries of 5 seconds, an unreachable server holds the caller for about 15
        // seconds.
        if (request.isNetworkError()) continue;
        deliverer(request.isHttpError() ? BuildResponseFromError(request) : Response(request.text()));
        return;
    }
    // Code 0 is not negative, so the response handlers treat it as a failure.
    deliverer(Response(0, "NETWORK_ERROR"));
}

void Fetcher::Fetch(const std::string& url, HTTPResponseDeliverer deliverer) {
    SpawnInstanceIfNeeded();
    instance->StartCoroutine(instance->FetchRoutine(url, std::move(deliverer)));
}

// The parameters are taken by value because the coroutine resumes after Fetch has returned, when
// references to the caller's arguments could dangle.
engine::Routine Fetcher::FetchRoutine(std::string url, HTTPResponseDeliverer deliverer) {
    TarvikGamesLog::DebugFormat("Fetching url: {0}", {url});
    for (int attempt = 0; attempt < Constants::TRIES_BEFORE_ABORTING; ++attempt) {
        engine::HttpRequest request = NewTry(url);
        request.Send();
        engine::WaitUntil done = request.Wait();
        co_await done;
        if (request.isNetworkError()) continue;
        deliverer(request.isHttpError() ? BuildResponseFromError(request) : Response(request.text()));
        co_return;
    }
    deliverer(Response(0, "NETWORK_ERROR"));
}

}  // namespace TarvikGames::Orvath
