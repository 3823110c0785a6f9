/*
 * Picks the economy values in force: a registered source first, then the live game controller,
 * then the struct's defaults.
 */
#include "gameplay/IceEconomy.h"

#include "frame/GameController.h"

namespace Nivra {

IceEconomy IceEconomy::Current() {
    // Returned by value, so callers hold a snapshot.
    if (active_) return *active_;
    IceEconomy live;
    if (const GameController* game = GameController::Instance()) {
        live.CollectibleValue = game->CollectibleValue;
        live.MegaCollectibleMultiplier = game->MegaCollectibleMultiplier;
        live.PlayerScale = game->PlayerScale;
    }
    return live;
}

}  // namespace Nivra
