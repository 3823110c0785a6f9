// The screen controller's back-button chain: the first open element in a
// fixed order takes the press; on the start screen the base rule comes last.
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "frame/GameController.h"
#include "services/AdsManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/popups/DarkBG.h"

namespace Nivra {

namespace {
// Logs `line` and acts on the step when it shows; true when it did.
bool Take(const UIController::BackStep& step, const char* line) {
    if (!step.IsOpen()) return false;
    if (line) engine::Log::Info(line);
    if (step.close) step.close();
    return true;
}
}  // namespace

void UIController::WireBackSteps() {
    // The start screen's own elements; the other screens fill in theirs.
    engine::Handle<UIController> self(this);
    BackSteps.dailyButtons.isOpen = [self] { return self.Get() && self->DailyButtonOpened; };
    BackSteps.dailyButtons.close = [self] {
        if (UIController* ui = self.Get()) ui->OnDailyButtonQuitClicked();
    };
    BackSteps.newWorld.isOpen = [self] {
        const engine::GameObject* screen = self.Get() ? self->NewWorldScreen.Get() : nullptr;
        return screen && screen->activeInHierarchy();
    };
    BackSteps.newWorld.close = [self] {
        if (UIController* ui = self.Get()) ui->OnNewWorldUnlockClicked();
    };
}

void UIController::HandleBackButton() {
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsInAd()) return;
    if (BackSteps.tutoVideo.IsOpen() && TutoVideoClosable && TutoVideoClosable())
        Take(BackSteps.tutoVideo, "Try To Close Tuto PopUp");
    if (GameController* game = GameController::Instance(); game && game->IsLevelPlaying) return;
    ShopManager* shop = ShopManager::Instance();
    if ((shop && shop->IsOpened) || BackSteps.shop.IsOpen()) {
        engine::Log::Info("Try To Close Shop");
        if (BackSteps.shop.close) BackSteps.shop.close();
        return;
    }
    if (DarkBG* bg = DarkBG::Instance(); bg && bg->OnBackButtonClicked()) return;
    if (Take(BackSteps.dailyButtons, nullptr)) return;
    if (Take(BackSteps.newWorld, "Try To Close NewWorld")) return;
    if (Take(BackSteps.revive, "Try To Close Revive")) return;
    if (Take(BackSteps.endScreen, "Try To Close EndScreen")) return;
    if (Take(BackSteps.endLevelSkin, "Try To Close New Skin End")) return;
    if (Take(BackSteps.chestRoom, nullptr)) return;
    if (Take(BackSteps.newSkin, "Try To Close New Skin")) return;
    if (Take(BackSteps.consent, "Try To Close GDPR PopUp")) return;
    if (_currentScreen != ScreenType::StartScreen) return;
    engine::Log::Info("Try To Close Base");
    IdleUI::HandleBackButton();
}

}  // namespace Nivra
