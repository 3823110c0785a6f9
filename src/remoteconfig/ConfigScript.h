#pragma once
// A "#script" ... "#endscript" block. Compiled at its first run. Without a
// name it runs when applied; with a name, applying only stores it under that
// name for "run" lines, until the end of the current ApplyPanel.
#include <map>
#include <optional>
#include <string>

#include "remoteconfig/ConfigItem.h"
#include "script/interpreter/Script.h"

namespace Nivra {

class ConfigScript : public ConfigItem {
public:
    ConfigScript(std::string code, std::optional<std::string> scriptName);

    void Apply() override;
    std::string Dump(int tabs) override;
    // Runs in the global script context; a failure is logged as an exception
    // and swallowed (a failed compile is tried again at the next run).
    void Run();

    // Runs the stored script of that name, else logs "CFG> Missing script ".
    static void RunNamedScript(const std::string& name);
    static void ClearNamedScripts() { _namedScripts.clear(); }
    static size_t NamedScriptCount() { return _namedScripts.size(); }

private:
    WexScript::Script _script;
    std::optional<std::string> _scriptName;

    // Not owning: the sets and panels own their scripts, and the table is
    // emptied at the end of every ApplyPanel.
    static std::map<std::string, ConfigScript*> _namedScripts;
};

}  // namespace Nivra
