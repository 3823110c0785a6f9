/*
 * Runs the daily-missions pop-up: opening and closing, the gift panel, the gift claim and the
 * countdown. Show activates the root first and refreshes afterwards. RefreshProgression reads the
 * missions from the game and the gift name from the save, redraws the panel and tells whether the
 * gift can be taken. A claim goes through the game controller, launches coins if the balance rose,
 * and redraws. EarningCoins is raised by FlyCoins and lowered when the flight's clean-up runs;
 * Hide leaves the panel up while it is set.
 */
#include "ui/meta/daily/DailyMissionPopup.h"

#include <algorithm>
#include <string>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/DailyRewardRules.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/CharacterSkinObject.h"
#include "ui/meta/daily/DailyCoinFlight.h"
#include "ui/meta/daily/DailyPanels.h"
#include "ui/meta/daily/MissionTile.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/popups/DarkBG.h"
#include "ui/widgets/AdButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
// Accepts null, so callers can pass an empty handle's object straight in.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// A claimed mission counts as done even if Complete() no longer says so.
bool Done(const DailyMissionProgression& p) { return p.Complete() || p.claimed; }
}  // namespace

std::array<MissionTile*, 3> DailyMissionPopup::Tiles() const { return {Mission1.Get(), Mission2.Get(), Mission3.Get()}; }

// Asks for the state in the hierarchy, so a root that is switched on under a hidden parent counts
// as hidden.
bool DailyMissionPopup::IsShown() const {
    engine::GameObject* root = Root.Get();
    return root && root->activeInHierarchy();
}

void DailyMissionPopup::Bind() {
    // A second pass would subscribe the handlers again, and one press would then run them twice.
    if (bound_) return;
    bound_ = true;
    if (CustomButton* cross = CrossButton.Get()) Subscribe(cross->OnButtonClicked, [this] { Hide(); });
    if (AdButton* prize = ClaimPrizeButton.Get()) {
        // The trigger only gives the press feedback; the claim itself hangs on OnButtonClicked
        // below.
        Subscribe(prize->OnAdTriggered, [this] {
            UIUtility::OnButtonClicked(ClaimGiftButton.Get() ? ClaimGiftButton->transform() : nullptr);
        });
        Subscribe(prize->OnButtonClicked, [this] { OnClaimPrizeClicked(); });
    }
    for (MissionTile* tile : Tiles())
        if (tile) tile->BindButtons();
    // Opens the pop-up from the console (and --exec), once the game has started.
    engine::DebugConsole::Main().Register("ShowDailyMissions", this, [this] {
        // Before the game is initialized there are no missions to read, so the request is
        // remembered and Update opens the pop-up later.
        if (GameManagerBase::IsGameInitialized()) Show();
        else showWhenReady_ = true;
    });
}

// The console command captures `this`, so it must go before the component does.
void DailyMissionPopup::OnDestroy() { engine::DebugConsole::Main().UnregisterOwner(this); }

void DailyMissionPopup::Show() {
    if (UIController* ui = UIController::Instance()) {
        ui->DailyMissionPopUpShown = true;
        ui->DailyButtonOpened = false;
        ui->LastDailyMissionPopupSeen = engine::DateTime::Now();
    }
    UIUtility::OnPopupShow();
    engine::GameObject* root = Root.Get();
    // Has to come before RefreshProgression: the gift skin is filmed only when IsShown() is true,
    // which needs an active root.
    DailyPanels::Enter(root);
    // Shown again while open (the console, a second call) keeps one entry in the backdrop's stack.
    if (DarkBG* bg = DarkBG::Instance(); bg && root && bg->Count(root) == 0) bg->Subscribe(root);
    _updateTimer = true;
    GameController* game = GameController::Instance();
    // By now the root is active and in the backdrop's stack, so a plain return would leave a panel
    // without missions on screen.
    if (!game || game->GetDailyMissions().empty()) {
        engine::Log::Warning("Daily> no missions to show");
        Hide();
        return;
    }
    DailyPanels::LeaveStartScreen();
    DailyPanels::PopInLater(TitleText.Get(), {1, 0.1f, 1}, 0.2f, Life());
    DailyPanels::PopInLater(CrossButton.Get() ? CrossButton->gameObject() : nullptr, {0.1f, 0.1f, 0.1f}, 0.2f,
                            Life());
    RefreshProgression(false);
    UpdateTimer();
    engine::Log::Info("Daily> missions shown");
}

