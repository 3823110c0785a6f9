#include "frame/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/live/LiveScripting.h"

namespace Nivra {

#define NIVRA_GAME_TYPE(Name) void Register##Name##Type();
#include "frame/GameTypeList.h"
#undef NIVRA_GAME_TYPE

namespace {

// Patch scripts name the game's classes without their namespace
// ("GameController.Instance"), so every game type gets a using, unless its
// short name is taken already (a default using such as Debug keeps its meaning).
void AddGameUsings() {
    for (const engine::reflect::Type* t : engine::reflect::TypeRegistry::Instance().AllTypes()) {
        if (t->Namespace() != "Nivra") continue;
        if (WexScript::ScriptContext::ResolveUsing(t->Name()) != t->Name()) continue;
        WexScript::ScriptContext::AddUsing(t->FullName());
    }
}

}  // namespace

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    WexScript::InstallLiveScripting();
#define NIVRA_GAME_TYPE(Name) Register##Name##Type();
#include "frame/GameTypeList.h"
#undef NIVRA_GAME_TYPE
    AddGameUsings();
}

}  // namespace Nivra
