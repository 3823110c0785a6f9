/*
 * Picks the next step after a return to the start screen from the input snapshot alone, with no
 * state kept and nothing acted on. Decide uses the two small rules above it, and the caller
 * carries out the step and stores the day mark.
 */
#include "ui/screens/StartScreenSequence.h"

namespace Nivra::StartScreenSequence {

using Step = StartScreenDecision::Step;

bool IsNewWorld(int levelIdx, int miniWorldSize, int lastLevelWorldUnlocked) {
    // Rules out a modulo by zero, and level 0, which is a multiple of every size. With size 5,
    // level 10 is new while the last announced level is 5, but not once it is 10.
    if (miniWorldSize < 1 || levelIdx < 1) return false;
    return levelIdx % miniWorldSize == 0 && levelIdx != lastLevelWorldUnlocked;
}

bool IsLaterDay(engine::DateTime last, engine::DateTime now) {
    // Calendar dates, not days of the month: the 31st is followed by the 1st.
    return last.Date() < now.Date();
}

StartScreenDecision Decide(const StartScreenInputs& in) {
    StartScreenDecision d;
    if (in.showIS && in.gameSeconds >= in.secondsBeforeFirstInterstitial) {
        d.step = Step::Interstitial;
        return d;
    }
    const bool newWorld = IsNewWorld(in.levelIdx, in.miniWorldSize, in.lastLevelWorldUnlocked);
    const bool missionCandidate = in.missionPopupHidden &&
                                  (in.missionRewardToClaim || in.showMissionsFirstTimeToday) &&
                                  !in.dailyMissionPopUpShown && in.levelIdx > 1;
    bool showReward = in.fromGameplay && in.rewardPopupHidden && in.rewardClaimable && !in.dailyRewardPopUpShown &&
                      in.levelIdx > 3;
    // The first claimable reward of a day skips the gameplay, level and pop-up conditions above.
    // The mark is set apart from the step, so it can come with a different step.
    if (in.rewardClaimable && IsLaterDay(in.firstTimeDailyRewardsShownToday, in.now)) {
        d.markFirstRewardOfDay = true;
        showReward = true;
    }
    const bool showMissions = missionCandidate && in.fromGameplay &&
                              in.now >= in.lastDailyMissionPopupSeen.AddSeconds(in.dailyMissionShowCoolDown);
    // The order of these tests is the priority.
    if (in.popupOpen) d.step = Step::WaitForPopups;
    else if (newWorld && in.fromGameplay) d.step = Step::NewWorld;
    else if (showReward) d.step = Step::DailyReward;
    else if (showMissions) d.step = Step::DailyMissions;
    else d.step = Step::StartScreen;
    return d;
}

const char* StepName(Step step) {
    switch (step) {
        case Step::Interstitial: return "interstitial";
        case Step::WaitForPopups: return "wait for pop-ups";
        case Step::NewWorld: return "new world";
        case Step::DailyReward: return "daily reward";
        case Step::DailyMissions: return "daily missions";
        case Step::StartScreen: return "start screen";
    }
    return "?";
}

}  // namespace Nivra::StartScreenSequence
