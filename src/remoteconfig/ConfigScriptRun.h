#pragma once
// A "run" line: runs a named script stored earlier in the same ApplyPanel.
#include <string>

#include "remoteconfig/ConfigItem.h"
#include "remoteconfig/ConfigScript.h"

namespace Nivra {

class ConfigScriptRun : public ConfigItem {
public:
    explicit ConfigScriptRun(std::string scriptName) : _scriptName(std::move(scriptName)) {}

    void Apply() override { ConfigScript::RunNamedScript(_scriptName); }
    std::string Dump(int tabs) override { return Indent(tabs) + "run " + _scriptName; }

private:
    std::string _scriptName;
};

}  // namespace Nivra
