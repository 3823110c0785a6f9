// The debug-console commands of the game controller (after the manager's).
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "frame/GameController.h"
#include "ui/tutorial/UAHandScript.h"
#include "frame/JSONUtils.h"
#include "gameplay/CameraRig.h"
#include "gameplay/WorldBuilder.h"
#include "services/AndroidTriggerHaptics.h"
#include "services/GDPRManager.h"
#include "services/PersistentData.h"
#include "services/PlayerData.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {
// The smallest character scale the skins look right at.
constexpr float kMinCharacterScale = 0.5f;

// Gives the console a word for each listed haptic type, so that the argument of TriggerHaptics can
// be typed as text such as "Warning". A new enum value needs its own pair in this table to be
// reachable by name.
void RegisterHapticNames() {
    using H = HapticTypes;
    engine::DebugConsole::RegisterEnum<H>({{"SelectionChange", H::SelectionChange},
                                           {"ImpactLight", H::ImpactLight},
                                           {"ImpactMedium", H::ImpactMedium},
                                           {"ImpactHeavy", H::ImpactHeavy},
                                           {"Success", H::Success},
                                           {"Warning", H::Warning},
                                           {"Failure", H::Failure},
                                           {"None", H::None}});
}
}  // namespace

// Runs the manager's registration first, then the enum names, then this class's own commands. The
// names come before the commands that take those enums: HapticTypes for TriggerHaptics,
// SupportedLanguage for ChangeLanguage.
void GameController::RegisterCommands() {
    GameManager<NivraSave>::RegisterCommands();
    RegisterHapticNames();
    RegisterSupportedLanguageNames();
    auto& console = engine::DebugConsole::Main();
    console.Register("TeleportPlayerToEnd", this, &GameController::TeleportPlayerToEnd);
    console.Register("SetSaveLevel", this, &GameController::SetSaveLevel);
    console.Register("ShowDebugMessage", this, &GameController::ShowDebugMessage);
    // The string is what has to be typed in the console, so its spelling is part of the command.
    console.Register("SetEnvironementTest", this, &GameController::SetEnvironementTest);
    console.Register("TestAndroidHaptics", this, &GameController::TestAndroidHaptics);
    // A lambda fixes the argument list the console parses: one haptic type here. The two skin
    // commands below do the same with (int) and (int, bool).
    console.Register("TriggerHaptics", this, [this](HapticTypes type) { TriggerHaptics(type); });
    console.Register("SetCharacterScale", this, &GameController::SetCharacterScale);
    console.Register("ResetGDPRSettings", this, &GameController::ResetGDPRSettings);
    console.Register("ShowUAHand", this, &GameController::ShowUAHand);
    console.Register("SetDrawTimeScale", this, &GameController::SetDrawTimeScale);
    console.Register("SetGiftRatio", this, &GameController::SetGiftRatio);
    console.Register("SetRampSkin", this, [this](int index) { SetRampSkin(index); });
    console.Register("SetCharacterSkin", this, [this](int index, bool respaw) { SetCharacterSkin(index, respaw); });
    console.Register("SetHiddenSkin", this, &GameController::SetHiddenSkin);
    console.Register("GainKey", this, &GameController::GainKey);
    console.Register("ResetKeys", this, &GameController::ResetKeys);
    console.Register("TestChestRoom", this, &GameController::TestChestRoom);
    console.Register("ChangeLanguage", this, &GameController::ChangeLanguage);
}

// Moves the save to a level and rebuilds the scene for it. Without a save nothing happens, and a
// negative index is refused before the save is touched.
void GameController::SetSaveLevel(int levelIndex) {
    NivraSave* save = GameSave();
    if (!save) return;
    if (levelIndex < 0) {
        engine::Log::Warning("SetSaveLevel> level index must not be negative");
        return;
    }
    // Stored before generation, so the save already names the level that is being built; the score
    // panels are set up again after it.
    save->LevelIdx = levelIndex;
    GenerateNextLevel(save->LevelIdx);
    ReinitScorePanels();
}

void GameController::TeleportPlayerToEnd(float height, int capacity, float distanceToEnd, bool inBoost) {
    PlayerController* player = playerReference.Get();
    WorldBuilder* builder = WorldBuilder::Instance();
    if (!player || !builder) return;
    // Places the player short of the end line by distanceToEnd. With the line at x = 200 and a
    // distance of 15 the player lands at x = 185; a negative distance lands past the line. The
    // height is a world y, and z goes back to 0.
    player->transform()->SetPosition(engine::Vector3(builder->EndLinePosX() - distanceToEnd, height, 0));
    // The boost flag lives both here and in the drawing, and the finish run reads this one, so the
    // two are changed together.
    _inBoost = inBoost;
    _drawing->_inBoost = inBoost;
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToGameMode(0);
    // A capacity of 0 or less leaves the carried ice as it is.
    if (IceCube* ice = player->IceBucket.Get(); ice && capacity > 0) ice->IncreaseCapacity(static_cast<float>(capacity));
}

void GameController::ShowDebugMessage() {
    if (IdleUI* ui = IdleUI::Instance()) ui->ShowRatingMessage("", LikeMessage(), STRING_YES, STRING_NO, nullptr, nullptr);
}

