/*
 * Drives the consent flow from the loading scene to the game, and the same windows when they are
 * reopened later. Awake prepares the labels and either enters the game at once or shows the first
 * window. Button handlers then move between four windows, store the choices through PersistentData
 * and load the game scene once consentOn is set. Visibility of the canvas and blocker is not
 * tracked by the handlers: RefreshCanvas derives it from which windows are active, and Update
 * repeats that every frame.
 */
#include "services/GDPRManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"
#include "services/PersistentData.h"
#include "services/ToggleController.h"
#include "services/ToggleControllerAnalytics.h"
#include "services/ToggleControllerPersonalisedAds.h"

namespace Nivra {

namespace {
engine::Handle<GDPRManager> first;
constexpr int kLoadingSceneIndex = 0;

// A null window counts as closed, so a manager built without a layout reports that nothing is
// open.
bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
}  // namespace

GDPRManager* GDPRManager::Instance() { return first.Get(); }
void GDPRManager::ResetForTests() { first = nullptr; }

void GDPRManager::Awake() {
    // The first manager to wake becomes Instance() and owns the console commands; a later one does
    // not replace it while it lives, but still runs the rest of Awake.
    if (!first) {
        first = this;
        auto& console = engine::DebugConsole::Main();
        console.Register("ShowGDPRWindow", this, &GDPRManager::ShowWindow);
        console.Register("ShowGDPRSettings", this, &GDPRManager::ClickOnSettings);
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::Application::SetNeverSleep(true);
    engine::Application::SetTargetFrameRate(60);
    if (LoadingText) LoadingText->SetActive(false);
    if (LoadingBGImage) LoadingBGImage->SetColor(LoadingBGColor);
    if (LoadingSplashImage && LoadingSplashSprite) LoadingSplashImage->SetSprite(LoadingSplashSprite);
    if (toggleAge) toggleControllerAge = toggleAge->GetComponent<ToggleController>();
    if (togglePersonalisedAds)
        toggleControllerPersonalisedAds = togglePersonalisedAds->GetComponent<ToggleControllerPersonalisedAds>();
    if (toggleAnalytics) toggleControllerAnalytics = toggleAnalytics->GetComponent<ToggleControllerAnalytics>();
    // Labels are filled before StartConsent so the first window does not appear with the layout's
    // own texts.
    Localise();
    StartConsent();
}

void GDPRManager::OnDestroy() {
    engine::DebugConsole::Main().UnregisterOwner(this);
    // Cleared only by the manager it points to, so destroying another one leaves Instance()
    // intact.
    if (first.Get() == this) first = nullptr;
}

void GDPRManager::StartConsent() {
    if (LoadingBGImage) LoadingBGImage->gameObject()->SetActive(true);
    // A missing PersistentData counts as not accepted, so the player is asked rather than let
    // through. The flag is read during Awake and must be loaded by then.
    const bool accepted = persistentData && persistentData->hasAccepted;
    if (accepted) {
        Show(firstWindow, false);
        EnterGame();
    } else {
        Show(firstWindow, true);
        if (LoadingSplashImage) LoadingSplashImage->gameObject()->SetActive(false);
    }
    RefreshCanvas();
}

bool GDPRManager::EnterGame() {
    // Outside the loading scene this does nothing and returns false, so a handler used in a window
    // reopened from the game cannot reload the game scene.
    if (engine::SceneManager::GetActiveScene().buildIndex() != kLoadingSceneIndex) return false;
    engine::Log::Info("Loading> entering the game (scene " + std::to_string(GameSceneIndex) + ")");
    return engine::SceneManager::LoadScene(GameSceneIndex);
}

void GDPRManager::Update() {
    // Handlers that switch windows without refreshing, such as ClickedMoreInfoFirstWindow, rely on
    // this call.
    RefreshCanvas();
    // Past the loading scene its background would cover the game behind a reopened window.
    if (LoadingBGImage && engine::SceneManager::GetActiveScene().buildIndex() != kLoadingSceneIndex)
        LoadingBGImage->gameObject()->SetActive(false);
}

void GDPRManager::RefreshCanvas() {
    const bool open = IsGDPROpen();
    // Runs every frame, so states are compared first and set only on a change.
    if (Blocker && Blocker->activeSelf() != open) Blocker->SetActive(open);
    if (canvas) {
        // In the loading scene the canvas stays on even with no window open, as the loading
        // background is drawn on it.
        const bool wanted = open || engine::SceneManager::GetActiveScene().buildIndex() == kLoadingSceneIndex;
        if (canvas->enabled() != wanted) canvas->SetEnabled(wanted);
    }
}

void GDPRManager::Show(engine::GameObject* window, bool shown) {
    if (window && window->activeSelf() != shown) window->SetActive(shown);
}

bool GDPRManager::IsGDPROpen() const {
    return Active(firstWindow) || Active(secondWindow) || Active(thirdWindow) || Active(fourthWindow);
}

// ClickOnSave hides the third window but leaves OpenedFromGame set, so the flag alone would still
// say open after saving.
bool GDPRManager::SettingsOpenFromGame() const { return OpenedFromGame && Active(thirdWindow); }

// The index counts from 1: 2 shows secondWindow and hides the others, while 0 or any number above
// 4 hides all four.
void GDPRManager::ShowWindow(int index) {
    engine::GameObject* windows[] = {firstWindow, secondWindow, thirdWindow, fourthWindow};
    for (int i = 0; i < 4; ++i) Show(windows[i], i + 1 == index);
    RefreshCanvas();
}

// Saves the switches' current flags. With analytics on and personalised ads off it calls
// SaveAnalyticsOn, then SaveNonPersonal; with analytics off it calls SaveAnalyticsOff alone and
// personalisedAds is not looked at.
void GDPRManager::WriteChoices() {
    if (!persistentData) return;
    if (persistentData->analyticsOn) {
        persistentData->SaveAnalyticsOn();
        if (persistentData->personalisedAds)
            persistentData->SavePersonal();
        else
            persistentData->SaveNonPersonal();
    } else {
        persistentData->SaveAnalyticsOff();
    }
}

void GDPRManager::ClickedPlayFirstWindow() {
    WriteChoices();
    // Without consentOn the window stays open and acceptance is not saved, though WriteChoices has
    // already run.
    if (!persistentData || !persistentData->consentOn) return;
    persistentData->SaveHasAccepted();
    EnterGame();
    // StartConsent hid the splash while the first window was up; it comes back now that the window
    // closes.
    if (LoadingSplashImage) LoadingSplashImage->gameObject()->SetActive(true);
    Show(firstWindow, false);
    Show(thirdWindow, false);
    Show(fourthWindow, false);
    RefreshCanvas();
}

void GDPRManager::ClickedMoreInfoFirstWindow() {
    Show(firstWindow, false);
    Show(secondWindow, true);
}

void GDPRManager::ClickedMoreInfoSecondWindow() {
    Show(secondWindow, false);
    Show(thirdWindow, true);
}

void GDPRManager::ClickedBackSecondWindow() {
    Show(secondWindow, false);
    Show(firstWindow, true);
}

void GDPRManager::ClickedPlayThirdWindow() {
    if (!persistentData) return;
    // With analytics off, Play leads to the fourth window first. Nothing is saved on this path
    // until ClickIUnderstand confirms the choice.
    if (!persistentData->analyticsOn) {
        Show(thirdWindow, false);
        Show(fourthWindow, true);
        return;
    }
    WriteChoices();
    if (persistentData->consentOn) {
        persistentData->SaveHasAccepted();
        EnterGame();
        Show(firstWindow, false);
        Show(thirdWindow, false);
        Show(fourthWindow, false);
    } else {
        // Consent is still missing, so the player returns to the first window; the choices just
        // written are kept.
        Show(thirdWindow, false);
        Show(firstWindow, true);
    }
    RefreshCanvas();
}

// Confirms the choices as they stand after the fourth window's warning. If consentOn is unset, the
// first window opens again and acceptance is not saved.
void GDPRManager::ClickIUnderstand() {
    WriteChoices();
    Show(fourthWindow, false);
    if (!persistentData || !persistentData->consentOn) {
        Show(firstWindow, true);
        // No refresh here: the next Update brings the canvas and blocker in line.
        return;
    }
    EnterGame();
    persistentData->SaveHasAccepted();
    RefreshCanvas();
}

// Goes back to the third window without writing anything, so the switches can still be changed.
void GDPRManager::FixSettings() {
    Show(fourthWindow, false);
    Show(thirdWindow, true);
}

void GDPRManager::ClickedPrivacyPolicy() {
    if (!engine::Application::OpenURL(PrivacyPolicyUrl))
        engine::Log::Warning("GDPR> the privacy policy address was refused: " + PrivacyPolicyUrl);
}

// Opens the third window as a settings screen, with Save in place of Play so that closing it does
// not go through EnterGame. Close swaps the buttons back.
void GDPRManager::ClickOnSettings() {
    OpenedFromGame = true;
    // The language may have changed since the loading scene.
    Localise();
    Show(thirdWindow, true);
    if (playThirdWindow) playThirdWindow->SetActive(false);
    if (saveThirdWindow) saveThirdWindow->SetActive(true);
    if (toggleControllerAnalytics) toggleControllerAnalytics->CheckAnalyticsChoice();
    if (toggleControllerPersonalisedAds) toggleControllerPersonalisedAds->CheckPersonalisedAds();
    RefreshCanvas();
}

// Stores the choices and hides the window but does not mark consent as accepted or change scene.
// OpenedFromGame and the swapped buttons stay as they are until Close.
void GDPRManager::ClickOnSave() {
    Show(thirdWindow, false);
    WriteChoices();
    RefreshCanvas();
}

// Hides all four windows without saving and returns the third one to its loading-scene form, with
// Play shown and Save hidden.
void GDPRManager::Close() {
    OpenedFromGame = false;
    Show(firstWindow, false);
    Show(secondWindow, false);
    Show(thirdWindow, false);
    Show(fourthWindow, false);
    if (playThirdWindow) playThirdWindow->SetActive(true);
    if (saveThirdWindow) saveThirdWindow->SetActive(false);
    RefreshCanvas();
}

void GDPRManager::Localise() {
    // windowsRoot is unset when the layout failed to load, and there are no labels to fill then.
    if (!windowsRoot) return;
    // Finds a label by name at any depth under windowsRoot. A missing node or one without a Text
    // is logged and skipped, so the remaining labels are still set.
    auto set = [this](const char* name, const std::string& text) {
        engine::Transform* node = windowsRoot->transform()->FindDeep(name);
        engine::ui::Text* label = node ? node->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        if (label)
            label->SetText(text);
        else
            engine::Log::Warning(std::string("GDPR> no text named ") + name);
    };
    set("LoadingLabel", LocalizationManager::Text("GDPRLoading"));
    set("W1Title", LocalizationManager::Text("GDPRWelcomeTitle"));
    set("W1Body", LocalizationManager::Text("GDPRWelcomeBody"));
    set("W1AgeLabel", LocalizationManager::Text("GDPRAgeConfirm"));
    set("W1MoreInfoLabel", LocalizationManager::Text("GDPRMoreInfo"));
    set("W1PlayLabel", LocalizationManager::Text("GDPRPlay"));
    set("W1PrivacyLabel", LocalizationManager::Text("GDPRPrivacyPolicy"));
    set("W2Title", LocalizationManager::Text("GDPRInfoTitle"));
    set("W2Body", LocalizationManager::Text("GDPRInfoBody"));
    set("W2BackLabel", LocalizationManager::Text("GDPRBack"));
    set("W2SettingsLabel", LocalizationManager::Text("GDPRSettingsButton"));
    set("W2PrivacyLabel", LocalizationManager::Text("GDPRPrivacyPolicy"));
    set("W3Title", LocalizationManager::Text("GDPRSettingsTitle"));
    set("W3AdsLabel", LocalizationManager::Text("GDPRPersonalisedAds"));
    set("W3AdsHint", LocalizationManager::Text("GDPRPersonalisedAdsHint"));
    set("W3AnalyticsLabel", LocalizationManager::Text("GDPRAnalytics"));
    set("W3AnalyticsHint", LocalizationManager::Text("GDPRAnalyticsHint"));
    set("W3PrivacyLabel", LocalizationManager::Text("GDPRPrivacyPolicy"));
    set("W3PlayLabel", LocalizationManager::Text("GDPRPlay"));
    set("W3SaveLabel", LocalizationManager::Text("GDPRSave"));
    set("W4Title", LocalizationManager::Text("GDPRWarningTitle"));
    set("W4Body", LocalizationManager::Text("GDPRWarningBody"));
    set("W4UnderstandLabel", LocalizationManager::Text("GDPRIUnderstand"));
    set("W4FixLabel", LocalizationManager::Text("GDPRChangeSettings"));
}

}  // namespace Nivra
