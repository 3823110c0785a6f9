#include "remoteconfig/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/scene/SingleInstance.h"
#include "frame/GenericSaveBase.h"

namespace Nivra {

ConfigManager* ConfigManager::Instance() { return engine::SingleInstance<ConfigManager>::Get(); }

void ConfigManager::Awake() { engine::SingleInstance<ConfigManager>::Set(this); }

void ConfigManager::OnDestroy() { engine::SingleInstance<ConfigManager>::Clear(this); }

void ConfigManager::Start() {
    if (!LoadOnStart) return;
    if (ConfigUrl.empty()) engine::Log::Info("Config> no address set, using the cached configuration");
    MarkLoaded();
}

void ConfigManager::MarkLoaded() {
    if (isLoaded) return;
    isLoaded = true;
    engine::Log::Info("Config> loaded, " + std::to_string(Panels.size()) + " panel(s)");
}

std::string ConfigManager::DecidePanel(const std::string& previousPanel) const {
    if (Panels.empty()) return previousPanel;
    for (const Panel& p : Panels)
        if (p.name == previousPanel) return previousPanel;
    if (previousPanel != GenericSaveBase::DEFAULT_PANEL) return Panels.front().name;
    double total = 0;
    for (const Panel& p : Panels)
        if (p.odds > 0) total += p.odds;
    if (total <= 0) return Panels.front().name;
    double draw = static_cast<double>(engine::Random::value()) * total;
    for (const Panel& p : Panels) {
        if (p.odds <= 0) continue;
        if (draw < p.odds) return p.name;
        draw -= p.odds;
    }
    return Panels.back().name;
}

void ConfigManager::ApplyPanel(const std::string& aBTestPanel) {
    applied_.push_back(aBTestPanel);
    engine::Log::Info("Config> applying panel " + aBTestPanel);
}

void ConfigManager::DumpConfig(bool allPanels) const {
    engine::Log::Info("Config> " + std::to_string(Panels.size()) + " panel(s)" + (ConfigUrl.empty() ? ", no address" : ", from " + ConfigUrl));
    if (!allPanels) return;
    for (const Panel& p : Panels) engine::Log::Info("Config> panel " + p.name + " odds " + engine::NumberText::Format(p.odds));
}

}  // namespace Nivra
