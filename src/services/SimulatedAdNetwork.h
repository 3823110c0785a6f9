#pragma once
// Our stand-in for the ad mediation behind the publisher SDK's facade. It
// fills, refuses, fails or closes ads as scripted (a queue of outcomes per
// kind, then a default), raises the SDK's events as a real mediation would,
// and records what the game asked of it.
//
// A shown interstitial or rewarded video is a full-screen card (AdCardView)
// with a countdown; in a window the player closes it with its button once
// the countdown is over, headless it closes itself after a short while. The
// banner is a strip at the bottom of the screen. Timers run on the frames'
// unscaled time (the card's Update calls Tick), so the game's time scale
// never holds an ad. Process-wide, main thread only.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace Nivra {

class AdCardView;
class AdBannerView;

enum class AdKind { Interstitial, Rewarded };

// What the next ad of a kind does.
enum class AdOutcome {
    Fill,               // shown to the end; a rewarded video grants its reward, then closes
    NoFill,             // the next load finds no ad: not available for one load period
    Fail,               // available, but the show fails
    CloseBeforeReward,  // shown, closed before the reward (rewarded) / closed normally (interstitial)
    RewardThenClose,    // as Fill, named for scripts of rewarded videos
};

const char* AdOutcomeName(AdOutcome outcome);
std::optional<AdOutcome> ParseAdOutcome(const std::string& name);

class SimulatedAdNetwork {
public:
    struct Settings {
        AdOutcome defaultOutcome = AdOutcome::Fill;
        float loadSeconds = 1.0f;          // from a close (or a no-fill) to the next ad ready
        float headlessShowSeconds = 0.5f;  // headless: a card closes itself after this
        float countdownSeconds = 5.0f;     // window: the close button shows after this
        bool bannerFill = true;            // a banner load succeeds
        // Headless cards close themselves; a window waits for the player.
        std::optional<bool> interactive;   // none: a window is interactive, headless is not
    };

    static SimulatedAdNetwork& Instance();

    Settings settings;

    // Outcomes of the next ads of a kind, in order; the default after them.
    void Script(AdKind kind, std::vector<AdOutcome> outcomes);
    size_t ScriptedLeft(AdKind kind) const { return State(kind).script.size(); }

    // --- what the facade asks ---
    bool IsAvailable(AdKind kind);
    // Unreachable: the failure events are raised before these return.
    void Show(AdKind kind, bool reachable);
    void LoadBanner(bool reachable);
    void ShowBanner();
    void HideBanner();

    // --- the shown ad ---
    bool AdOpen() const { return open_.has_value(); }
    std::optional<AdKind> OpenKind() const;
    float SecondsShown() const { return open_ ? open_->shown : 0; }
    float CountdownLeft() const;
    bool CanClose() const { return open_ && CountdownLeft() <= 0; }
    bool RewardGranted() const { return open_ && open_->rewarded; }
    // The card's clock: advances the shown ad by `unscaledDt`.
    void Tick(float unscaledDt);
    // The player closes the card (or the card goes away): the ad ends now.
    void Close();

    bool BannerLoaded() const { return bannerLoaded_; }
    bool BannerShown() const { return bannerShown_; }

    // "IsInterstitialAvailable", "ShowInsterstitial", "ShowRewardedVideoAd",
    // "LoadBanner", ... in call order (availability queries are not listed).
    const std::vector<std::string>& Calls() const { return calls_; }
    size_t CountCalls(const std::string& name) const;
    void Reset();

private:
    struct KindState {
        std::deque<AdOutcome> script;
        double readyAt = 0;  // unscaled time when the next load ends
        bool consumed = false;
    };
    struct OpenAd {
        AdKind kind;
        AdOutcome outcome;
        float shown = 0;
        bool rewarded = false;
    };

    KindState& State(AdKind kind) { return kinds_[static_cast<int>(kind)]; }
    const KindState& State(AdKind kind) const { return kinds_[static_cast<int>(kind)]; }
    AdOutcome Peek(AdKind kind) const;
    AdOutcome Take(AdKind kind);
    bool Interactive() const;
    void Record(std::string call);
    void GrantReward();
    void ShowFailed(AdKind kind);
    void EnsureBannerView();

    KindState kinds_[2];
    std::optional<OpenAd> open_;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    std::vector<std::string> calls_;
    engine::Handle<AdCardView> card_;
    engine::Handle<AdBannerView> banner_;
};

}  // namespace Nivra
