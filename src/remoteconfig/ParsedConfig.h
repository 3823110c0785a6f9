#pragma once
// The configuration client's class-wide state: what the last parse built.
// Sets may hold each other, so clearing empties every set's list first.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "remoteconfig/ConfigPanel.h"
#include "remoteconfig/ConfigSet.h"

namespace Nivra {

struct ParsedConfig {
    // First: the global set's creation below enters it here.
    std::vector<std::shared_ptr<ConfigSet>> allSets;
    std::vector<std::unique_ptr<ConfigPanel>> panels;
    std::map<std::string, std::shared_ptr<ConfigSet>> configSets;
    std::shared_ptr<ConfigSet> globalSet = NewSet("global");
    std::vector<std::string> applied;

    std::shared_ptr<ConfigSet> NewSet(std::string name) {
        auto set = std::make_shared<ConfigSet>(std::move(name));
        allSets.push_back(set);
        return set;
    }
    void Clear() {
        for (const auto& set : allSets) set->Patches.clear();
        allSets.clear();
        panels.clear();
        configSets.clear();
        globalSet = NewSet("global");
    }
    ~ParsedConfig() {
        for (const auto& set : allSets) set->Patches.clear();
    }

    static ParsedConfig& Get();
};

}  // namespace Nivra
