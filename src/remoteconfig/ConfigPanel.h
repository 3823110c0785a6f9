#pragma once
// One A/B-test panel: a name, its odds in the draw of new players (100 when
// the line gives none) and its items, applied after the global set.
#include <string>
#include <vector>

#include "remoteconfig/ConfigItem.h"

namespace Nivra {

class ConfigPanel {
public:
    static constexpr float kDefaultOdds = 100;

    explicit ConfigPanel(std::string name) : Name(std::move(name)) {}

    std::string Name;
    float Odds = kDefaultOdds;
    std::vector<ConfigItemPtr> Patches;

    void Apply() {
        for (size_t i = 0; i < Patches.size(); ++i) {
            ConfigItemPtr item = Patches[i];
            item->Apply();
        }
    }
    std::string Dump(int tabs) {
        std::string text = std::string(static_cast<size_t>(tabs) * 2, ' ') + "panel " + Name + ":\n";
        for (const ConfigItemPtr& item : Patches) text += item->Dump(tabs + 1);
        return text;
    }
};

}  // namespace Nivra
