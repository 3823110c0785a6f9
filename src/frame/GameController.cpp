// Creation, initialisation after start-up, skins, prices and keys.
#include "frame/GameController.h"
#include "gameplay/TutoZone.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Collectible.h"
#include "gameplay/HapticPresets.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"
#include "services/GameAnalytics.h"
#include "services/LocalizationManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

namespace {
// Field of view of a 16:9 screen, and how it grows for taller ones.
constexpr float kBaseFieldOfView = 25;
// Aspect here is height divided by width, so a taller portrait screen has a larger value.
constexpr float kBaseAspect = 1.7777778f;
constexpr float kAspectStep = 0.38888896f;
constexpr float kFieldOfViewPerStep = 5.46875f;
// Tween pools sized for the busiest level end.
constexpr int kTweenPool = 200;
constexpr int kSequencePool = 200;
}  // namespace

// The drawing exists from construction on, so the other methods use _drawing without a null check.
GameController::GameController() : _drawing(std::make_unique<RampDrawing>()) {}

GameController::~GameController() = default;

GameController* GameController::Instance() { return engine::SingleInstance<GameController>::Get(); }

// Example: 1080 × 2400 gives a ratio of 2.2222, which is 0.4444 above the base and 1.1429 steps,
// so the result is 25 + 1.1429 × 5.46875 = 31.25.
float GameController::FieldOfViewFor(float screenWidth, float screenHeight) {
    // Written as negated comparisons so that NaN is caught along with zero and negative sizes.
    if (!(screenWidth > 0) || !(screenHeight > 0)) return kBaseFieldOfView;
    // Clamped at zero: a screen wider than the base aspect keeps the base field of view instead of
    // narrowing it.
    float steps = std::max(0.0f, (screenHeight / screenWidth - kBaseAspect) / kAspectStep);
    return kBaseFieldOfView + steps * kFieldOfViewPerStep;
}

// Depends on the level alone, so a level gets the same seed each time.
int GameController::SeedForLevel(int level) {
    // Unsigned arithmetic: wraps like the 32-bit product instead of overflowing.
    return static_cast<int>(static_cast<uint32_t>(level) * static_cast<uint32_t>(kSeedFactor) +
                            static_cast<uint32_t>(kSeedOffset));
}

void GameController::Awake() {
    // Replaces the base creation hook: both instances point here.
    engine::SingleInstance<GameManagerBase>::Set(this);
    engine::SingleInstance<GameController>::Set(this);
    RegisterCommands();
    // The main camera is only a fallback for when none was assigned. This must come before
    // WireDrawing, which hands cam to the drawing.
    if (!cam) cam = engine::Camera::main();
    if (engine::Camera* camera = cam.Get())
        camera->fieldOfView = FieldOfViewFor(static_cast<float>(engine::Screen::width()),
                                             static_cast<float>(engine::Screen::height()));
    WireDrawing();
}

void GameController::Start() {
    GameManager<NivraSave>::Start();
    engine::Input::SetMultiTouchEnabled(false);
}

void GameController::OnDestroy() {
    engine::DebugConsole::Main().UnregisterOwner(this);
    // The notification handler captures a bare `this` with no life check, so it has to be removed
    // before this object goes away.
    if (NotificationManager* notifications = NotificationManager::Instance())
        if (_notificationSubscription) notifications->OnRefreshPushNotification.Remove(_notificationSubscription);
    engine::SingleInstance<GameController>::Clear(this);
    GameManagerBase::OnDestroy();
}

