/*
 * Takes each kind of ad from ready, to consumed while shown, to reloading until readyAt. Show
 * takes the next outcome and either raises a failure event or opens a card; Tick advances the
 * shown time, and Close ends the ad, starts the next load and raises the closing events. Scripted
 * outcomes are used first in, first out, and settings.defaultOutcome answers while the queue is
 * empty. Both kinds share the one open_ slot, so a second Show fails while an ad is up.
 */
#include "services/SimulatedAdNetwork.h"

#include <limits>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "services/AdBannerView.h"
#include "services/AdCardView.h"
#include "services/CorvaneEvents.h"

namespace Nivra {

namespace {
// Calls kept for tests and the console; a long session stays small.
constexpr size_t kMaxCalls = 256;
constexpr double kNever = std::numeric_limits<double>::infinity();

double Now() { return engine::Time::unscaledTimeAsDouble(); }

const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

const char* AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Fill: return "fill";
        case AdOutcome::NoFill: return "nofill";
        case AdOutcome::Fail: return "fail";
        case AdOutcome::CloseBeforeReward: return "close";
        case AdOutcome::RewardThenClose: return "reward";
    }
    return "fill";
}

// Compares with AdOutcomeName, so the spellings live in one place; a new outcome must join this
// list too. The match is exact: "nofill" parses, "NoFill" does not.
std::optional<AdOutcome> ParseAdOutcome(const std::string& name) {
    for (AdOutcome o : {AdOutcome::Fill, AdOutcome::NoFill, AdOutcome::Fail, AdOutcome::CloseBeforeReward,
                        AdOutcome::RewardThenClose})
        if (name == AdOutcomeName(o)) return o;
    return std::nullopt;
}

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
    static SimulatedAdNetwork network;
    return network;
}

void SimulatedAdNetwork::Script(AdKind kind, std::vector<AdOutcome> outcomes) {
    KindState& s = State(kind);
    // Appends behind outcomes still waiting; nothing queued earlier is replaced.
    for (AdOutcome o : outcomes) s.script.push_back(o);
}

// Leaves the outcome in the queue, so an availability query does not use up what Show will take.
AdOutcome SimulatedAdNetwork::Peek(AdKind kind) const {
    const KindState& s = State(kind);
    return s.script.empty() ? settings.defaultOutcome : s.script.front();
}

AdOutcome SimulatedAdNetwork::Take(AdKind kind) {
    KindState& s = State(kind);
    if (s.script.empty()) return settings.defaultOutcome;
    AdOutcome o = s.script.front();
    s.script.pop_front();
    return o;
}

bool SimulatedAdNetwork::Interactive() const {
    if (settings.interactive) return *settings.interactive;
    return !engine::Application::isHeadless();
}

void SimulatedAdNetwork::Record(std::string call) {
    // Drops the oldest entry first, so the log stays at 256 and CountCalls no longer sees what was
    // dropped.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin());
    calls_.push_back(std::move(call));
}

size_t SimulatedAdNetwork::CountCalls(const std::string& name) const {
    size_t n = 0;
    for (const std::string& c : calls_) n += c == name;
    return n;
}

// Changes state as it answers. With loadSeconds 1, a queued no-fill met at time 10 is used up,
// readyAt becomes 11 and the answer is false; a query from 11 on looks at the next outcome.
bool SimulatedAdNetwork::IsAvailable(AdKind kind) {
    KindState& s = State(kind);
    if (s.consumed) return false;
    const double now = Now();
    // A no-fill costs one load period, then the next load is tried.
    while (now >= s.readyAt && Peek(kind) == AdOutcome::NoFill) {
        Take(kind);
        s.readyAt = now + settings.loadSeconds;
        engine::Log::Info(std::string("[AdNetwork] no fill for ") + KindName(kind));
        // Matters when loadSeconds is 0, as now then still reaches readyAt. The loop runs on
        // through the queue, but an empty queue with a NoFill default has to stop here or it would
        // spin forever.
        if (!s.script.empty() || settings.defaultOutcome != AdOutcome::NoFill) continue;
        break;
    }
    return now >= s.readyAt && Peek(kind) != AdOutcome::NoFill;
}

std::optional<AdKind> SimulatedAdNetwork::OpenKind() const {
    if (!open_) return std::nullopt;
    return open_->kind;
}

// Clamped at zero, and also zero with no ad open, so callers test open_ separately. With a 5
// second countdown and 3.5 shown, 1.5 is left.
float SimulatedAdNetwork::CountdownLeft() const {
    if (!open_) return 0;
    const float length = Interactive() ? settings.countdownSeconds : settings.headlessShowSeconds;
    return std::max(0.0f, length - open_->shown);
}

void SimulatedAdNetwork::ShowFailed(AdKind kind) {
    engine::Log::Info(std::string("[AdNetwork] show failed: ") + KindName(kind));
    if (kind == AdKind::Rewarded)
        CorvaneEvents::onRewardedVideoAdShowFailedEvent.Raise("");
    else
        CorvaneEvents::onInterstitialAdShowFailedEvent.Raise("");
}

