#include "remoteconfig/ConfigScript.h"

#include <exception>

#include "engine/core/Log.h"
#include "script/interpreter/hooks/ScriptEvent.h"

namespace Nivra {

std::map<std::string, ConfigScript*> ConfigScript::_namedScripts;

ConfigScript::ConfigScript(std::string code, std::optional<std::string> scriptName)
    : _script(std::move(code), WexScript::Script::LastMinute), _scriptName(std::move(scriptName)) {}

void ConfigScript::Apply() {
    if (!_scriptName || _scriptName->empty()) {
        Run();
        return;
    }
    _namedScripts[*_scriptName] = this;
}

void ConfigScript::Run() {
    try {
        _script.Run();
    } catch (...) {
        engine::Log::Exception(WexScript::DescribeFailure(std::current_exception()));
    }
}

std::string ConfigScript::Dump(int tabs) {
    bool blank = !_scriptName || _scriptName->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
    return Indent(tabs) + (blank ? "<Script>" : "<Script " + *_scriptName + ">");
}

void ConfigScript::RunNamedScript(const std::string& name) {
    auto it = _namedScripts.find(name);
    if (it == _namedScripts.end()) {
        engine::Log::Error("CFG> Missing script " + name);
        return;
    }
    it->second->Run();
}

}  // namespace Nivra
