// The between-levels interstitial request.
#include "engine/core/Log.h"
#include "frame/GameController.h"
#include "services/AdsManager.h"

namespace Nivra {

// A true return means the request was handed to the ad service, not that an ad was shown; the
// callback brings that result. On the early exits the callback gets false before the method
// returns.
bool GameController::TryShowInterstitial(AfterVideoCallback callback) {
    const NivraSave* save = GameSave();
    if (!save || save->LevelIdx < ISFirstLevel) {
        if (callback) callback(false);
        return false;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::Log::Warning("GameController> no ad service for the interstitial");
        if (callback) callback(false);
        return false;
    }
    ads->ShowInterstitial("betweenLevels", [callback](bool success) {
        if (callback) callback(success);
    });
    return true;
}

}  // namespace Nivra
