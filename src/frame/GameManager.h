#pragma once
// The generic game manager: the save root typed by the game's record, the
// start-up sequence and the save commands of the debug console.
//
// Start-up (first frame): keep the screen awake, 60 fps, show the loading
// screen, then wait (checking at once, then at each end of frame) until the
// remote configuration is loaded; then in one go: load or create the save,
// decide and apply the A/B panel, register the console commands again,
// initialise the UI frame, hand the consent record on, mark initialised and
// run OnInitialized. Each step is logged ("Startup> ...").
//
// Faults never stop start-up: a corrupt or missing save gives the backup or
// a fresh save (SaveFileStore), a missing or corrupt consent record gives the
// record's defaults, a missing configuration client counts as loaded with no
// panels, a failed write is logged and returned to the caller.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/FileUtil.h"
#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "frame/GameManagerBase.h"
#include "frame/GenericGameSave.h"
#include "frame/JSONUtils.h"
#include "frame/SaveFileStore.h"
#include "frame/SaveSerialization.h"
#include "remoteconfig/ConfigManager.h"
#include "services/Corvane.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"
#include "services/TrackingManager.h"
#include "ui/IdleUI.h"

namespace Nivra {

// Start-up pieces that do not depend on the record type.
class GameManagerStartup {
public:
    static void PrepareLoadingScreen(const GameManagerBase& manager);
    // Reads the consent record and hands its three flags on.
    static PlayerData HandOnConsent();
    static bool ConfigLoaded();
    // The 30 region codes of the consent zone; nothing reads them.
    static const std::vector<std::string>& GdprZones();
};

template <class SceneSaveType>
class GameManager : public GameManagerBase {
public:
    using SaveRoot = GenericGameSave<SceneSaveType>;

    // The current save root, or null before it is loaded.
    std::unique_ptr<SaveRoot> Save;

    // The game's record of the current manager's save, or null.
    static SceneSaveType* GameSave() {
        GameManagerBase* manager = GameManagerBase::Instance();
        if (!manager) return nullptr;
        GenericSaveBase* root = manager->GetSave();
        if (!root) return nullptr;
        return dynamic_cast<SceneSaveType*>(root->GetSave());
    }

    static const std::vector<std::string>& gdpr_zones() { return GameManagerStartup::GdprZones(); }

    GenericSaveBase* GetSave() override { return Save.get(); }

    std::unique_ptr<GameSpecificSave> CreateNewGameSave() override { return std::make_unique<SceneSaveType>(); }

    void LoadSave() override {
        SoundManager* sound = SoundManager::Instance();
        bool soundDefault = sound ? sound->SoundActiveByDefault : true;
        bool musicDefault = sound ? sound->MusicActiveByDefault : true;
        auto loaded = SaveFileStore::LoadOrCreate<SceneSaveType>(JSONUtils::DefaultFolder(), SaveFile, soundDefault,
                                                                 musicDefault);
        Save = std::make_unique<SaveRoot>(std::move(loaded.root));
        LoadedOrigin = loaded.origin;
    }

    JsonStatus SaveGame() override {
        if (!Save) {
            engine::Log::Warning("Save> nothing to write yet");
            return JsonStatus::IoError("no save loaded");
        }
        JsonStatus status = SaveFileStore::Write(*Save, JSONUtils::DefaultFolder(), SaveFile);
        if (!status.ok()) engine::Log::Error("Save> writing " + SaveFile + " failed: " + status.ToString());
        return status;
    }

    // Where the last LoadSave found its save.
    SaveOrigin LoadedOrigin = SaveOrigin::Fresh;

    // --- console commands ---
    void SetPanel(std::string panel) {
        if (!Save) return;
        Save->ABTestPanel = panel;
        SaveGame();
        engine::SceneManager::ReloadActiveScene();
    }

    void DumpConfig(bool allPanels) {
        if (ConfigManager* config = ConfigManager::Instance())
            config->DumpConfig(allPanels);
        else
            engine::Log::Warning("Config> no configuration client");
    }

    // A new root with every constructor default (sound and music on).
    void ResetSave() {
        Save = std::make_unique<SaveRoot>();
        SaveGame();
        engine::SceneManager::ReloadActiveScene();
    }