// Hands the drawing its settings and callbacks. Callbacks that use `this` also carry a Life()
// token and do nothing once it is no longer alive, because the drawing may call them at any later
// time.
void GameController::WireDrawing() {
    RampDrawing& d = *_drawing;
    d.cam = cam;
    d.DrawSound = DrawSound;
    d.TrailParent = transform();
    d.Skin = Skin;
    d.TriggerHaptics = [this, life = Life()](HapticTypes type) {
        if (life.Alive()) TriggerHaptics(type);
    };
    // Looked up once, here: without a SoundManager at this moment, this method leaves Mixer as it
    // was.
    if (SoundManager* sound = SoundManager::Instance()) d.Mixer = sound->mixer;
    // A stroke that traces the tutorial line puts the game back to normal speed.
    d.OnTutoRampValidated = [this, life = Life()] {
        if (!life.Alive()) return;
        CurrentTimeScale = 1;
        if (TutoZone* zone = CurrentTutoZone.Get()) {
            zone->Validate();
            // Read while the zone is still at hand; CurrentTutoZone is dropped just below, so a
            // later traced stroke cannot validate the same zone again.
            _lastTutoPassed = zone->LastTuto;
        }
        CurrentTutoZone = nullptr;
    };
    d.SpawnBlurryDonut = [this, life = Life()](float y) {
        if (life.Alive()) SpawnBlurryDonut(y);
    };
    // The two text callbacks capture nothing and look the screen controller up at each call, so it
    // may be created after this wiring, or be absent.
    d.ShowNoMoreIceText = [] {
        if (UIController* ui = UIController::Instance()) ui->ShowNoMoreIceText();
    };
    d.HideNoMoreIceText = [] {
        if (UIController* ui = UIController::Instance()) ui->HideNoMoreIceText();
    };
}

// Gives -1 when there is no tutorial manager.
int GameController::LastTutoEncountered() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager ? manager->_lastTutoEncountered : -1;
}

bool GameController::IsTutoLevel() const {
    const NivraSave* save = GameSave();
    return save && save->LevelIdx == 0;
}

// The order matters: default skins are granted before the selected ones are applied, both skins
// are set before the level is generated, and IsInitialized turns true only after the level,
// drawing plane and screens are set up. Without a save it stops early and IsInitialized is not set
// here.
void GameController::OnInitialized() {
    GameManagerBase::OnInitialized();
    NivraSave* save = GameSave();
    if (!save) {
        engine::Log::Error("GameController> initialised without a save");
        return;
    }
    // First start: grant the default skins (written with the next save).
    if (save->UnlockedCharacterSkins.empty()) {
        // A missing or empty result from CheckName falls back to "Base", so the unlocked list
        // never stays empty.
        std::optional<std::string> name = ShopManager::CheckName(StartCharacterSkinName);
        std::string skin = name && !name->empty() ? *name : "Base";
        save->UnlockedCharacterSkins.push_back(skin);
        save->SelectedCharacterSkin = skin;
    }
    if (save->UnlockedRampSkins.empty()) {
        std::optional<std::string> name = ShopManager::CheckName(StartRampName);
        std::string skin = name && !name->empty() ? *name : "Ice";
        save->UnlockedRampSkins.push_back(skin);
        save->SelectedRampSkin = skin;
    }
    OverrideLocMessages();
    engine::TweenManager::Main().SetCapacity(kTweenPool, kSequencePool);
    // No respawn is asked for here: the level is only generated two lines further down.
    SetCharacterSkin(save->SelectedCharacterSkin.value_or(""), false);
    SetRampSkin(save->SelectedRampSkin.value_or(""));
    GenerateNextLevel(save->LevelIdx);
    // The plane z = 0. The drawing gets its own assignment, so a change made here later has to be
    // passed on to it as well.
    _drawingPlane = engine::Plane(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 0));
    _drawing->_drawingPlane = _drawingPlane;
    if (PlayerController* player = playerReference.Get())
        if (IceCube* ice = player->IceBucket.Get()) ice->Init(PlateformStartCapacity);
    if (UIController* ui = UIController::Instance())
        ui->Init();
    else
        engine::Log::Warning("GameController> no screen controller");
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        // Dropping any earlier subscription first keeps a repeated initialisation from handling
        // each refresh twice.
        if (_notificationSubscription) notifications->OnRefreshPushNotification.Remove(_notificationSubscription);
        _notificationSubscription = Subscribe(notifications->OnRefreshPushNotification,
                                              [this] { Instance_OnRefreshPushNotification(); });
    }
    IsInitialized = true;
    save->NotSeenRVThisSession = true;
    GameAnalytics::NewDesignEvent("GameLaunched");
    StartSession();
    CheckSettingsValue();
    engine::Log::Info("GameController> initialised at level " + std::to_string(save->LevelIdx));
}

