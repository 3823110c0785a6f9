/*
 * Passes reachability questions and one-way GET requests on to the engine, keeping no state of its
 * own.
 */
#include "services/NetworkStatus.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/Reachability.h"

namespace Nivra {

bool NetworkStatus::IsReachable() { return engine::Reachability::IsInternetReachable(); }

void NetworkStatus::SetReachable(bool reachable) {
    engine::Reachability::Force(reachable ? engine::ReachabilityMode::Reachable
                                          : engine::ReachabilityMode::NotReachable);
}

bool NetworkStatus::SendGet(const std::string& url) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.Send();
    // Only a refused address (logged by the client) ends inside Send.
    if (request.isDone()) return false;
    // The request object is local to this function, so it is detached before it goes out of scope
    // while the transfer may still be running.
    request.Detach();
    return true;
}

}  // namespace Nivra
