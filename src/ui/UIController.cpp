/*
 * Switches between the game's screens and decides what the player meets before the start screen
 * proper. Awake sets clocks and commands; Init needs a GameController, follows its level events
 * and opens the start screen. ShowScreen toggles the screen roots and passes the start screen to
 * InitStartScreen, which collects its inputs, asks StartScreenSequence for one step and carries
 * out that step alone. After an interstitial, a wait for pop-ups or the new-world card the
 * sequence runs again, until ShowStartScreenItself ends it. Those late returns compare
 * _currentScreen first, so they leave another screen alone.
 */
#include "ui/UIController.h"

#include <algorithm>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "services/SimpleSoundManager.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/screens/StartScreenSequence.h"
#include "ui/tutorial/MiniMap.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

namespace {
void SetActive(const engine::Handle<engine::GameObject>& h, bool active) {
    // An unset or dead handle is skipped, so a scene may leave out parts of the interface.
    if (engine::GameObject* go = h.Get()) go->SetActive(active);
}
bool IsActive(const engine::Handle<engine::GameObject>& h) {
    const engine::GameObject* go = h.Get();
    // Asks for the whole hierarchy: an object that is on under a parent that is off counts as
    // inactive.
    return go && go->activeInHierarchy();
}
}  // namespace

UIController* UIController::Instance() { return engine::SingleInstance<UIController>::Get(); }

void UIController::Awake() {
    // The base goes first: it finds the device type that Init reads and registers its own
    // commands. IdleUI::Instance and UIController::Instance then both lead to this object.
    IdleUI::Awake();
    engine::SingleInstance<UIController>::Set(this);
    // The clocks are replaceable functions. InitStartScreen falls back to the same two sources
    // when one is empty.
    GameClock = [] { return engine::Time::timeAsDouble(); };
    LocalNow = [] { return engine::DateTime::Now(); };
    RegisterCommands();
    SetActive(BoostBarRoot, false);
}

void UIController::OnDestroy() {
    engine::DebugConsole::Main().UnregisterOwner(this);
    engine::SingleInstance<UIController>::Clear(this);
    // The base goes last, undoing Awake in reverse order.
    IdleUI::OnDestroy();
}

void UIController::RegisterCommands() {
    auto& console = engine::DebugConsole::Main();
    console.Register("HideHeader", this, &UIController::HideHeader);
    console.Register("HideUI", this, &UIController::HideUI);
    console.Register("ShowUI", this, &UIController::ShowUI);
    console.Register("ResetMissions", this, &UIController::ResetMissions);
    // The commands count missions from 1, CompleteMission from 0.
    console.Register("CompleteMission1", this, [this] { CompleteMission(0); });
    console.Register("CompleteMission2", this, [this] { CompleteMission(1); });
    console.Register("CompleteMission3", this, [this] { CompleteMission(2); });
    console.Register("CompleteAllMissions", this, &UIController::CompleteAllMissions);
    console.Register("ResetDailyRewards", this, &UIController::ResetDailyRewards);
}

