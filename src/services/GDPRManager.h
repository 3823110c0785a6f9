#pragma once
// The consent windows of the loading scene and what their buttons do: the age
// confirmation (window 1), more information (2), the privacy settings with
// the personalised-ads and analytics switches (3) and the warning shown when
// analytics is refused (4). The manager and its windows survive scene loads,
// so the game reopens the settings window with
//     GDPRManager::Instance()->ClickOnSettings();
// and closes it from the back button with Close() while `OpenedFromGame`.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine

namespace Nivra {

class PersistentData;
class ToggleController;
class ToggleControllerAnalytics;
class ToggleControllerPersonalisedAds;

class GDPRManager : public engine::Component {
public:
    // The first manager created; later ones never replace it.
    static GDPRManager* Instance();

    int GameSceneIndex = 1;
    std::string PrivacyPolicyUrl;

    engine::ui::Image* LoadingBGImage = nullptr;
    engine::ui::Image* LoadingSplashImage = nullptr;  // optional
    engine::GameObject* LoadingText = nullptr;
    engine::Color LoadingBGColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> LoadingSplashSprite;

    engine::GameObject* firstWindow = nullptr;
    engine::GameObject* secondWindow = nullptr;
    engine::GameObject* thirdWindow = nullptr;
    engine::GameObject* fourthWindow = nullptr;
    engine::GameObject* Blocker = nullptr;

    engine::GameObject* toggleAge = nullptr;
    engine::GameObject* togglePersonalisedAds = nullptr;
    engine::GameObject* toggleAnalytics = nullptr;
    ToggleController* toggleControllerAge = nullptr;
    ToggleControllerPersonalisedAds* toggleControllerPersonalisedAds = nullptr;
    ToggleControllerAnalytics* toggleControllerAnalytics = nullptr;

    PersistentData* persistentData = nullptr;
    bool OpenedFromGame = false;

    // The canvas the windows draw on: enabled while the loading scene is the
    // active one or a window is open, so it costs the game nothing otherwise.
    engine::ui::Canvas* canvas = nullptr;
    // The layout's root; its texts are found by name when localised.
    engine::GameObject* windowsRoot = nullptr;
    // The settings window's Play (loading scene) and Save (from the game) buttons.
    engine::GameObject* playThirdWindow = nullptr;
    engine::GameObject* saveThirdWindow = nullptr;

    void ClickedPlayFirstWindow();
    void ClickedMoreInfoFirstWindow();
    void ClickedMoreInfoSecondWindow();
    void ClickedBackSecondWindow();
    void ClickedPlayThirdWindow();
    void ClickIUnderstand();
    void FixSettings();
    void ClickedPrivacyPolicy();
    void ClickOnSettings();
    void ClickOnSave();
    void Close();
    bool IsGDPROpen() const;
    // The settings window is open over the game (the back button closes it then).
    bool SettingsOpenFromGame() const;
    // Debug: shows window 1..4 alone (0 hides them all); console "ShowGDPRWindow N".
    void ShowWindow(int index);
    static bool IsGDPRRegion() { return true; }

    // The start of the loading scene: enters the game at once after an
    // acceptance, else shows window 1. Runs when the manager wakes and again
    // when the loading scene is loaded while this manager lives on.
    void StartConsent();
    // Loads `GameSceneIndex` when the loading scene is the active one;
    // returns whether it asked for the load.
    bool EnterGame();
    // Sets the windows' texts in the current language.
    void Localise();

    // Forgets the first manager (tests that start over).
    static void ResetForTests();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(engine::GameObject* window, bool shown);
    void WriteChoices();
    void RefreshCanvas();
};

}  // namespace Nivra
