/*
 * Assembles the consent objects under one inactive root, then activates it. State, canvas and
 * manager come first, then the layout is instantiated and its objects are looked up by name and
 * handed to the manager. Switches and button handlers are attached last, before the root wakes and
 * GDPRManager::Awake reads those references. A name the layout lacks leaves a null pointer or an
 * unbound button rather than stopping the build.
 */
#include "services/ConsentWindows.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "services/GDPRManager.h"
#include "services/PersistentData.h"
#include "services/ToggleController.h"
#include "services/ToggleControllerAnalytics.h"
#include "services/ToggleControllerPersonalisedAds.h"

namespace Nivra {

namespace {

constexpr int kUILayer = 5;
// ConsentSwitch::Update adds speed * dt twice a frame, so progress grows by 2 * 4 = 8 a second and
// passes 1 after 1/8 s.
constexpr float kSwitchSpeed = 4;  // a slide of 1/8 s
constexpr float kHandleOffset = 10;
const engine::Color kLoadingSky(0.62f, 0.8f, 0.95f, 1);
const char* const kPrivacyPolicyUrl = "https://sorvelo.example.com/privacy";

// Turns the layout object named ref into a switch, taking its knob from the object named ref plus
// "Handle": "AgeSwitch" goes with "AgeSwitchHandle". Returns null when the track is missing; a
// missing knob is tolerated, as ConsentSwitch checks for it.
template <class Switch>
Switch* AddSwitch(const engine::ui::UIInstance& ui, const char* ref, PersistentData* data, engine::Color on) {
    engine::GameObject* track = ui.Object(ref);
    engine::GameObject* handle = ui.Object(std::string(ref) + "Handle");
    if (!track) return nullptr;
    auto* s = track->AddComponent<Switch>();
    s->onColorBg = on;
    s->offColorBg = engine::ui::Palette::Locked;
    s->toggleBgImage = track->GetComponent<engine::ui::Image>();
    s->toggle = engine::ui::RectOf(track);
    s->handle = handle;
    s->Data = data;
    s->speed = kSwitchSpeed;
    s->handleOffset = kHandleOffset;
    // The handler keeps a plain pointer to the switch, so the switch's Life() is passed along with
    // it.
    if (auto* button = track->GetComponent<engine::ui::Button>()) button->onClick.Add([s] { s->Switching(); }, s->Life());
    return s;
}

}  // namespace

GDPRManager* ConsentWindows::Build(int gameSceneIndex) {
    auto* root = engine::GameObject::Create(kObjectName);
    // Asleep while it is put together, so every part is in place when it wakes.
    root->SetActive(false);
    root->SetLayer(kUILayer);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<engine::ui::CanvasScaler>();
    auto* data = root->AddComponent<PersistentData>();

    auto* manager = root->AddComponent<GDPRManager>();
    manager->GameSceneIndex = gameSceneIndex;
    manager->PrivacyPolicyUrl = kPrivacyPolicyUrl;
    manager->persistentData = data;
    manager->canvas = root->GetComponent<engine::ui::Canvas>();
    manager->LoadingBGColor = kLoadingSky;

    auto layout = engine::ui::UILayout::Load(kLayout);
    // The root is still woken without a layout, so the manager's Awake runs and can enter the game
    // if consent was accepted before. The window pointers and windowsRoot are not assigned on this
    // path.
    if (!layout) {
        engine::Log::Error("GDPR> no consent windows: the game is entered without them");
        root->SetActive(true);
        return manager;
    }
    engine::ui::UIInstance ui = layout->Instantiate(root->transform());
    manager->windowsRoot = ui.root;
    if (engine::GameObject* bg = ui.Object("LoadingBG")) manager->LoadingBGImage = bg->GetComponent<engine::ui::Image>();
    if (engine::GameObject* splash = ui.Object("Splash"))
        manager->LoadingSplashImage = splash->GetComponent<engine::ui::Image>();
    manager->LoadingText = ui.Object("LoadingText");
    manager->Blocker = ui.Object("Blocker");
    manager->firstWindow = ui.Object("Window1");
    manager->secondWindow = ui.Object("Window2");
    manager->thirdWindow = ui.Object("Window3");
    manager->fourthWindow = ui.Object("Window4");
    // Both buttons belong to the third window; the manager swaps them depending on whether it was
    // opened from the game.
    manager->playThirdWindow = ui.Object("Play3");
    manager->saveThirdWindow = ui.Object("Save3");

    using engine::ui::Palette::Success;
    auto* age = AddSwitch<ToggleController>(ui, "AgeSwitch", data, Success);
    // The assignment inside the condition is intended: it stores the button in the switch and
    // skips the tint when the layout has none.
    if (age && (age->playButton = ui.Get<engine::ui::Button>("Play1"))) {
        // The switch gives Play its colour while locked; no second, greying tint.
        age->playButton->disabledColor = engine::Color::white();
    }
    AddSwitch<ToggleControllerPersonalisedAds>(ui, "AdsSwitch", data, Success);
    AddSwitch<ToggleControllerAnalytics>(ui, "AnalyticsSwitch", data, Success);
    // The manager gets the track objects, not the switches; its Awake finds the components on
    // them, so they must be attached by then.
    manager->toggleAge = ui.Object("AgeSwitch");
    manager->togglePersonalisedAds = ui.Object("AdsSwitch");
    manager->toggleAnalytics = ui.Object("AnalyticsSwitch");

    // Binds a manager method to a button and skips names the layout lacks. The inner lambda copies
    // manager and handler, because both locals are gone by the time a click arrives.
    auto bind = [&](const char* ref, void (GDPRManager::*handler)()) {
        if (auto* button = ui.Get<engine::ui::Button>(ref))
            button->onClick.Add([manager, handler] { (manager->*handler)(); }, manager->Life());
    };
    bind("Play1", &GDPRManager::ClickedPlayFirstWindow);
    bind("MoreInfo1", &GDPRManager::ClickedMoreInfoFirstWindow);
    bind("Privacy1", &GDPRManager::ClickedPrivacyPolicy);
    bind("MoreInfo2", &GDPRManager::ClickedMoreInfoSecondWindow);
    bind("Back2", &GDPRManager::ClickedBackSecondWindow);
    bind("Privacy2", &GDPRManager::ClickedPrivacyPolicy);
    bind("Privacy3", &GDPRManager::ClickedPrivacyPolicy);
    bind("Play3", &GDPRManager::ClickedPlayThirdWindow);
    bind("Save3", &GDPRManager::ClickOnSave);
    bind("Understand4", &GDPRManager::ClickIUnderstand);
    bind("Fix4", &GDPRManager::FixSettings);

    // Awake localises the labels and picks the first screen during the wake, so anything assigned
    // after this line would come too late for it.
    root->SetActive(true);
    return manager;
}

}  // namespace Nivra
