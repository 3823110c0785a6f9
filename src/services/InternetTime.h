#pragma once
// A clock the player cannot move by changing the device's time: the "Date"
// header of a HEAD request to a well-known web site gives the true time, and
// from then on the device clock is corrected by the difference. Synchronises
// when it starts and on every resume, tries up to four sites per attempt (one
// request in flight at a time), and retries every four real seconds while
// the network is missing or every site fails. The first network time given
// after the game is initialised becomes the save's install time as measured
// by the network.
//
// The difference is measured in UTC (header time minus the device's UTC
// time), so a change of the local zone's offset, such as daylight saving,
// never moves it; answers are local times.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace Nivra {

class InternetTime : public engine::Component {
public:
    // Sites tried per attempt, the wait for each, and the pause before a new
    // attempt when all failed or the network is missing.
    static constexpr int kSitesPerAttempt = 4;
    static constexpr int kRequestTimeoutSeconds = 5;
    static constexpr float kRetrySeconds = 4;

    static InternetTime* Instance();

    // The HTTPS home pages asked, in rotation from a random start (a setting).
    static std::vector<std::string> reputableSites;
    static const std::vector<std::string>& DefaultSites();

    // Answer with the device clock and never synchronise the answer.
    bool UseMachineTime = false;

    // The corrected local time; none until a synchronisation succeeded since
    // the last pause (unless UseMachineTime).
    std::optional<engine::DateTime> GetInternetTime();
    // A synchronisation is running or about to run.
    bool Loading() const { return _loading; }
    bool Synched() const { return _synched; }
    int64_t TicksOffset() const { return _ticksOffset; }
    // Starts a synchronisation unless one has succeeded.
    void RefreshTime();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void TryAgainLater();
    engine::Routine Synchronise();

    bool _synched = false;
    int64_t _ticksOffset = 0;
    bool _loading = false;
    engine::DelayedCallHandle retryTween;
    engine::RoutineHandle syncRoutine_;
};

}  // namespace Nivra
