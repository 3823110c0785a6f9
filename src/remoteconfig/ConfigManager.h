#pragma once
// The remote-configuration client: loads the studio's configuration text at
// start, parses it into a global set, named sets and A/B panels, chooses the
// player's panel and applies it to the live game through scripts.
//
// The line language (one item per line, "//" and "/* */" comments):
//   panel NAME [odds] [platform-X] [minversion-V] [maxversion-V]
//   config NAME [platform-X]        a named set, applied where "set" names it
//   set NAME                        the named set (defined above) goes here
//   Some.Member = value             an assignment, run when applied
//   #script [NAME] ... #endscript   a script block (named: run by "run NAME")
//   run NAME
//   #alias NAME REPLACEMENT
// Items outside any panel or set form the global set, applied for everyone
// before the panel. Errors of one line are logged and that line is dropped;
// a failing item is logged at applying and the next one runs.
//
// The parsed configuration is class-wide state: one per process, replaced by
// each ParseConfig, kept after applying for the debug dump. Start-up polls
// IsLoaded, then calls DecidePanel with the saved panel and ApplyPanel.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "remoteconfig/ConfigPanel.h"
#include "remoteconfig/ConfigSet.h"

namespace Nivra {

class ConfigManager : public engine::Component {
public:
    static ConfigManager* Instance();

    // --- design-time fields (the address and the cache file are the game manager's) ---
    // A configuration text read at start when there is no download (a path,
    // or one under the content folder); empty: none.
    std::string ConfigFile;
    // When false, the client waits for MarkLoaded (tests, a client that loads
    // in the background) instead of loading in its first frame.
    bool LoadOnStart = true;
    // What new clients take as ConfigFile (the executable's --config flag).
    static std::string DefaultConfigFile;
    // When set, the game manager's ConfigUrl for this run (the executable's
    // --config-url flag): points a run at a configuration served on loopback.
    static std::string DefaultConfigUrl;

    // Seconds of game time a download may take; the HTTP client gets the
    // same limit in real time.
    static constexpr int kTimeoutSeconds = 8;
    // The cache-busting number is drawn from [0, kCacheBusterRange).
    static constexpr int kCacheBusterRange = 99999;

    // The download routine: fetches `uri` (with a cache buster), then uses the
    // text, or the cache when anything failed; always ends loaded.
    engine::Routine DownloadConfig(std::string uri);

    // The encrypted copy of the last good download, in the persistent-data
    // folder: the game manager's ConfigCacheFile with "r" appended.
    static std::string CacheFile();
    // True when the cache was read, decrypted and parsed; a missing cache is
    // silent, anything else is logged.
    bool TryLoadingFromCache();
    // Encrypts and writes the cache in one step (temporary file, rename);
    // failures are logged and swallowed.
    static void SaveToCache(const std::string& cfgText);
    // Throws for a wrong key, bad padding or a truncated text.
    static std::string Decrypt(std::string_view data);
    // The address a download asks: `uri`, then "&" when it already has a
    // query ("?" otherwise), then "cb=" and the cache-busting number.
    static std::string RequestAddress(const std::string& uri, int cacheBuster);
    // The end of a download that arrived whole: a ".bin" address is decrypted,
    // the text parsed and then cached; on a failure the cache is parsed instead.
    void UseDownloadedConfig(const std::string& uri, std::string_view body);

    bool IsLoaded() const { return isLoaded; }
    // Ends the loading; always reached, whatever the loading gave.
    void MarkLoaded();

    // Replaces the parsed configuration with the one in `config`. A version
    // tag that is not a version, or a failed rewrite, throws; what was built
    // up to that line stays.
    static void ParseConfig(std::string_view config);
    // The panel to keep in the save: the previous one when defined, or when
    // there are no panels; the first panel when the previous one is gone;
    // else one drawn in proportion to the odds. `draw` gives r in [0, sum].
    static std::string DecidePanel(const std::string& previousPanel);
    static std::string DecidePanel(const std::string& previousPanel, const std::function<float(float sum)>& draw);
    // The global set, then the first panel of that name, then named scripts are forgotten.
    static void ApplyPanel(const std::string& aBTestPanel);
    // Logs the dump (information): the global set, then every panel or the saved one.
    static void DumpConfig(bool allPanels);
    static std::string DumpText(bool allPanels);

    static ConfigPanel* GetPanel(const std::string& id);
    static void AddConfig(ConfigPanel* currentPanel, ConfigSet* currentSet, ConfigItemPtr patch);
    static void ParseError(const std::string& msg, const std::string& line, int lineIdx);
    // "1.2.3" gives 1.0203: each piece capped at 99, piece k weighs 0.01^k.
    // Throws std::invalid_argument for a piece that is not an integer.
    static double ParseVersion(std::string_view v);

    static const std::vector<std::unique_ptr<ConfigPanel>>& Panels();
    static ConfigSet& GlobalSet();

    // Panels applied so far in this process, oldest first (the debug console reads it).
    static const std::vector<std::string>& AppliedPanels();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Online, or the address is on this machine.
    static bool CanDownload(const std::string& url);
    // Reads ConfigFile and parses it; false when there is none or it failed.
    bool TryLoadingFromFile();

    bool isLoaded = false;
    // The running download's state.
    bool timedOut_ = false;
    double downloadStart_ = 0;
};

}  // namespace Nivra
