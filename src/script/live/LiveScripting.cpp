#include "script/live/LiveScripting.h"

#include "engine/reflect/TypeRegistry.h"
#include "script/interpreter/hooks/ScriptEvent.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/hooks/ScriptHook.h"
#include "script/live/LiveHookHost.h"
#include "script/live/SceneBridgeInstall.h"
#include "script/live/SceneReflection.h"

namespace WexScript {

void AddNamespaceUsings(std::string_view ns) {
    for (const engine::reflect::Type* t : engine::reflect::TypeRegistry::Instance().AllTypes()) {
        if (t->Namespace() != ns || t->IsArray() || t->IsGenericTypeDefinition() || t->GenericDefinition()) continue;
        if (ScriptContext::ResolveUsing(t->Name()) != t->Name()) continue;
        ScriptContext::AddUsing(t->FullName());
    }
}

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
    // Scripts name the engine's classes without the namespace (Transform, Color).
    AddNamespaceUsings("Engine");
}

}  // namespace WexScript
