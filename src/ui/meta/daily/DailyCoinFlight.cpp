/*
 * Plays a coin flight in a fixed order: cancel the previous clean-up, clear leftover coins, start
 * the sound and the new coins, then book one clean-up.
 */
#include "ui/meta/daily/DailyCoinFlight.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/SimpleSoundManager.h"
#include "ui/UIController.h"

namespace Nivra::DailyCoinFlight {

void Launch(engine::ui::RectTransform* from, engine::LifeToken life, engine::DelayedCallHandle& pending,
            std::function<void()> landed) {
    // The cancelled call takes its own `landed` with it, so that callback does not run.
    engine::DelayedCalls::Main().Kill(pending);
    UIController* ui = UIController::Instance();
    if (ui) {
        ui->ClearFlyingCoins();
        ui->FlyingCoins.clear();
    }
    SimpleSoundManager::PlaySound("Coins", 0.3f);
    if (ui)
        for (int i = 0; i < kCoins; ++i)
            if (engine::GameObject* coin = ui->FlyCoin(from, ui->CurrencyRoot.Get(), i * kStagger, kFlight))
                ui->FlyingCoins.emplace_back(coin);
    // Booked even without a controller: no coins fly then, but `landed` still gets its turn.
    pending = engine::DelayedCalls::Main().Call(
        kCleanUp,
        [landed = std::move(landed)] {
            if (UIController* u = UIController::Instance()) u->ClearFlyingCoins();
            if (landed) landed();
        },
        true, std::move(life));
}

}  // namespace Nivra::DailyCoinFlight
