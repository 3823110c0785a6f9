#include "services/NetworkStatus.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Nivra {

namespace {
NetworkStatus::Sender& CurrentSender() {
    static NetworkStatus::Sender sender;
    return sender;
}
}  // namespace

bool NetworkStatus::SendGet(const std::string& url) {
    if (!engine::Application::IsAcceptableURL(url)) {
        engine::Log::Warning("Network> refused GET of a non-https address");
        return false;
    }
    engine::Log::Info("Network> GET " + url);
    if (CurrentSender()) CurrentSender()(url);
    return true;
}

NetworkStatus::Sender NetworkStatus::SetSender(Sender sender) {
    Sender previous = std::move(CurrentSender());
    CurrentSender() = std::move(sender);
    return previous;
}

}  // namespace Nivra
