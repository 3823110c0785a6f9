#include "services/Corvane.h"

#include "engine/core/Log.h"

namespace Nivra {

namespace {
// Calls kept for tests and the console; start-up makes three per scene load.
constexpr size_t kMaxCalls = 64;

void Record(std::vector<std::string>& calls, const char* what, bool value) {
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin());
    calls.push_back(std::string(what) + "=" + (value ? "true" : "false"));
    engine::Log::Info(std::string("[Corvane] ") + what + " " + (value ? "true" : "false"));
}
}  // namespace

Corvane* Corvane::Instance() {
    static Corvane instance;
    return &instance;
}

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

void Corvane::ResetForTests() { *this = Corvane(); }

}  // namespace Nivra
