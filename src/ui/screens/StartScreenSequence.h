#pragma once
// What a return to the start screen leads to, decided from one snapshot of
// the game (all read before anything acts): an interstitial first, then a
// wait for open pop-ups, the new-world screen, the daily reward, the daily
// missions, and otherwise the start screen itself.
#include "engine/time/DateTime.h"

namespace Nivra {

struct StartScreenInputs {
    bool showIS = false;
    bool fromGameplay = false;
    double gameSeconds = 0;  // the game clock (scaled time since start)
    float secondsBeforeFirstInterstitial = 30;
    bool popupOpen = false;
    int levelIdx = 0;
    int miniWorldSize = -1;
    int lastLevelWorldUnlocked = 0;
    bool missionPopupHidden = true;
    bool missionRewardToClaim = false;
    bool showMissionsFirstTimeToday = false;
    bool dailyMissionPopUpShown = false;
    bool rewardPopupHidden = true;
    bool rewardClaimable = false;
    bool dailyRewardPopUpShown = false;
    // Local wall times.
    engine::DateTime now;
    engine::DateTime firstTimeDailyRewardsShownToday;
    engine::DateTime lastDailyMissionPopupSeen;
    float dailyMissionShowCoolDown = 30;
};

struct StartScreenDecision {
    enum class Step { Interstitial, WaitForPopups, NewWorld, DailyReward, DailyMissions, StartScreen };
    Step step = Step::StartScreen;
    // The first start screen of a new calendar day with a reward to claim:
    // the caller stores `now` as the day's first showing and saves.
    bool markFirstRewardOfDay = false;
};

namespace StartScreenSequence {
StartScreenDecision Decide(const StartScreenInputs& in);
// A new world begins at this level: index at least 1, a multiple of the
// world size, not announced yet. A world size below 1 makes every level
// world 0 (as the level builder counts), so no new world ever comes.
bool IsNewWorld(int levelIdx, int miniWorldSize, int lastLevelWorldUnlocked);
// Whether `now` falls on a later calendar day than `last` (both local).
bool IsLaterDay(engine::DateTime last, engine::DateTime now);
const char* StepName(StartScreenDecision::Step step);
}  // namespace StartScreenSequence

}  // namespace Nivra
