/*
 * Forwards ad calls to SimulatedAdNetwork and keeps the consent flags it is given. Load and show
 * calls pass on the reachability read at that moment, while hiding and availability queries do not
 * consult it. Each consent setter stores its value and also adds a line to a bounded call list.
 */
#include "services/Corvane.h"

#include "engine/core/Log.h"
#include "services/NetworkStatus.h"
#include "services/SimulatedAdNetwork.h"

namespace Nivra {

namespace {
// Calls kept for tests and the console; start-up makes three per scene load.
constexpr size_t kMaxCalls = 64;

void Record(std::vector<std::string>& calls, const char* what, bool value) {
    // The oldest entry goes before the new one is added, so the list never exceeds 64 and stays in
    // call order.
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin());
    calls.push_back(std::string(what) + "=" + (value ? "true" : "false"));
    engine::Log::Info(std::string("[Corvane] ") + what + " " + (value ? "true" : "false"));
}
}  // namespace

Corvane* Corvane::Instance() {
    static Corvane instance;
    return &instance;
}

// The flag is optional, so "never told" stays distinct from an explicit false.
void Corvane::SetTermsAndConditionsAcceptance(bool accepted) {
    terms_ = accepted;
    Record(calls_, "Terms", accepted);
}

void Corvane::SetTailoredAdsConsentGranted(bool granted) {
    tailoredAds_ = granted;
    Record(calls_, "TailoredAds", granted);
}

void Corvane::SetAnalyticsTrackingConsentGranted(bool granted) {
    analytics_ = granted;
    Record(calls_, "Analytics", granted);
}

void Corvane::LoadBanner(BannerSize size, BannerPosition position, std::optional<std::string> placementId,
                         engine::Color bannerBackgroundColor) {
    (void)size;
    (void)position;
    (void)placementId;
    (void)bannerBackgroundColor;
    // Size, position, placement and colour have no effect; just the network state reaches the
    // simulation.
    SimulatedAdNetwork::Instance().LoadBanner(NetworkStatus::IsReachable());
}

void Corvane::ShowBanner(std::optional<std::string>) { SimulatedAdNetwork::Instance().ShowBanner(); }

void Corvane::HideBanner(std::optional<std::string>) { SimulatedAdNetwork::Instance().HideBanner(); }

void Corvane::ShowInsterstitial(std::optional<std::string>) {
    SimulatedAdNetwork::Instance().Show(AdKind::Interstitial, NetworkStatus::IsReachable());
}

bool Corvane::IsInterstitialAvailable(std::optional<std::string>) {
    return SimulatedAdNetwork::Instance().IsAvailable(AdKind::Interstitial);
}

void Corvane::ShowRewardedVideoAd(std::optional<std::string>) {
    SimulatedAdNetwork::Instance().Show(AdKind::Rewarded, NetworkStatus::IsReachable());
}

bool Corvane::IsRewardedVideoAdAvailable(std::optional<std::string>) {
    return SimulatedAdNetwork::Instance().IsAvailable(AdKind::Rewarded);
}

// Assigns a fresh object in place: flags return to unset and the call list empties, while pointers
// from Instance() stay valid. The simulated network and event subscriptions are not touched.
void Corvane::ResetForTests() { *this = Corvane(); }

}  // namespace Nivra
