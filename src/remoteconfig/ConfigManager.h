#pragma once
// The remote-configuration client as start-up sees it: a loaded flag, the
// choice of the player's A/B panel and the application of its overrides.
//
// This is the client's smallest real form: it knows the panels it was given
// (name and odds) and applies nothing yet. With no address set it reports
// itself loaded in its first frame (from the cache, of which there is none
// yet); start-up polls IsLoaded before it reads the save.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Nivra {

class ConfigManager : public engine::Component {
public:
    struct Panel {
        std::string name;
        float odds = 1;  // relative weight when a new player is placed
    };

    static ConfigManager* Instance();

    // --- design-time fields ---
    std::string ConfigUrl;  // empty: no download, loaded from the cache at once
    // When false, the client waits for MarkLoaded (tests, a client that loads
    // in the background) instead of loading in its first frame.
    bool LoadOnStart = true;

    // --- parsed configuration ---
    std::vector<Panel> Panels;

    bool IsLoaded() const { return isLoaded; }
    // Ends the loading; always reached, whatever the download gave.
    void MarkLoaded();

    // The panel to use: the previous one when it is defined or when there are
    // no panels; else the first panel when the previous is not "NotSet"; else
    // one drawn in proportion to the odds. Changes nothing.
    std::string DecidePanel(const std::string& previousPanel) const;
    // Applies the global set, then the panel's assignments and scripts.
    void ApplyPanel(const std::string& aBTestPanel);
    void DumpConfig(bool allPanels) const;

    // Panels applied so far, oldest first (the debug console reads it).
    const std::vector<std::string>& AppliedPanels() const { return applied_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool isLoaded = false;
    std::vector<std::string> applied_;
};

}  // namespace Nivra
