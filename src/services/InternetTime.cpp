/*
 * Keeps an offset between the device clock and network time. RefreshTime is the way in from start,
 * resume and the retry timer; it either schedules another try or starts the Synchronise routine,
 * which stores the offset and sets _synched, or schedules the retry itself. GetInternetTime only
 * applies the stored offset and never waits for the network.
 */
#include "services/InternetTime.h"

#include "engine/core/Random.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/SingleInstance.h"
#include "frame/GameManagerBase.h"
#include "frame/GenericSaveBase.h"
#include "services/NetworkStatus.h"

namespace Nivra {

// The repeated entry sits four places after its first, so a run of four consecutive sites never
// asks the same one twice.
const std::vector<std::string>& InternetTime::DefaultSites() {
    // Nine home pages that answer HEAD with a "Date" header; the fourth
    // stands again at the eighth place.
    static const std::vector<std::string> sites = {
        "https://www.wikipedia.org", "https://www.mozilla.org", "https://www.debian.org",
        "https://www.kernel.org",    "https://www.gnu.org",     "https://www.python.org",
        "https://www.apache.org",    "https://www.kernel.org",  "https://www.w3.org",
    };
    return sites;
}

std::vector<std::string> InternetTime::reputableSites = InternetTime::DefaultSites();

InternetTime* InternetTime::Instance() { return engine::SingleInstance<InternetTime>::Get(); }

void InternetTime::Awake() { engine::SingleInstance<InternetTime>::Set(this); }

void InternetTime::OnDestroy() { engine::SingleInstance<InternetTime>::Clear(this); }

void InternetTime::Start() { RefreshTime(); }

void InternetTime::OnApplicationPause(bool paused) {
    if (paused) {
        _loading = true;
        // The device clock may be changed while the game is in the background, so the old offset
        // no longer counts. Clearing the flag also lets RefreshTime pass its first check on
        // resume.
        _synched = false;
    } else {
        RefreshTime();
    }
}

std::optional<engine::DateTime> InternetTime::GetInternetTime() {
    if (UseMachineTime) return engine::DateTime::Now();
    if (!_synched) return std::nullopt;
    // The offset was measured between two UTC times but is added to local time, which works
    // because it is a plain difference: a device 30 seconds slow gets 30 seconds added in whatever
    // zone.
    engine::DateTime now = engine::DateTime::Now().AddTicks(_ticksOffset);
    if (GameManagerBase::IsGameInitialized())
        if (GameManagerBase* game = GameManagerBase::Instance())
            if (GenericSaveBase* save = game->GetSave();
                save && save->InstalledInternetTime == engine::DateTime::MinValue())
                save->InstalledInternetTime = now;  // written by the next ordinary save
    return now;
}

void InternetTime::RefreshTime() {
    if (_synched) return;
    // This call replaces a waiting retry; left alive, the timer would start a second attempt
    // later.
    engine::DelayedCalls::Main().Kill(retryTween);
    retryTween = {};
    if (!NetworkStatus::IsReachable()) {
        _loading = false;
        _synched = false;
        TryAgainLater();
        return;
    }
    _loading = true;
    // One request in flight: a routine still waiting (from before a pause) goes on.
    if (engine::RoutineScheduler::Main().IsRunning(syncRoutine_)) return;
    syncRoutine_ = StartCoroutine(Synchronise());
}

void InternetTime::TryAgainLater() {
    // Dropping the earlier timer first keeps at most one retry pending, however often this is
    // called.
    engine::DelayedCalls::Main().Kill(retryTween);
    retryTween = engine::DelayedCalls::Main().Call(
        kRetrySeconds, [this] { RefreshTime(); }, true, Life());
}

engine::Routine InternetTime::Synchronise() {
    // Works on a copy because the routine is suspended while it waits, and a change to the public
    // list meanwhile would upset the count and the indexes.
    const std::vector<std::string> sites = reputableSites;
    if (!sites.empty()) {
        const int count = static_cast<int>(sites.size());
        const int start = engine::Random::Range(0, count);
        for (int i = 0; i < kSitesPerAttempt; ++i) {
            // The modulo wraps around the end of the list: with nine sites and start 7, the
            // attempt asks 7, 8, 0 and 1. A list shorter than four has sites asked again.
            engine::HttpRequest request = engine::HttpRequest::Head(sites[static_cast<size_t>((start + i) % count)]);
            request.SetTimeout(kRequestTimeoutSeconds);
            request.Send();
            engine::WaitUntil done = request.Wait();
            co_await done;
            if (request.result() != engine::HttpResult::Success) continue;
            std::optional<std::string> header = request.GetResponseHeader("date");
            std::optional<engine::DateTime> date = header ? engine::HttpDate::Parse(*header) : std::nullopt;
            if (!date) continue;  // missing or unreadable: a failed attempt
            // UtcNow is read after the answer has arrived, so the time the reply spent travelling
            // makes the offset slightly too small. The header counts whole seconds, which limits
            // the precision as well.
            _ticksOffset = date->Ticks() - engine::DateTime::UtcNow().Ticks();
            _synched = true;
            _loading = false;
            co_return;
        }
    }
    _loading = false;
    // Also reached with an empty site list, so sites set later are picked up by a retry.
    TryAgainLater();
}

}  // namespace Nivra
