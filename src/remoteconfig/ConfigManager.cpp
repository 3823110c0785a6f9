/*
 * Loads the configuration at start, picks the player's panel and applies it. Start tries one
 * source after another, and whichever is used fills the single ParsedConfig that the static
 * methods read. Start-up code then passes the saved panel name to DecidePanel and the result to
 * ApplyPanel. Because that state is shared by the whole process, references and panel pointers
 * obtained here should not be kept across another parse.
 */
#include "remoteconfig/ConfigManager.h"

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SingleInstance.h"
#include "frame/GameManagerBase.h"
#include "frame/GenericSaveBase.h"
#include "remoteconfig/ConfigScript.h"
#include "remoteconfig/ParsedConfig.h"

namespace Nivra {

std::string ConfigManager::DefaultConfigFile;
std::string ConfigManager::DefaultConfigUrl;

ParsedConfig& ParsedConfig::Get() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static ParsedConfig state;
    return state;
}

ConfigManager* ConfigManager::Instance() { return engine::SingleInstance<ConfigManager>::Get(); }

void ConfigManager::Awake() {
    engine::SingleInstance<ConfigManager>::Set(this);
    // The instance's own file wins over the default. This has to happen before Start, which reads
    // ConfigFile.
    if (ConfigFile.empty()) ConfigFile = DefaultConfigFile;
}

void ConfigManager::OnDestroy() { engine::SingleInstance<ConfigManager>::Clear(this); }

void ConfigManager::Start() {
    if (!LoadOnStart) return;
    try {
        GameManagerBase* manager = GameManagerBase::Instance();
        // Without a game manager the address stays empty and loading falls through to the local
        // sources.
        const std::string url = manager ? manager->ConfigUrl : std::string();
        if (!url.empty() && CanDownload(url)) {
            StartCoroutine(DownloadConfig(url));
            return;  // the routine ends the loading
        }
        // No download: a local file, else the cache of the last good download.
        if (!TryLoadingFromFile() && !TryLoadingFromCache()) engine::Log::Info("No configuration loaded");
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CFG> Loading failed: ") + e.what());
    }
    // Also reached after a caught exception, so code polling IsLoaded does not wait forever over a
    // bad configuration.
    MarkLoaded();
}

bool ConfigManager::TryLoadingFromFile() {
    if (ConfigFile.empty()) return false;
    // The path is tried as given, then under the content folder. If neither exists it stays
    // unchanged, and the failed read below is what gets logged.
    std::string path = ConfigFile;
    if (!engine::FileUtil::Exists(path)) {
        std::optional<std::string> content = engine::Application::ContentFile(ConfigFile);
        if (content && engine::FileUtil::Exists(*content)) path = *content;
    }
    std::optional<std::string> text = engine::FileUtil::ReadAll(path);
    if (!text) {
        engine::Log::Error("CFG> Cannot read the configuration file " + ConfigFile);
        return false;
    }
    engine::Log::Info("Loading config from file " + path);
    try {
        ParseConfig(*text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed parsing config file : ") + e.what());
        // False sends Start on to the cache.
        return false;
    }
    return true;
}

void ConfigManager::MarkLoaded() {
    if (isLoaded) return;
    isLoaded = true;
    engine::Log::Info("Config> loaded, " + std::to_string(Panels().size()) + " panel(s)");
}

const std::vector<std::unique_ptr<ConfigPanel>>& ConfigManager::Panels() { return ParsedConfig::Get().panels; }

ConfigSet& ConfigManager::GlobalSet() { return *ParsedConfig::Get().globalSet; }

const std::vector<std::string>& ConfigManager::AppliedPanels() { return ParsedConfig::Get().applied; }

// Names are matched exactly and the first match wins; null means there is none. The panel stays
// owned by ParsedConfig.
ConfigPanel* ConfigManager::GetPanel(const std::string& id) {
    for (const auto& panel : ParsedConfig::Get().panels)
        if (panel->Name == id) return panel.get();
    return nullptr;
}

void ConfigManager::AddConfig(ConfigPanel* currentPanel, ConfigSet* currentSet, ConfigItemPtr patch) {
    // An open panel takes precedence over an open set, and the global set receives what belongs to
    // neither.
    if (currentPanel)
        currentPanel->Patches.push_back(std::move(patch));
    else if (currentSet)
        currentSet->Patches.push_back(std::move(patch));
    else
        ParsedConfig::Get().globalSet->Patches.push_back(std::move(patch));
}

std::string ConfigManager::DecidePanel(const std::string& previousPanel) {
    return DecidePanel(previousPanel, [](float sum) { return engine::Random::Range(0.0f, sum); });
}

std::string ConfigManager::DecidePanel(const std::string& previousPanel,
                                       const std::function<float(float sum)>& draw) {
    const auto& panels = ParsedConfig::Get().panels;
    // Tested first, so a player keeps a panel that is still defined whatever the odds now say.
    if (GetPanel(previousPanel)) return previousPanel;
    if (panels.empty()) return previousPanel;
    // A player who already had a real panel is not drawn again when it disappears; the draw is for
    // saves still holding the default name.
    if (previousPanel != GenericSaveBase::DEFAULT_PANEL) return panels.front()->Name;
    float sum = 0;
    for (const auto& panel : panels) sum += panel->Odds;
    float r = draw(sum);
    float total = 0;
    // Odds are weights and need not add up to 1. With odds 1 and 3 the sum is 4: a draw of 0.5
    // picks the first panel, while 2.5 passes the total of 1 and picks the second.
    for (const auto& panel : panels) {
        total += panel->Odds;
        if (r < total) return panel->Name;
    }
    // Reached when r equals the sum, as it does when the odds are all 0.
    return panels.back()->Name;
}

void ConfigManager::ApplyPanel(const std::string& aBTestPanel) {
    ParsedConfig& parsed = ParsedConfig::Get();
    // Recorded before anything runs, and even if no panel has this name.
    parsed.applied.push_back(aBTestPanel);
    // Held for the run: an item could parse a new configuration.
    std::shared_ptr<ConfigSet> global = parsed.globalSet;
    global->Apply();
    // Looked up after the global set has run, so the panel comes from whatever configuration is
    // current by then.
    if (ConfigPanel* panel = GetPanel(aBTestPanel)) panel->Apply();
    // Has to wait until both have run, since either may run a script by name.
    ConfigScript::ClearNamedScripts();
}

std::string ConfigManager::DumpText(bool allPanels) {
    ParsedConfig& parsed = ParsedConfig::Get();
    std::string text = parsed.globalSet->Dump(0);
    if (allPanels) {
        for (const auto& panel : parsed.panels) text += panel->Dump(0);
    } else {
        GameManagerBase* manager = GameManagerBase::Instance();
        GenericSaveBase* save = manager ? manager->GetSave() : nullptr;
        // Without a manager, a save or a saved panel that is still defined, the dump holds just
        // the global set.
        if (save && save->ABTestPanel)
            if (ConfigPanel* panel = GetPanel(*save->ABTestPanel)) text += panel->Dump(0);
    }
    return text;
}

void ConfigManager::DumpConfig(bool allPanels) { engine::Log::Info(DumpText(allPanels)); }

}  // namespace Nivra