void DailyMissionPopup::Hide() {
    _updateTimer = false;
    if (EarningCoins) return;
    engine::GameObject* root = Root.Get();
    SetShown(root, false);
    if (DarkBG* bg = DarkBG::Instance(); bg && root) bg->Unsubscribe(root);
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) booth->Close3DSkin();
    UIUtility::OnButtonClicked(CrossButton.Get() ? CrossButton->transform() : nullptr);
    DailyPanels::BackToStartScreen();
}

// Works in three steps: the gift panel (skin or coins), the tiles, then one of three end states:
// claimed, in progress or claimable. Only the last returns true. With `dontRefreshSkin` set, a
// skin already on display is not sent to the booth again.
bool DailyMissionPopup::RefreshProgression(bool dontRefreshSkin) {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    const std::vector<DailyMissionProgression> missions =
        game ? game->GetDailyMissions() : std::vector<DailyMissionProgression>();
    // An empty optional means no gift, while a name that finds no skin still means a prize; the
    // two cases are told apart below.
    const std::optional<std::string> giftName = save ? save->dailyMissionsGift : std::nullopt;
    std::shared_ptr<SkinObject> skin = giftName ? ShopManager::GetSkinWithName(*giftName) : nullptr;

    SkinPhotoBooth* booth = SkinPhotoBooth::Instance();
    if (skin) {
        // An index without a row hides the badge and leaves the outline in its previous colour.
        const SkinRarity* row = DailyPanels::RarityRow(skin->Rarity);
        if (row) {
            DailyPanels::ShowRarity(RarityBox.Get(), *row);
            if (engine::ui::Image* outline = GiftOutline.Get()) outline->SetColor(row->TextColor);
        } else if (Nivra::RarityBox* box = RarityBox.Get()) {
            box->gameObject()->SetActive(false);
        }
        SetShown(GiftBGPicto.Get() ? GiftBGPicto->gameObject() : nullptr, true);
        SetShown(CoinLayout.Get(), false);
        // Hidden (a badge check), the booth stays with whoever films now.
        if (!dontRefreshSkin && booth && GiftBGPicto.Get() && IsShown())
            booth->Display3DSkin(skin, GiftBGPicto->color(), Skin3DDiplayMode::Classic);
    } else {
        SetShown(GiftBGPicto.Get() ? GiftBGPicto->gameObject() : nullptr, false);
        if (Nivra::RarityBox* box = RarityBox.Get()) box->gameObject()->SetActive(false);
        if (booth && IsShown()) booth->Close3DSkin();
        SetShown(CoinLayout.Get(), true);
        // A stored name the shop no longer knows is a coin prize; no name is no prize.
        if (engine::ui::Text* coins = CoinLayoutText.Get()) {
            coins->gameObject()->SetActive(giftName.has_value());
            if (game) coins->SetText(std::to_string(game->DailyRewardsDefinition.NoSkinCoins));
        }
    }

    for (MissionTile* tile : Tiles())
        if (tile) tile->Refresh();

    int done = 0;
    // A slot without a mission counts as done. With two missions, one of them finished, the sum is
    // 1 + 0 + 1 = 2.
    for (size_t i = 0; i < 3; ++i) done += i >= missions.size() || Done(missions[i]);

    // An unlocked gift skin shows the claimed state whatever the mission count is, because this
    // test comes before the one on `done`.
    const bool owned = skin && ShopManager::IsSkinUnlocked(skin.get());
    // No gift at all: once all three are done the panel reads as claimed.
    const bool nothingToGive = !giftName && done >= 3;
    if (owned || nothingToGive) {
        SetShown(ClaimedBG.Get(), true);
        SetShown(ExplanationText.Get(), false);
        SetShown(ProgressionBarRoot.Get(), false);
        SetShown(ClaimGiftButton.Get(), false);
        return false;
    }
    if (done < 3) {
        SetShown(ClaimedBG.Get(), false);
        SetShown(ExplanationText.Get(), true);
        SetShown(ProgressionBarRoot.Get(), true);
        SetShown(ClaimGiftButton.Get(), false);
        // Two missions done give a fill of 2/3, about 0.67, and the text "2/3".
        DailyPanels::ShowFill(ProgresionImage.Get(), static_cast<float>(done) / 3.0f);
        if (engine::ui::Text* t = ProgressionText.Get()) t->SetText(std::to_string(done) + "/3");
        return false;
    }
    SetShown(ClaimedBG.Get(), false);
    SetShown(ExplanationText.Get(), false);
    SetShown(ProgressionBarRoot.Get(), false);
    // Reached only with all three done and a gift name whose skin is not unlocked. A name unknown
    // to the shop also ends here, as `skin` is null and `owned` therefore false.
    SetShown(ClaimGiftButton.Get(), true);
    if (AdButton* prize = ClaimPrizeButton.Get()) prize->RefreshAdAvailable();
    return true;
}