void UIController::Init() {
    GameController* game = GameController::Instance();
    if (!game) {
        engine::Log::Warning("UI> no game controller to follow");
        return;
    }
    // Init may run more than once on the same game. Without this removal each level event would
    // reach the handlers twice.
    if (subscribedTo_ == game) {
        game->OnLevelStarted.RemoveOwner(this);
        game->OnLevelFailed.RemoveOwner(this);
        game->OnLevelEnded.RemoveOwner(this);
        game->OnCrossTheLine.RemoveOwner(this);
    }
    subscribedTo_ = game;
    // Done before ShowScreen below, because the start screen asks the shop whether to show its
    // badge.
    if (ShopManager* shop = ShopManager::Instance()) shop->Init();
    // Tied to this component: a reloaded scene never calls a destroyed one.
    Subscribe(game->OnLevelStarted, [this](std::optional<float> v) { Instance_OnLevelStarted(v); });
    Subscribe(game->OnLevelFailed, [this](std::optional<float> v) { Instance_OnLevelFailed(v); });
    Subscribe(game->OnLevelEnded, [this](std::optional<float> v) { Instance_OnLevelEnded(v); });
    Subscribe(game->OnCrossTheLine, [this](std::optional<float> v) { Instance_OnCrossTheLine(v); });
    WireBackSteps();
    // The level's progress bar shows with the game screen's header, under its
    // counters; it stays active (it measures itself), only faded out.
    if (Nivra::MiniMap* miniMap = game->MiniMap.Get()) {
        // The bar's height is -178, and with the default IphoneXHeaderOffset of -90 it becomes
        // -268 on the tall shape. Only y is set, so a repeated Init gives the same place.
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(miniMap))
            rect->SetAnchoredPosition(
                {rect->anchoredPosition().x, -178 + (deviceType() == DeviceType::iPhoneX ? IphoneXHeaderOffset : 0)});
        engine::GameObject* go = miniMap->gameObject();
        // An existing group is reused, so another Init does not add a second one. ShowUI and
        // HideHeader fade the bar through it.
        auto* group = go->GetComponent<engine::ui::CanvasGroup>();
        MiniMapGroup = group ? group : go->AddComponent<engine::ui::CanvasGroup>();
    }
    initialized_ = true;
    if (const NivraSave* save = GameController::GameSave()) RefreshCurrency(save->CurrencyAmount);
    ShowTutoHand(false);
    ShowScreen(ScreenType::StartScreen, false, true);
}

void UIController::ShowScreen(ScreenType screen, bool showIS, bool fromGameplay) {
    // Kept because _currentScreen changes before the end screen is told that it was left.
    const ScreenType previous = _currentScreen;
    _currentScreen = screen;
    // Left for the start screen or the chest room by a way that is not its own (a
    // console command, a script): the end screen closes its offer and timers. A
    // revive goes on to the game screen and keeps them.
    if (previous == ScreenType::EndScreen && (screen == ScreenType::StartScreen || screen == ScreenType::ChestRoom))
        OnEndScreenLeft();
    lastShowIS_ = showIS;
    // Drops a wait left by an earlier start screen, so LateUpdate does not restart a sequence that
    // no longer applies.
    waitingForPopups_ = false;
    engine::Log::Info("UI> screen " + std::to_string(static_cast<int>(screen)));
    // The shop button's wiggle belongs to the start screen.
    if (screen != ScreenType::StartScreen) {
        // The pending wiggle is cancelled, and one already running is brought to its end so the
        // button is not left half turned.
        engine::DelayedCalls::Main().Kill(wiggleCall_);
        wiggleCall_ = {};
        if (engine::GameObject* wiggle = ShopButtonWiggleRoot.Get()) engine::DOComplete(wiggle->transform());
    }
    SetActive(GameScreen, screen == ScreenType::GameScreen);
    SetActive(StartScreen, screen == ScreenType::StartScreen);
    SetActive(EndScreen, screen == ScreenType::EndScreen);
    // The chest room is only switched off here; its case below switches it on and then shows it.
    if (ChestRoom* room = ChestRoomRoot.Get(); room && screen != ScreenType::ChestRoom)
        room->gameObject()->SetActive(false);
    if (CurrencyRoot.Get()) CurrencyRoot->gameObject()->SetActive(screen != ScreenType::GameScreen);
    Nivra::WorldMap* map = WorldMap.Get();
    switch (screen) {
        case ScreenType::GameScreen: {
            SetActive(KeyRoot, false);
            SetKeyRootPos(-90);
            const NivraSave* save = GameController::GameSave();
            // LevelIdx counts from 0, so index 4 reads as level 5. Without a save the text says
            // level 1.
            if (engine::ui::Text* text = LevelText.Get())
                text->SetText(LocalizationManager::FormatText("LevelX", {std::to_string(save ? static_cast<long long>(save->LevelIdx) + 1 : 1)}));
            shownIce_ = -1;
            RefreshIce();
            ShowUI();
            break;
        }
        case ScreenType::StartScreen:
            // StartScreen was switched on above, but the sequence may take it off again until its
            // earlier steps are done.
            InitStartScreen(showIS, fromGameplay);
            break;
        case ScreenType::EndScreen:
            SetKeyRootPos(-195);
            RefreshKeyDisplay();
            if (map) map->Show(false);
            ShowSettingsButton(false);
            HideHeader();
            break;
        case ScreenType::ChestRoom:
            if (ChestRoom* room = ChestRoomRoot.Get()) {
                // Activated before Show, so that Show works on a live object.
                room->gameObject()->SetActive(true);
                room->Show();
            }
            if (map) map->Close();
            ShowSettingsButton(false);
            HideHeader();
            break;
    }
}

