#include "ui/UIController.h"

#include "ui/meta/ShopManager.h"

#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"

namespace Nivra {

UIController* UIController::Instance() { return engine::SingleInstance<UIController>::Get(); }

void UIController::Awake() {
    IdleUI::Awake();
    engine::SingleInstance<UIController>::Set(this);
}

void UIController::OnDestroy() {
    engine::SingleInstance<UIController>::Clear(this);
    IdleUI::OnDestroy();
}

void UIController::Init() {
    GameController* game = GameController::Instance();
    if (!game) {
        engine::Log::Warning("UI> no game controller to follow");
        return;
    }
    if (subscribedTo_ == game) {
        game->OnLevelStarted.RemoveOwner(this);
        game->OnLevelFailed.RemoveOwner(this);
        game->OnLevelEnded.RemoveOwner(this);
        game->OnCrossTheLine.RemoveOwner(this);
    }
    subscribedTo_ = game;
    // Tied to this component: a reloaded scene never calls a destroyed one.
    Subscribe(game->OnLevelStarted, [this](std::optional<float> v) { Instance_OnLevelStarted(v); });
    Subscribe(game->OnLevelFailed, [this](std::optional<float> v) { Instance_OnLevelFailed(v); });
    Subscribe(game->OnLevelEnded, [this](std::optional<float> v) { Instance_OnLevelEnded(v); });
    Subscribe(game->OnCrossTheLine, [this](std::optional<float> v) { Instance_OnCrossTheLine(v); });
    if (ShopManager* shop = ShopManager::Instance()) shop->Init();
    initialized_ = true;
    ShowScreen(ScreenType::StartScreen, false, true);
}

void UIController::ShowScreen(ScreenType screen, bool showIS, bool fromGameplay) {
    (void)fromGameplay;
    _currentScreen = screen;
    lastShowIS_ = showIS;
    // A finger already down (a stroke when the level ended) is not a tap on this screen.
    pressBeganHere_ = false;
    engine::Log::Info("UI> screen " + std::to_string(static_cast<int>(screen)));
    ShowSettingsButton(screen == ScreenType::StartScreen);
    RefreshCaption();
    // The start screen asks for the between-levels interstitial once the app
    // has run long enough.
    if (screen == ScreenType::StartScreen && showIS) {
        GameController* game = GameController::Instance();
        if (game && engine::Time::realtimeSinceStartup() >= game->SecondsBeforeFirstInterstitial) {
            ++interstitialRequests_;
            game->TryShowInterstitial(nullptr);
        }
    }
}

void UIController::RefreshCaption() {
    engine::ScreenText* caption = Caption.Get();
    if (!caption) return;
    const NivraSave* save = GameController::GameSave();
    captionLevel_ = save ? save->LevelIdx : -1;
    const std::string level = save ? "Level " + std::to_string(static_cast<long long>(captionLevel_) + 1) : "";
    const GameController* game = GameController::Instance();
    captionBuilt_ = !game || game->LevelBuilt();
    if (!captionBuilt_ && _currentScreen != ScreenType::ChestRoom) {
        caption->text = level + " could not be built";
        return;
    }
    switch (_currentScreen) {
        case ScreenType::StartScreen: caption->text = level + " - tap to start"; break;
        case ScreenType::GameScreen: caption->text = level; break;
        case ScreenType::EndScreen: caption->text = "Tap to continue"; break;
        case ScreenType::ChestRoom: caption->text = "Chest room"; break;
    }
}

void UIController::OnStartScreenClicked(bool revived) {
    if (InMenu) return;
    GameController* game = GameController::Instance();
    if (!game || !game->LevelBuilt()) return;  // the caption says why
    ShowScreen(ScreenType::GameScreen, true, false);
    game->StartLevel(revived);
}

void UIController::OnEndScreenButton(ScreenType screen) {
    if (GameController* game = GameController::Instance()) game->OnEndScreenClicked(screen);
}

void UIController::Update() {
    IdleUI::Update();
    if (!initialized_ || !GameManagerBase::IsGameInitialized()) return;
    // Start-up and console commands move the level after the caption was written.
    const NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    if ((save ? save->LevelIdx : -1) != captionLevel_ || (!game || game->LevelBuilt()) != captionBuilt_)
        RefreshCaption();
    if (engine::Input::GetMouseButtonDown(0)) pressBeganHere_ = true;
    // A release, so the touch that starts a level never begins a ramp; and
    // only of a press that began on this screen.
    if (!engine::Input::GetMouseButtonUp(0) || !pressBeganHere_) return;
    // A touch on the interface (a button, a panel) is the interface's.
    if (engine::ui::EventSystem::PressBelongsToUI()) return;
    if (_currentScreen == ScreenType::StartScreen)
        OnStartScreenClicked(false);
    else if (_currentScreen == ScreenType::EndScreen)
        OnEndScreenButton(ScreenType::StartScreen);
}

PopUpInfo* UIController::ShowLocMessage(const std::string& description, const std::string& acceptButton,
                                       const std::string& declineButton, PopupCompleteCallback callback) {
    const std::string accept = acceptButton.empty() ? std::string("Yes") : LocalizationManager::Text(acceptButton);
    const std::string decline = declineButton.empty() ? std::string() : LocalizationManager::Text(declineButton);
    return ShowMessage("", LocalizationManager::Text(description), accept, decline, nullptr, std::move(callback));
}

void UIController::Instance_OnLevelStarted(std::optional<float>) { ShowSettingsButton(false); }

void UIController::OpenPopUpSettings() {
    if (Nivra::PopUpSettings* settings = PopUpSettings.Get()) settings->Show();
}

void UIController::BindSettingsButton() {
    CustomButton* button = SettingsButton.Get();
    if (!button || settingsClick_) return;
    settingsClick_ = Subscribe(button->OnButtonClicked, [this] { OpenPopUpSettings(); });
}

void UIController::ShowSettingsButton(bool show) {
    if (CustomButton* button = SettingsButton.Get()) button->gameObject()->SetActive(show);
}

}  // namespace Nivra
