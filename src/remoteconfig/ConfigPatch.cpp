#include "remoteconfig/ConfigPatch.h"

#include <exception>

#include "engine/core/Log.h"
#include "remoteconfig/ReflectionPatcher.h"
#include "script/interpreter/Script.h"

namespace Nivra {

void ConfigPatch::Apply() {
    try {
        WexScript::Script script(ReflectionPatcher::SubstitutesAliases(PatchCode, true), WexScript::Script::Assignment);
        script.Run();
    } catch (const std::exception& e) {
        engine::Log::Error("CFG> Failed patching " + PatchCode + "\n" + e.what());
    } catch (...) {
        engine::Log::Error("CFG> Failed patching " + PatchCode + "\nunknown failure");
    }
}

}  // namespace Nivra