void GameController::OverrideLocMessages() {
    STRING_YES = LocalizationManager::Text("Yes");
    STRING_NO = LocalizationManager::Text("No");
    const std::vector<std::string> gameName{LocalizationManager::Text("GameName")};
    STRING_LIKEMSG = LocalizationManager::FormatText("DoYouLikeOurGame", gameName);
    IdleUI::STRING_EXITMSG = LocalizationManager::FormatText("DoYouWantToExit", gameName);
    NotificationAskMessage = LocalizationManager::Text("DoYouWantNotifs");
    // Cleared first so that calling this again replaces the five texts (keys Notif1 to Notif5)
    // instead of appending to them.
    _notifications.clear();
    for (int i = 1; i <= 5; ++i) _notifications.push_back(FormatLocNotification("Notif" + std::to_string(i)));
    _notifDaily = FormatLocNotification("NotifDaily");
    _notifNewMissions = FormatLocNotification("NotifNewMissions");
}

// Joins the game's name and the message with "|", as in "<name>|<message>".
std::string GameController::FormatLocNotification(const std::string& key) {
    return LocalizationManager::Text("GameName") + "|" + LocalizationManager::Text(key);
}

// Applies the saved sound and music switches to the sound manager; does nothing if either the
// manager or the save is absent.
void GameController::CheckSettingsValue() {
    SoundManager* sound = SoundManager::Instance();
    const GenericSaveBase* save = GetSave();
    if (!sound || !save) return;
    if (save->SoundActive)
        sound->UnmuteSound();
    else
        sound->MuteSound();
    if (save->MusicActive)
        sound->UnmuteMusic();
    else
        sound->MuteMusic();
}

void GameController::TriggerHaptics(HapticTypes type) {
    const NivraSave* save = GameSave();
    // With no save loaded, haptics count as switched on.
    HapticPresets::Play(type, save ? save->HapticsActive : true);
}

// --- skins and prices ------------------------------------------------------

void GameController::SetCharacterSkin(const std::string& name, bool respaw) {
    // A negative index from the name lookup leaves the current skin in place, without a warning.
    int index = ShopManager::GetSkinIndexWithName(name);
    if (index >= 0) SetCharacterSkin(index, respaw);
}

void GameController::SetCharacterSkin(int index, bool respaw) {
    if (index < 0 || static_cast<size_t>(index) >= ShopItems.CharacterSkins.size() ||
        !ShopItems.CharacterSkins[static_cast<size_t>(index)]) {
        engine::Log::Warning("GameController> no character skin at index " + std::to_string(index));
        return;
    }
    // This only changes the base used for the player; the player already in the scene is replaced
    // only when `respaw` is set.
    playerBase = ShopItems.CharacterSkins[static_cast<size_t>(index)]->Skin;
    if (respaw)
        if (PlayerController* player = playerReference.Get())
            RespawnPlayer(player->transform()->position(), false, !IsLevelPlaying);
}

void GameController::SetRampSkin(const std::string& name) {
    int index = ShopManager::GetSkinIndexWithName(name);
    if (index < 0) return;
    // Checked here as well as in the index overload, so that a name outside the ramp list returns
    // before anything is recoloured or respawned.
    if (static_cast<size_t>(index) >= ShopItems.RampSkins.size() || !ShopItems.RampSkins[static_cast<size_t>(index)]) {
        engine::Log::Warning("GameController> " + name + " is not a ramp skin");
        return;
    }
    // Must run first: the recolouring and reskinning below read the Skin it sets.
    SetRampSkin(index);
    RecolourCollectibles();
    if (PlayerController* player = playerReference.Get()) RespawnPlayer(player->transform()->position(), false, true);
    ReskinBuilderRamps();
}

// Draws one value from the global random source for each item that has a Collectible, so calling
// it moves the sequence that seeded level code also draws from. Null items draw nothing.
void GameController::RecolourCollectibles() {
    if (!Skin) return;
    for (auto& item : Collectibles) {
        engine::GameObject* go = item.Get();
        if (Collectible* collectible = go ? go->GetComponent<Collectible>() : nullptr)
            collectible->SetColor(Skin->CollectibleColor.Evaluate(engine::Random::value()));
    }
}