// Runs one step of the sequence per call. Decide is asked twice: first with just the timing
// inputs, to see whether an interstitial is due, then with everything filled in.
void UIController::InitStartScreen(bool showIS, bool fromGameplay) {
    InMenu = false;
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    StartScreenInputs in;
    in.showIS = showIS;
    in.fromGameplay = fromGameplay;
    in.gameSeconds = GameClock ? GameClock() : engine::Time::timeAsDouble();
    in.secondsBeforeFirstInterstitial = game ? game->SecondsBeforeFirstInterstitial : 30;
    // The interstitial comes first and alone: the sequence runs again after it.
    if (StartScreenSequence::Decide(in).step == StartScreenDecision::Step::Interstitial && game) {
        ++interstitialRequests_;
        // A handle and not `this`, since the callback may come after this component is gone.
        engine::Handle<UIController> self(this);
        engine::Log::Info("UI> start screen: interstitial first");
        // The result is ignored: shown or not, the sequence goes on. It passes showIS as false, so
        // this round does not ask for another interstitial, and a player who has moved to a
        // different screen is left there.
        game->TryShowInterstitial([self, fromGameplay](bool) {
            if (UIController* ui = self.Get(); ui && ui->_currentScreen == ScreenType::StartScreen)
                ui->InitStartScreen(false, fromGameplay);
        });
        return;
    }
    // Everything is switched off first, so each step below turns on only what it needs and nothing
    // from the previous step stays visible.
    SetActive(StartScreen, false);
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Close();
    ShowSettingsButton(false);
    SetActive(TutoScreen, false);
    SetActive(TapToPlayText, false);
    SetActive(NewWorldScreen, false);
    SetActive(DailyButtonsRoot, false);
    SetActive(DailyButtonsActivator, false);
    SetActive(ShopButton, false);
    SetActive(CoinRoot, false);
    SetActive(KeyRoot, false);
    HideHeader();

    Nivra::DailyMissionPopup* missions = DailyMissionPopup.Get();
    Nivra::DailyRewardPopup* rewards = DailyRewardPopup.Get();
    in.popupOpen = IsPopupOpened();
    in.levelIdx = save ? save->LevelIdx : 0;
    // Without a game the world size is -1; the division for the world's name further down
    // therefore asks for at least 1.
    in.miniWorldSize = game ? game->MiniWorldSize : -1;
    in.lastLevelWorldUnlocked = save ? save->LastLevelWorldUnlocked : 0;
    // A missing pop-up counts as hidden with nothing to claim.
    in.missionPopupHidden = !missions || !missions->IsShown();
    in.missionRewardToClaim = missions && missions->IsRewardToClaim();
    in.showMissionsFirstTimeToday = ShowDailyMissionsForFirstTimeToday;
    in.dailyMissionPopUpShown = DailyMissionPopUpShown;
    in.rewardPopupHidden = !rewards || !rewards->IsShown();
    in.rewardClaimable = rewards && rewards->IsRewardToClaim(true);
    in.dailyRewardPopUpShown = DailyRewardPopUpShown;
    in.now = LocalNow ? LocalNow() : engine::DateTime::Now();
    in.firstTimeDailyRewardsShownToday = save ? save->FirstTimeDailyRewardsShownToday : engine::DateTime::MaxValue();
    in.lastDailyMissionPopupSeen = LastDailyMissionPopupSeen;
    in.dailyMissionShowCoolDown = DailyMissionShowCoolDown;
    const StartScreenDecision d = StartScreenSequence::Decide(in);
    if (d.markFirstRewardOfDay && save && game) {
        // Stores the same moment that Decide was given and saves at once, so the mark survives if
        // the game is closed here.
        save->FirstTimeDailyRewardsShownToday = in.now;
        game->SaveGame();
    }
    engine::Log::Info(std::string("UI> start screen: ") + StartScreenSequence::StepName(d.step));
    using Step = StartScreenDecision::Step;
    switch (d.step) {
        case Step::Interstitial:  // handled above
        // An interstitial step gets here only when there is no game to show it. It then shares the
        // wait, and LateUpdate reruns the sequence with showIS false.
        case Step::WaitForPopups:
            waitingForPopups_ = true;  // LateUpdate restarts the sequence once none is open
            return;
        case Step::NewWorld:
            if (Nivra::WorldMap* map = WorldMap.Get()) map->Refresh(false);
            SetActive(NewWorldScreen, true);
            if (engine::GameObject* screen = NewWorldScreen.Get()) {
                // The card's "Clicked" flag off: it pops in.
                screen->transform()->SetLocalScale({0.6f, 0.6f, 1});
                engine::DOScale(screen->transform(), engine::Vector3(1, 1, 1), 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
            }
            // The division drops the remainder: level index 20 with 10 levels per world gives 2,
            // shown as world 3.
            if (engine::ui::Text* name = NewWorldNameText.Get(); name && in.miniWorldSize >= 1)
                name->SetText(LocalizationManager::FormatText("WorldX", {std::to_string(static_cast<long long>(in.levelIdx / in.miniWorldSize) + 1)}));
            if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->Play("WorldUnlocked", false, 0.5f, 1);
            if (save && game) {
                // Recorded when the card appears, not when it is clicked. The rerun after the
                // click hands Decide the new value, and a restart in between finds it saved.
                save->LastLevelWorldUnlocked = save->LevelIdx;
                game->SaveGame();
            }
            // The sequence rests here until OnNewWorldUnlockClicked takes it up again.
            return;
        default:
            break;
    }
    // Only the remaining steps show keys and coins: the two daily pop-ups and the start screen
    // itself.
    SetKeyRootPos(-195);
    RefreshKeyDisplay();
    SetActive(KeyRoot, true);
    SetActive(CoinRoot, true);
    if (d.step == Step::DailyReward) {
        if (rewards) rewards->Show();
        return;
    }
    if (d.step == Step::DailyMissions) {
        if (missions) missions->Show();
        // Cleared once the pop-up has been asked for, so the next run of the sequence no longer
        // counts as the first time today.
        ShowDailyMissionsForFirstTimeToday = false;
        return;
    }
    ShowStartScreenItself();
}

void UIController::ShowStartScreenItself() {
    // The sequence is over. Both flags go back to false so that the next visit starts afresh.
    DailyMissionPopUpShown = false;
    DailyRewardPopUpShown = false;
    SetActive(StartScreen, true);
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Show(false);
    PopStartButtons(0.2f);
    ShowSettingsButton(true);
    bool shopBadge = false;
    if (ShopManager* shop = ShopManager::Instance()) {
        const int page = shop->EnoughMoneyToBuyFromPage();
        // Only pages 0 and 1 light the badge; any other result leaves it dark and the button
        // still.
        shopBadge = page == 0 || page == 1;
    }
    SetActive(ShopNotifRoot, shopBadge);
    if (shopBadge) WiggleShopButton(0.7f);
    Nivra::DailyMissionPopup* missions = DailyMissionPopup.Get();
    Nivra::DailyRewardPopup* rewards = DailyRewardPopup.Get();
    const bool missionBadge = missions && missions->IsRewardToClaim();
    const bool rewardBadge = rewards && rewards->IsRewardToClaim(false);
    SetActive(DailyMissionsNotif, missionBadge);
    SetActive(DailyRewardNotif, rewardBadge);
    SetActive(DailyGlobalNotif, missionBadge || rewardBadge);
    // The invitation to tap would compete with an open pop-up, so both hints wait until none is
    // registered.
    const bool noPopUp = !IsPopupOpened();
    SetActive(TutoScreen, noPopUp);
    SetActive(TapToPlayText, noPopUp);
    // Must come last: it may switch off TutoScreen, which was possibly switched on just above.
    RefreshNotBuilt();
}

// A level that failed to build cannot start: the screen says so instead of inviting a tap.
void UIController::RefreshNotBuilt() {
    const GameController* game = GameController::Instance();
    // With no game there is nothing to report, so the level counts as built and the notice stays
    // hidden.
    const bool built = !game || game->LevelBuilt();
    engine::GameObject* notBuilt = NotBuiltText.Get();
    if (notBuilt) {
        notBuilt->SetActive(!built && _currentScreen == ScreenType::StartScreen);
        if (!built) {
            const NivraSave* save = GameController::GameSave();
            if (auto* text = notBuilt->GetComponent<engine::ui::Text>())
                text->SetText(LocalizationManager::FormatText("LevelXNotBuilt",
                                                              {std::to_string(save ? static_cast<long long>(save->LevelIdx) + 1 : 1)}));
        }
    }
    if (CustomButton* play = PlayButton.Get()) play->gameObject()->SetActive(built);
    // Not even a click (which would save): nothing can start.
    if (CustomButton* area = TapToPlayArea.Get()) area->SetIsClickable(built);
    // Only ever switches off. Whether the hint may show is decided in ShowStartScreenItself.
    if (!built) SetActive(TutoScreen, false);
}

void UIController::OnStartScreenClicked(bool revived) {
    if (InMenu) return;
    GameController* game = GameController::Instance();
    if (!game || !game->LevelBuilt()) return;  // the start screen says why
    // The screen changes before the level starts, so Instance_OnLevelStarted finds the game screen
    // already current and does not switch it again.
    ShowScreen(ScreenType::GameScreen, true, false);
    game->StartLevel(revived);
}

void UIController::OnEndScreenButton(ScreenType screen) {
    if (GameController* game = GameController::Instance()) game->OnEndScreenClicked(screen);
}

void UIController::OnNewWorldUnlockClicked() {
    engine::GameObject* screen = NewWorldScreen.Get();
    // Clicks that arrive when the card is already off are ignored; they would restart the
    // sequence.
    if (!screen || !screen->activeSelf()) return;
    // "Clicked": the card goes, then the sequence goes on.
    engine::DOScale(screen->transform(), engine::Vector3(0.01f, 0.01f, 1), 0.3f).SetEase(engine::Ease::InBack).SetUpdate(true);
    engine::Handle<UIController> self(this);
    // The shrink takes 0.3 s and this call comes at 0.4 s, so the card has finished before it is
    // switched off. Its small scale does no harm, since the next new-world step sets 0.6 before it
    // pops in.
    engine::DelayedCalls::Main().Call(0.4f, [self] {
        UIController* ui = self.Get();
        if (!ui) return;
        SetActive(ui->NewWorldScreen, false);
        // If the player has moved on during the delay, the card is still hidden but the sequence
        // is not restarted.
        if (ui->_currentScreen == ScreenType::StartScreen) ui->InitStartScreen(false, true);
    }, false, Life());
}

void UIController::Update() { IdleUI::Update(); }

void UIController::LateUpdate() {
    if (waitingForPopups_ && !IsPopupOpened()) {
        // Cleared before the restart, because InitStartScreen may set it again if the sequence has
        // to wait once more.
        waitingForPopups_ = false;
        if (_currentScreen == ScreenType::StartScreen) InitStartScreen(false, true);
    }
    if (_currentScreen == ScreenType::StartScreen && initialized_) {
        // The notice should be on exactly when the level is not built. Equal values thus mean it
        // is out of date: on with a built level, or off with one that failed. The start screen
        // must be visible, so the sequence's earlier steps are not disturbed.
        const GameController* game = GameController::Instance();
        const engine::GameObject* notBuilt = NotBuiltText.Get();
        // Start-up and console commands may rebuild the level after the screen showed.
        if (game && notBuilt && notBuilt->activeSelf() == game->LevelBuilt() && IsActive(StartScreen))
            RefreshNotBuilt();
    }
    if (_currentScreen == ScreenType::GameScreen) RefreshIce();
    UpdateTutoHand();
    if (GameController* game = GameController::Instance())
        if (engine::ui::Image* fill = BoostBarFill.Get()) fill->SetFillAmount(game->BoostRatio);
}

PopUpInfo* UIController::ShowLocMessage(const std::string& description, const std::string& acceptButton,
                                       const std::string& declineButton, PopupCompleteCallback callback) {
    // Arguments are localisation keys, not finished texts. An empty accept key gives the plain
    // word Yes, and an empty decline key stays empty.
    const std::string accept = acceptButton.empty() ? std::string("Yes") : LocalizationManager::Text(acceptButton);
    const std::string decline = declineButton.empty() ? std::string() : LocalizationManager::Text(declineButton);
    return ShowMessage("", LocalizationManager::Text(description), accept, decline, nullptr, std::move(callback));
}

void UIController::Instance_OnLevelStarted(std::optional<float>) {
    // A level started by other means than the start screen (console, tests) still gets the game screen.
    if (_currentScreen != ScreenType::GameScreen) ShowScreen(ScreenType::GameScreen, false, false);
    ShowSettingsButton(false);
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Close();
    const GameController* game = GameController::Instance();
    // A tutorial level has no boost bar. Without a game the bar is shown.
    SetActive(BoostBarRoot, !(game && game->IsTutoLevel()));
}

void UIController::ShowUI() {
    if (engine::ui::RectTransform* header = Header.Get()) header->gameObject()->SetActive(true);
    if (engine::ui::CanvasGroup* group = MiniMapGroup.Get()) group->SetAlpha(1);
}

void UIController::HideHeader() {
    if (engine::ui::RectTransform* header = Header.Get()) header->gameObject()->SetActive(false);
    // Alpha alone is changed, matching ShowUI; the two must stay a pair, or the bar would remain
    // invisible in the next level.
    if (engine::ui::CanvasGroup* group = MiniMapGroup.Get()) group->SetAlpha(0);
}

void UIController::HideUI() { HideHeader(); }

void UIController::OpenPopUpSettings() {
    if (Nivra::PopUpSettings* settings = PopUpSettings.Get()) settings->Show();
}

void UIController::BindSettingsButton() {
    CustomButton* button = SettingsButton.Get();
    // The kept subscription makes repeated calls harmless: one click opens the settings once. If
    // the button is missing nothing is stored, and a later call can still bind it.
    if (!button || settingsClick_) return;
    settingsClick_ = Subscribe(button->OnButtonClicked, [this] { OpenPopUpSettings(); });
}

void UIController::ShowSettingsButton(bool show) {
    if (CustomButton* button = SettingsButton.Get()) button->gameObject()->SetActive(show);
}

// --- debug commands ---

void UIController::ResetMissions() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    // Emptied first, so that GetDailyMissions starts without a stored list; the pop-up is redrawn
    // after that.
    save->dailyMissions.reset();
    game->GetDailyMissions();
    if (Nivra::DailyMissionPopup* popup = DailyMissionPopup.Get()) popup->RefreshProgression(false);
}

void UIController::CompleteMission(int index) {
    NivraSave* save = GameController::GameSave();
    // A missing list or an index outside it is ignored, which lets CompleteAllMissions try three
    // entries even if fewer exist.
    if (!save || !save->dailyMissions || index < 0 || static_cast<size_t>(index) >= save->dailyMissions->size()) return;
    DailyMissionProgression& p = (*save->dailyMissions)[static_cast<size_t>(index)];
    // Progress jumps to the objective, but nothing is claimed or saved here. An entry without a
    // mission keeps its progress.
    if (p.Mission) p.progress = p.Mission->Objective;
    if (Nivra::DailyMissionPopup* popup = DailyMissionPopup.Get()) popup->RefreshProgression(false);
}

void UIController::CompleteAllMissions() {
    for (int i = 0; i < 3; ++i) CompleteMission(i);
}

void UIController::ResetDailyRewards() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    // The same order as in ResetMissions: clear, fetch, then redraw.
    save->DailyRewards.reset();
    game->GetDailyRewards();
    if (Nivra::DailyRewardPopup* popup = DailyRewardPopup.Get()) popup->RefreshRewards(true);
}

}  // namespace Nivra