bool DailyMissionPopup::IsRewardToClaim() {
    // Not a pure query: it redraws the whole panel and refreshes the tiles before they are asked
    // below.
    bool any = RefreshProgression(false);
    for (MissionTile* tile : Tiles())
        if (tile && tile->IsReadyToClaim()) any = true;
    return any;
}

void DailyMissionPopup::OnClaimPrizeClicked() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    UIUtility::OnButtonClicked(ClaimGiftButton.Get() ? ClaimGiftButton->transform() : nullptr);
    // A second press, or a gift already taken: nothing is claimed or reported.
    if (!game->IsDailyMissionsGiftClaimable()) {
        engine::Log::Info("Daily> no gift to claim");
        RefreshProgression(true);
        return;
    }
    const std::optional<std::string> giftName = save->dailyMissionsGift;
    std::shared_ptr<SkinObject> skin = giftName ? ShopManager::GetSkinWithName(*giftName) : nullptr;
    if (skin) {
        // The tracking id is the skin's name without spaces, so "Sky Blue" is sent as "SkyBlue".
        std::string id = skin->Name;
        id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
        // The type decides the event: whatever is not a character skin is reported as a ramp.
        const bool character = dynamic_cast<const CharacterSkinObject*>(skin.get()) != nullptr;
        TrackingManager::LogAppEvent(character ? "RVUnlockSkin" : "RVUnlockRamp", std::nullopt,
                                     TrackingManager::Dimensions{{"id", id}});
        TrackingManager::LogAppEvent("RVUnlock", std::nullopt, TrackingManager::Dimensions{{"id", id}});
    }
    // Read before the claim, which may credit coins; the comparison afterwards tells a coin gift
    // from a skin, so a skin launches no coins.
    const int coinsBefore = save->CurrencyAmount;
    // The unlock (or the coins of a gift the shop lost) is saved at once.
    if (!game->ClaimDailyMissionsGift()) {
        engine::Log::Warning("Daily> the gift could not be claimed");
        RefreshProgression(true);
        return;
    }
    if (save->CurrencyAmount > coinsBefore) FlyCoins(GiftCoinRoot.Get());
    RefreshProgression(true);
}

void DailyMissionPopup::FlyCoins(engine::ui::RectTransform* from) {
    EarningCoins = true;
    // Each flight shares `coinsLanding_`, so a new one cancels the earlier clean-up and the flag
    // drops only when the latest flight lands. Life() ties the callback, which captures `this`, to
    // this component.
    DailyCoinFlight::Launch(from, Life(), coinsLanding_, [this] { EarningCoins = false; });
}

void DailyMissionPopup::Update() {
    if (!GameManagerBase::IsGameInitialized()) return;
    if (showWhenReady_) {
        // Cleared before the call so that the pop-up opens once and not on every frame.
        showWhenReady_ = false;
        Show();
    }
    if (_updateTimer) UpdateTimer();
}

void DailyMissionPopup::UpdateTimer() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    engine::ui::Text* text = NextMissionTimer.Get();
    if (!game || !save || !text) return;
    const engine::TimeSpan interval = engine::TimeSpan::FromHours(game->DailyMissionsIntervalHours);
    // The countdown runs from the start stored in the save. With an interval of 24 hours and 5
    // elapsed, the text shows the remaining 19.
    const engine::TimeSpan elapsed = engine::DateTime::Now() - save->dailyMissionsStart;
    // At or past the interval the text is left as it was.
    if (elapsed < interval)
        text->SetText(LocalizationManager::FormatText("NewMissionsIn", {FormatCountdown(interval - elapsed)}));
}

}  // namespace Nivra