void SimulatedAdNetwork::Show(AdKind kind, bool reachable) {
    Record(kind == AdKind::Rewarded ? "ShowRewardedVideoAd" : "ShowInsterstitial");
    // Offline, busy or nothing loaded: the failure is raised before the call returns.
    if (!reachable || open_ || !IsAvailable(kind)) {
        ShowFailed(kind);
        return;
    }
    KindState& s = State(kind);
    // IsAvailable returned true, so the outcome taken here is not NoFill.
    const AdOutcome outcome = Take(kind);
    if (outcome == AdOutcome::Fail) {
        s.readyAt = Now() + settings.loadSeconds;
        ShowFailed(kind);
        return;
    }
    // Set with open_ before the started event is raised, so a listener that calls Show again gets
    // a failure, not a second card.
    s.consumed = true;
    open_ = OpenAd{kind, outcome};
    engine::Log::Info(std::string("[AdNetwork] showing ") + KindName(kind) + " (" + AdOutcomeName(outcome) + ")");
    // Kept across scene loads, so an ad always ends.
    auto* object = engine::GameObject::Create("AdNetworkCard");
    engine::GameObject::DontDestroyOnLoad(object);
    card_ = object->AddComponent<AdCardView>();
    if (kind == AdKind::Rewarded) CorvaneEvents::onRewardedVideoAdStartedEvent.Raise("");
}

void SimulatedAdNetwork::GrantReward() {
    if (!open_ || open_->rewarded || open_->kind != AdKind::Rewarded) return;
    if (open_->outcome == AdOutcome::CloseBeforeReward) return;
    // Marked before raising, so Tick and Close cannot grant the same ad twice, even when a
    // listener closes it.
    open_->rewarded = true;
    CorvaneEvents::onRewardedVideoAdRewardedEvent.Raise(VideoAdReward{"", "reward", 1});
}

void SimulatedAdNetwork::Tick(float unscaledDt) {
    if (!open_) return;
    open_->shown += unscaledDt;
    if (CountdownLeft() > 0) return;
    // Watched to the end: the reward is earned now; headless the card also goes.
    GrantReward();
    // A reward listener may already have closed the ad, hence the second test of open_. Headless
    // at 0.5 seconds, ticks of 0.2 close it on the third.
    if (open_ && !Interactive()) Close();
}

void SimulatedAdNetwork::Close() {
    if (!open_) return;
    // Copied because open_ is cleared before the kind is last needed.
    const OpenAd ad = *open_;
    if (ad.kind == AdKind::Rewarded && CountdownLeft() <= 0) GrantReward();
    // Cleared before the card is dismissed and the events are raised, so a nested Close returns at
    // once and listeners see no open ad.
    open_.reset();
    KindState& s = State(ad.kind);
    s.consumed = false;
    s.readyAt = Now() + settings.loadSeconds;
    if (AdCardView* card = card_.Get()) card->Dismiss();
    card_ = nullptr;
    Record(std::string("Closed:") + KindName(ad.kind));
    if (ad.kind == AdKind::Interstitial) {
        CorvaneEvents::onInterstitialAdShowSucceededEvent.Raise("");
        CorvaneEvents::onInterstitialAdClosedEvent.Raise();
    } else {
        CorvaneEvents::onRewardedVideoAdClosedEvent.Raise();
    }
}

void SimulatedAdNetwork::LoadBanner(bool reachable) {
    Record("LoadBanner");
    if (!reachable || !settings.bannerFill) {
        CorvaneEvents::onBannerAdLoadFailedEvent.Raise("");
        return;
    }
    // Stays set if a later load fails, so ShowBanner still works after it.
    bannerLoaded_ = true;
    CorvaneEvents::onBannerAdLoadedEvent.Raise("");
}

void SimulatedAdNetwork::EnsureBannerView() {
    if (banner_.Get()) return;
    auto* object = engine::GameObject::Create("AdNetworkBanner");
    engine::GameObject::DontDestroyOnLoad(object);
    banner_ = object->AddComponent<AdBannerView>();
}

void SimulatedAdNetwork::ShowBanner() {
    Record("ShowBanner");
    // The request is recorded but not remembered: a load that succeeds later does not show the
    // banner by itself.
    if (!bannerLoaded_) return;
    bannerShown_ = true;
    EnsureBannerView();
}

void SimulatedAdNetwork::HideBanner() {
    Record("HideBanner");
    bannerShown_ = false;
}

void SimulatedAdNetwork::Reset() {
    // The views go first because the assignment below drops their handles. It also restores
    // default settings and empties the queues and the call log.
    if (AdCardView* card = card_.Get()) card->Dismiss();
    if (AdBannerView* banner = banner_.Get()) engine::Object::Destroy(banner->gameObject());
    *this = SimulatedAdNetwork();
}

}  // namespace Nivra
