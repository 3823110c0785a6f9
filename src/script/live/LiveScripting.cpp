#include "script/live/LiveScripting.h"

#include "script/interpreter/hooks/ScriptEvent.h"
#include "script/interpreter/hooks/ScriptHook.h"
#include "script/live/LiveHookHost.h"
#include "script/live/SceneBridgeInstall.h"
#include "script/live/SceneReflection.h"

namespace WexScript {

void InstallLiveScripting() {
    static bool done = false;
    if (done) return;
    done = true;
    ScriptEvent::RegisterType();
    RegisterSceneTypes();
    InstallSceneBridge();
    // Lives for the process, like the hooks that use it.
    static LiveHookHost host;
    ScriptHook::SetHost(&host);
}

}  // namespace WexScript