void GameController::ReskinBuilderRamps() {
    WorldBuilder* builder = WorldBuilder::Instance();
    if (!builder || !Skin) return;
    for (Ramp* ramp : builder->GetComponentsInChildren<Ramp>(true)) ramp->SetSkin(Skin);
}

// Changes the current skin and the drawing's, but not what is already in the scene; the overload
// taking a name does that too.
void GameController::SetRampSkin(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ShopItems.RampSkins.size() ||
        !ShopItems.RampSkins[static_cast<size_t>(index)]) {
        engine::Log::Warning("GameController> no ramp skin at index " + std::to_string(index));
        return;
    }
    RampSkinObject = ShopItems.RampSkins[static_cast<size_t>(index)];
    // An entry without a skin of its own gets a default RampSkin, so Skin is never null after a
    // successful call.
    Skin = RampSkinObject->Skin ? RampSkinObject->Skin : std::make_shared<RampSkin>();
    _drawing->Skin = Skin;
}

namespace {
// The price for the next purchase, indexed by how many were already bought; past the end the last
// price repeats. With costs 100, 200, 300: 1 bought gives 200, 5 bought gives 300. An empty list
// gives 0 and a warning.
int PriceAt(const std::vector<int32_t>& costs, int purchased, const char* kind) {
    if (costs.empty()) {
        engine::Log::Warning(std::string("GameController> no ") + kind + " skin prices set");
        return 0;
    }
    int last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<size_t>(engine::Mathf::Clamp(purchased, 0, last))];
}
}  // namespace

int GameController::CharacterSkinCost() const {
    return PriceAt(CharacterSkinCosts, ShopManager::GetPurchasedCharacterSkinCount(), "character");
}

int GameController::RampSkinCost() const {
    return PriceAt(RampSkinCosts, ShopManager::GetPurchasedRampSkinCount(), "ramp");
}

void GameController::SetCharacterPricesFromString(const std::string& pricesList) {
    // Unreadable pieces are skipped and later prices move up: "100, x, 300" becomes 100, 300.
    // Because "-" separates too, "100-200" is two prices.
    std::vector<int32_t> prices = ExtensionMethods::StringToIntegerArray(pricesList);
    if (prices.empty()) {
        engine::Log::Warning("GameController> no price in \"" + pricesList + "\", character prices kept");
        return;
    }
    CharacterSkinCosts = std::move(prices);
}

// Same parsing rules as for the character prices; the old list is replaced only when at least one
// number was read.
void GameController::SetRampPricesFromString(const std::string& pricesList) {
    std::vector<int32_t> prices = ExtensionMethods::StringToIntegerArray(pricesList);
    if (prices.empty()) {
        engine::Log::Warning("GameController> no price in \"" + pricesList + "\", ramp prices kept");
        return;
    }
    RampSkinCosts = std::move(prices);
}

// --- keys ------------------------------------------------------------------

void GameController::GainKey(int count) {
    NivraSave* save = GameSave();
    if (!save) return;
    // With 3 or more keys held, neither counter moves, yet the display is still refreshed and the
    // game saved. The test looks at the amount before adding: 2 held plus 1 gives 3.
    if (save->KeyAmount <= 2) {
        save->KeyAmount += count;
        save->KeyGivenThisWorld += count;
    }
    if (UIController* ui = UIController::Instance()) ui->RefreshKeyDisplay();
    SaveGame();
}

float GameController::EndingElevationRatio() const {
    const PlayerController* player = playerReference.Get();
    // A zero divider gives 0 rather than a division by zero, the same result as having no player.
    if (!player || _endingElevationDivider == 0) return 0;
    return player->StartAnimYPos() / _endingElevationDivider;
}

// Runs from 3 at ratio 0 to 11 at ratio 1: a ratio of 0.5 gives 3 + 8 × 0.5 = 7. Without a player
// the ratio is 0, so the result is 3.
float GameController::EndingDuration() const {
    return engine::Mathf::Lerp(3, 11, EndingElevationRatio());
}

}  // namespace Nivra