    void DumpSave(std::string file) {
        if (!Save) return;
        engine::Log::Info(JSONUtils::ToJson(*Save));
        if (file.empty()) return;
        std::optional<std::string> path = SaveCommandPath(file);
        if (!path) return;
        JsonStatus status = JSONUtils::WriteText(engine::Application::persistentDataPath(), file,
                                                 JSONUtils::ToJson(*Save));
        if (status.ok())
            engine::Log::Info("Saved to " + *path);
        else
            engine::Log::Error("DumpSave> " + status.ToString());
    }

    // Replaces the save with a file written by DumpSave (or any save file)
    // under the persistent-data folder. A file that does not parse as a save
    // is refused: the current save stays.
    void LoadSaveFile(std::string file) {
        const std::string& folder = engine::Application::persistentDataPath();
        if (file.empty()) {
            engine::Log::Warning("File must be a file name under " + folder);
            return;
        }
        std::optional<std::string> path = SaveCommandPath(file);
        if (!path) return;
        if (!engine::FileUtil::Exists(*path)) {
            engine::Log::Warning(*path + " does not exists.");
            return;
        }
        JsonLoad<SaveRoot> loaded = JSONUtils::LoadJson<SaveRoot>(folder, file);
        if (!loaded.status.ok() || !loaded.value) {
            engine::Log::Error("LoadSave> " + *path + " is not a save, kept the current one");
            return;
        }
        Save = std::make_unique<SaveRoot>(std::move(*loaded.value));
        SaveGame();
        engine::SceneManager::ReloadActiveScene();
    }

    void TestAndroidNativeReview() {
        IdleUI* ui = IdleUI::Instance();
        if (!ui) return;
        ui->ShowRatingMessage("", LikeMessage(), STRING_YES, STRING_NO, nullptr, [this](bool accepted) {
            if (accepted) StartCoroutine(AndroidNativeReview());
        });
    }

protected:
    // First-frame hook: the start-up sequence.
    void Start() override {
        engine::Log::Info("Startup> never sleep, 60 fps, loading screen");
        engine::Application::SetNeverSleep(true);
        engine::Application::SetTargetFrameRate(60);
        GameManagerStartup::PrepareLoadingScreen(*this);
        StartCoroutine(WaitForConfiguration());
    }

    void OnDestroy() override {
        engine::DebugConsole::Main().UnregisterOwner(this);
        GameManagerBase::OnDestroy();
    }

    void RegisterCommands() override {
        auto& console = engine::DebugConsole::Main();
        console.Register("SetPanel", this, &GameManager::SetPanel);
        console.Register("DumpConfig", this, &GameManager::DumpConfig);
        console.Register("ResetSave", this, &GameManager::ResetSave);
        console.Register("DumpSave", this, &GameManager::DumpSave);
        console.Register("LoadSave", this, &GameManager::LoadSaveFile);
        console.Register("TestAndroidNativeReview", this, &GameManager::TestAndroidNativeReview);
    }

private:
    // File commands take a bare file name, resolved inside the data folder.
    static std::optional<std::string> SaveCommandPath(const std::string& file) {
        const std::string& folder = engine::Application::persistentDataPath();
        if (!engine::FileUtil::IsBareFileName(file)) {
            engine::Log::Warning("File must be a file name under " + folder);
            return std::nullopt;
        }
        std::optional<std::string> path = engine::FileUtil::ResolveUnder(folder, file);
        if (!path) engine::Log::Warning("File must be a file name under " + folder);
        return path;
    }

    engine::Routine WaitForConfiguration() {
        engine::Log::Info("Startup> waiting for the configuration");
        while (!GameManagerStartup::ConfigLoaded()) co_await engine::WaitEndOfFrame{};
        CompleteStartup();
    }

    void CompleteStartup() {
        engine::Log::Info("Startup> configuration loaded, loading the save");
        LoadSave();
        engine::Log::Info("Startup> deciding the A/B panel");
        InitConfig();
        engine::Log::Info("Startup> registering console commands");
        RegisterCommands();
        engine::Log::Info("Startup> initialising the UI frame");
        if (IdleUI* ui = IdleUI::Instance())
            ui->Initialize();
        else
            engine::Log::Warning("Startup> no UI frame");
        engine::Log::Info("Startup> handing consent on");
        GameManagerStartup::HandOnConsent();
        _isInitialized = true;
        engine::Log::Info("Startup> initialised");
        OnInitialized();
    }
};

}  // namespace Nivra