// Forces an environment by index. The level is regenerated only when there is a save to take the
// level from; without one the index just waits in OverrideENV.
void GameController::SetEnvironementTest(int idx) {
    if (idx < 0) {
        engine::Log::Warning("SetEnvironementTest> no environment set at index " + std::to_string(idx));
        return;
    }
    // The environments manager does not exist yet: the index is kept for the
    // next generation, which it will read (and check against its sets).
    OverrideENV = idx;
    if (NivraSave* save = GameSave()) GenerateNextLevel(save->LevelIdx);
    ReinitScorePanels();
}

void GameController::TestAndroidHaptics(int64_t time, int amplitude) {
    AndroidTriggerHaptics::CreateOneShot(static_cast<long>(time), amplitude);
}

// Clamps from below only: 0.2 becomes 0.5, while 1.5 stays 1.5. PlayerScale is set before
// SetScale, which gets no argument, and it is kept even when there is no player yet.
void GameController::SetCharacterScale(float scale) {
    PlayerScale = std::max(kMinCharacterScale, scale);
    if (PlayerController* player = playerReference.Get()) player->SetScale();
}

void GameController::ResetGDPRSettings() {
    // The consent manager rewrites the record; the loading scene then shows its windows again.
    if (GDPRManager* consent = GDPRManager::Instance(); consent && consent->persistentData) {
        // The flag is cleared before ClickOnSave, so that the saved record already carries the
        // refusal.
        consent->persistentData->hasAccepted = false;
        consent->ClickOnSave();
    } else {
        // Only a game scene started on its own has no consent manager.
        engine::Log::Warning("ResetGDPRSettings> no consent manager: the record is cleared directly");
        // Starts from a default record, so a file that is missing or fails to load still leads to
        // a record that can be written. A loaded one replaces it whole, which keeps its other
        // fields.
        PlayerData record;
        if (JsonLoad<PlayerData> loaded = JSONUtils::LoadJson<PlayerData>(PlayerData::kFileName); loaded.value)
            record = *loaded.value;
        record.hasAccepted = false;
        // A failed write is only logged; the loading scene is opened either way.
        JsonStatus status = JSONUtils::SaveJson(record, PlayerData::kFileName);
        if (!status.ok()) engine::Log::Error("ResetGDPRSettings> " + status.ToString());
    }
    engine::SceneManager::LoadScene(0);
}

// Passes the wish on to the capture hand if the scene has one; otherwise the log line tells which
// of the two states was asked for.
void GameController::ShowUAHand(bool show) {
    if (UAHandScript* hand = UAHandScript::Instance()) {
        hand->Show(show);
        return;
    }
    engine::Log::Info(std::string("ShowUAHand> no capture hand in this scene (") + (show ? "show" : "hide") + ")");
}

void GameController::SetGiftRatio(int ratio) {
    if (NivraSave* save = GameSave()) save->GiftRatio = ratio;
}

void GameController::SetHiddenSkin(int id) {
    // The sign is tested before the cast, since a negative id would turn into a huge size_t. An
    // empty slot in the list is skipped like an index out of range.
    if (id < 0 || static_cast<size_t>(id) >= HiddenSkins.size() || !HiddenSkins[static_cast<size_t>(id)]) return;
    const std::shared_ptr<SkinObject>& skin = HiddenSkins[static_cast<size_t>(id)];
    // The dynamic type of the skin picks the branch: a character skin respawns the player, a ramp
    // skin repaints the level, and anything else changes nothing.
    if (auto character = std::dynamic_pointer_cast<CharacterSkinObject>(skin)) {
        // Set before the respawn, and also without a player. The last respawn argument is true
        // only while no level is being played.
        playerBase = character->Skin;
        if (PlayerController* player = playerReference.Get())
            RespawnPlayer(player->transform()->position(), false, !IsLevelPlaying);
    } else if (auto ramp = std::dynamic_pointer_cast<Nivra::RampSkinObject>(skin)) {
        // A ramp skin object with no Skin of its own leaves the current one in place; the
        // repainting below still runs with it.
        if (ramp->Skin) Skin = ramp->Skin;
        _drawing->Skin = Skin;
        RecolourCollectibles();
        ReskinBuilderRamps();
    }
}

// Empties the key count, refreshes the display from the new value and saves, in that order, so the
// screen and the file both show 0.
void GameController::ResetKeys() {
    NivraSave* save = GameSave();
    if (!save) return;
    save->KeyAmount = 0;
    if (UIController* ui = UIController::Instance()) ui->RefreshKeyDisplay();
    SaveGame();
}

void GameController::TestChestRoom() {
    NivraSave* save = GameSave();
    if (!save) return;
    // The keys are granted before the screen opens, so the chest room finds three of them whatever
    // the player had collected.
    save->KeyAmount = 3;
    if (UIController* ui = UIController::Instance()) ui->ShowScreen(ScreenType::ChestRoom, true, false);
}

// Keeps the language by name rather than by number, then loads a scene so that the game starts
// again with the new setting.
void GameController::ChangeLanguage(SupportedLanguage language) {
    engine::PlayerPrefs::SetString("DebugLoc", std::string(SupportedLanguageName(language)));
    // Written out before the scene change, so the choice is already stored when the next scene
    // starts.
    engine::PlayerPrefs::Save();
    // Build index 1 is the game scene, after the loading scene's consent
    // screens; without it (a test with the game scene alone) it reloads.
    if (engine::SceneManager::HasScene(1))
        engine::SceneManager::LoadScene(1);
    else
        engine::SceneManager::ReloadActiveScene();
}

}  // namespace Nivra
